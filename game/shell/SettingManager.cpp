/*
 * Keeps the parking sensor and camera view choices in the preference store and makes four buttons
 * mirror them. The free functions turn stored numbers into meanings and back, and need only a
 * Prefs, so they work without the component. Each button handler stores first and then calls
 * aidLooks, which reads the store again; the other order would show the old state.
 */
#include "game/shell/SettingManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"

// A stored 1 or 2 overrides the mode; any other value follows it, with sensors off only in mode 2.
// So (0, 2) gives false, but (1, 2) gives true.
bool parkingSensorsOn(int stored, int mode) {
    if (stored == 1) return true;
    if (stored == 2) return false;
    return mode != 2;
}

bool parkingSensorsOn(Prefs& prefs) {
    return parkingSensorsOn(prefs.getInt(PrefKeys::ParkingSensors), prefs.getInt(PrefKeys::Mode));
}

// Any stored value but 1 means the chase view, so an odd value still gives a usable view.
CameraView cameraView(Prefs& prefs) {
    return prefs.getInt(PrefKeys::CameraView) == 1 ? CameraView::Top : CameraView::Chase;
}

// Compares with the effective state, so a request that changes nothing keeps a stored 0 following
// the mode. With 0 stored in mode 0, switching on writes nothing and switching off writes 2.
void storeParkingSensors(Prefs& prefs, bool on) {
    if (on != parkingSensorsOn(prefs)) prefs.setInt(PrefKeys::ParkingSensors, on ? 1 : 2);
}

// The enumerator's number is what gets stored, and cameraView reads 1 as Top, so renumbering the
// enum would change the meaning of existing saves.
void storeCameraView(Prefs& prefs, CameraView view) {
    prefs.setInt(PrefKeys::CameraView, static_cast<int>(view));
}

SettingManager* SettingManager::instance() {
    return firstInstance<SettingManager>();
}
void SettingManager::awake() {
    claimFirstInstance(this);
}
void SettingManager::onEnable() {
    aidLooks();
}
void SettingManager::start() {
    // The layout wires the toggles after the component is added; the first frame shows them right.
    aidLooks();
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
    d.field("sensorsOnBtn", sensorsOnBtn);
    d.field("sensorsOffBtn", sensorsOffBtn);
    d.field("cameraChaseBtn", cameraChaseBtn);
    d.field("cameraTopBtn", cameraTopBtn);
    d.op("SensorsON", [this] { SensorsON(); });
    d.op("SensorsOFF", [this] { SensorsOFF(); });
    d.op("CameraChase", [this] { CameraChase(); });
    d.op("CameraTop", [this] { CameraTop(); });
}

void SettingManager::SensorsON() {
    storeParkingSensors(rt().prefs(), true);
    aidLooks();
    Shell::click();
}
void SettingManager::SensorsOFF() {
    storeParkingSensors(rt().prefs(), false);
    aidLooks();
    Shell::click();
}
void SettingManager::CameraChase() {
    storeCameraView(rt().prefs(), CameraView::Chase);
    aidLooks();
    Shell::click();
}
void SettingManager::CameraTop() {
    storeCameraView(rt().prefs(), CameraView::Top);
    aidLooks();
    Shell::click();
}

// Each pair gets opposite values, so one button of the pair is shown and the other hidden. It
// keeps no state of its own and can be called at any time to bring the buttons back in line with
// the store.
void SettingManager::aidLooks() {
    Prefs& p = rt().prefs();
    const bool on = parkingSensorsOn(p), top = cameraView(p) == CameraView::Top;
    Shell::show(sensorsOnBtn, on);
    Shell::show(sensorsOffBtn, !on);
    Shell::show(cameraChaseBtn, !top);
    Shell::show(cameraTopBtn, top);
}
