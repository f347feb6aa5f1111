#pragma once
// The picture of the controls tutorial that matches the player's control scheme.
#include <vector>

#include "engine/Component.hpp"

class Object;

class TutorialControlGuide : public Component {
    PL_COMPONENT(TutorialControlGuide)
  public:
    std::vector<Object*> controls;  // by "Controls": 0 buttons, 1 steering wheel, 2 joystick

    void onEnable() override;
    void describe(Describe& d) override;
};
