#pragma once
// The level editor: three tabs in a forced order (starting point, hurdle, road), then the closing
// sequence that flies the camera over the finished road, fades to black, brings the player's
// vehicle and hands over to the start prompts. The finish of the self-made level ends in the
// parked cutscene and a completed level.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Object;

class SelfCreativeMode : public Component {
    PL_COMPONENT(SelfCreativeMode)
  public:
    // Counted from the last road piece: the closing flight starts 1.5 s after it (road panel),
    // then these steps follow one another.
    static constexpr float kFadeInDelay = 1.5f;
    static constexpr float kFadeOutDelay = 1.5f;
    static constexpr float kStartMissionDelay = 0.5f;
    static constexpr float kHideDelay = 1.1f;
    static constexpr float kToBlack = 0.25f;
    static constexpr float kFromBlack = 1.0f;
    static constexpr float kParkedDrag = 6.0f;
    static constexpr float kParkedWait = 4.0f;

    Object* selfCreativeUI = nullptr;
    std::vector<Object*> creativeButtons;  // tabs: starting point, hurdle, road
    std::vector<Object*> panels;           // the three choice panels, same order
    std::string selected = "tabSelected", noSelected = "tabNotSelected";
    Color selectedTint{0.98f, 0.75f, 0.15f, 1}, noSelectedTint{0.55f, 0.58f, 0.62f, 1};
    // The item buttons of all three panels: picture and text colour of the highlighted item and of
    // the others. With no art for a picture the button is drawn in its tint.
    std::string selectedState = "itemSelected", nonSelectedState = "itemNotSelected";
    Color selectedStateTint{0.98f, 0.75f, 0.15f, 1}, nonSelectedStateTint{0.92f, 0.93f, 0.95f, 1};
    Color selectedColor{0.1f, 0.1f, 0.12f, 1}, noSelectedColor{0.35f, 0.37f, 0.42f, 1};
    std::vector<Object*> selfCreativeMissions;
    int currentCreativeMissionID = 0;
    Object* currentCreativeMission = nullptr;
    Object* blackScreen = nullptr;  // the level run's black screen, with a CanvasGroup

    bool parked = false;  // the finish has been reached

    static SelfCreativeMode* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void selectStartingPoint();
    void selectHurdle();
    void selectRoad();
    void hideEahNEverting();
    void FadeIn();
    void FadeOut();
    void startMission();
    void hide();
    void startParkedCutscene();
    void carParked();

    // One look for every item button of the editor: the highlighted item or not. `withText`
    // false leaves the label's colour as it was.
    static void itemLook(Object* button, bool highlighted, bool withText = true);
    // The template in use (its SelfCreativeModeMission), or nullptr.
    static class SelfCreativeModeMission* mission();

  private:
    void openTab(int tab);
    void placeVehicle();
};
