#pragma once
// Holds a scene's control layout pieces for the other screens to reach; no behaviour of its own.
#include <vector>

#include "engine/Component.hpp"

class Object;

class SettingManager : public Component {
    PL_COMPONENT(SettingManager)
  public:
    static SettingManager* instance();

    Object* LeftSidePanel = nullptr;
    Object* RightSidePanel = nullptr;
    std::vector<Object*> LeftSideButtons;
    std::vector<Object*> RightSideButtons;
    Object* leftSteering = nullptr;
    Object* RightSteering = nullptr;
    Object* leftJoystick = nullptr;
    Object* rightJoystick = nullptr;
    int controlIndex = 0;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
};
