#include "game/shell/SettingManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

SettingManager* SettingManager::instance() {
    return firstInstance<SettingManager>();
}
void SettingManager::awake() {
    claimFirstInstance(this);
}
void SettingManager::onDestroy() {
    releaseFirstInstance(this);
}

void SettingManager::describe(Describe& d) {
    d.field("LeftSidePanel", LeftSidePanel);
    d.field("RightSidePanel", RightSidePanel);
    d.field("LeftSideButtons", LeftSideButtons);
    d.field("RightSideButtons", RightSideButtons);
    d.field("leftSteering", leftSteering);
    d.field("RightSteering", RightSteering);
    d.field("leftJoystick", leftJoystick);
    d.field("rightJoystick", rightJoystick);
    d.field("controlIndex", controlIndex);
}
