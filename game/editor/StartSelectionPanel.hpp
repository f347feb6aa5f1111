#pragma once
// The starting-point tab: a strip of buttons, one per start-area variant of the template's first
// patch. Tapping one shows that variant; the arrows move the highlight only; Equip keeps the
// highlighted one and opens the hurdle tab.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Scrollbar;
class StartingPointManager;

class StartSelectionPanel : public Component {
    PL_COMPONENT(StartSelectionPanel)
  public:
    static constexpr float kScrollTime = 0.5f;

    std::vector<Object*> startPointButtons;
    Object* leftButton = nullptr;
    Object* rightButton = nullptr;
    Object* equipButton = nullptr;
    Scrollbar* horizontalScroll = nullptr;

    int startPointID = 0;
    Object* selfcreativeMission = nullptr;
    StartingPointManager* startPoint = nullptr;

    static StartSelectionPanel* instance();
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void selectStartingPoint(int index);
    void leftClick();
    void rightClick();
    void Equip();
    void CheckLeftRightButtons();

  private:
    void highlightOnly(int index);
    void scroll();
    bool opened_ = false;
};
