#pragma once
// The level selection of a mode: one horizontally scrolling row of level buttons per mode, of
// which the won levels show complete (with their stars), the next one new and the rest locked.
// Choosing a level stores it under the mode's level key and loads its scene through the loading
// overlay; the row scrolls by itself to the newest level when the panel opens.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

class Object;
class Image;
class Scrollbar;

class ParkingModeLevelSelectionUI : public Component {
    PL_COMPONENT(ParkingModeLevelSelectionUI)
  public:
    static constexpr float kScrollTime = 1.0f;
    static constexpr float kScrollHold = 1.1f;

    // Level buttons (objects carrying a ParkingModeMissionUI and a Button) of mode 0, 1, 2.
    std::vector<Object*> levelsBeginner;
    std::vector<Object*> levels;
    std::vector<Object*> levelsExpert;
    Scrollbar* horizontalScrollBeginner = nullptr;
    Scrollbar* horizontalScroll = nullptr;
    Scrollbar* horizontalScrollExpert = nullptr;
    Image* demoImageBegin = nullptr;
    Image* demoImage = nullptr;
    Image* demoImageExpert = nullptr;
    bool lerpBegin = false;
    bool lerp = false;
    bool lerpExpert = false;
    float clearedLevels = 0;
    int modeValue = 0;

    void onEnable() override;
    void fixedUpdate() override;
    void describe(Describe& d) override;

    void LerpToLevel();
    void SelectLevel(int level);
    void Back();

  private:
    struct Row {
        std::vector<Object*>* buttons;
        Scrollbar* scroll;
        Image* carrier;
        bool* animating;
    };
    Row row(int mode);
    void layoutRow(Row r);
    Routine scrollRoutine(Row r, float target);
};
