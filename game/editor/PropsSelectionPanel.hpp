#pragma once
// The hurdle tab: one button per prop set. Tapping one previews the set on the first patch; the
// arrows move the highlight only; Equip keeps the highlighted set for every patch laid later and
// opens the road tab.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Scrollbar;

class PropsSelectionPanel : public Component {
    PL_COMPONENT(PropsSelectionPanel)
  public:
    static constexpr float kScrollTime = 0.5f;

    std::vector<Object*> propsButtons;
    Object* leftButton = nullptr;
    Object* rightButton = nullptr;
    Object* equipButton = nullptr;
    Scrollbar* horizontalScroll = nullptr;

    int propID = 0;

    static PropsSelectionPanel* instance();
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void selectProps(int index);
    void leftClick();
    void rightClick();
    void Equip();
    void CheckLeftRightButtons();
    void Animate();

  private:
    void step(int by);
    bool bound_ = false;
};
