#pragma once
// The customization screen: five tabs (front bumper, rear bumper, spoiler, colour, wheels), each
// framing its part and opening its selector. Leaving a tab puts its selector away, which fits the
// vehicle's own item again.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;

class CarCustomization : public Component {
    PL_COMPONENT(CarCustomization)
  public:
    enum Tab { FrontBumperTab = 0, RearBumperTab = 1, SpoilerTab = 2, ColorTab = 3, WheelTab = 4 };

    std::vector<Object*> allButtons;  // the five tabs, then one per panel in otherPanels
    // Part panels the scene adds beyond the five (wings, side panels and the like): tab 5 + k.
    std::vector<Object*> otherPanels;
    std::string pressedState = "tabPressed", unpressedState = "tabUnpressed";

    int lastSlectedPanelIndex = ColorTab;
    Object* lastSlectedPanel = nullptr;

    void onEnable() override;
    void describe(Describe& d) override;

    void FrontBumper();
    void RearBumper();
    void Spoiler();
    void carColor();
    void Wheel();
    void OtherPart(int k);
    void Back();

  private:
    void openTab(int index, Object* panel);
    void pressOnly(int index);
};
