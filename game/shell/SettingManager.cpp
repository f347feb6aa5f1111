#include "game/shell/SettingManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"

bool parkingSensorsOn(int stored, int mode) {
    if (stored == 1) return true;
    if (stored == 2) return false;
    return mode != 2;
}

bool parkingSensorsOn(Prefs& prefs) {
    return parkingSensorsOn(prefs.getInt(PrefKeys::ParkingSensors), prefs.getInt(PrefKeys::Mode));
}

CameraView cameraView(Prefs& prefs) {
    return prefs.getInt(PrefKeys::CameraView) == 1 ? CameraView::Top : CameraView::Chase;
}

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
