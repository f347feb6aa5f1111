/*
 * Keeps a working copy of the player's settings in flipVal, musicIndex, controlIndex, sensorVal
 * and cameraVal, and moves it to and from the stored preferences. SetSettings loads the copy and
 * applies it to the looks, the music volume and the driving controls. The button handlers then
 * change just the copy and what the dialog shows, apart from music, which is also heard at once.
 * SaveSettings writes the copy out and runs SetSettings again, so the scene follows what was
 * stored. First-run values must be seeded before the first load, which is why awake does that and
 * start loads.
 */
#include "game/shell/SettingPanelManager.hpp"

#include <cmath>

#include "engine/Audio.hpp"
#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/DrivingControls.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/SettingManager.hpp"
#include "game/shell/ShellHelpers.hpp"

namespace {
// A button list shorter than four gives null for the absent slots instead of reading past its end.
Object* at(const std::vector<Object*>& v, size_t i) {
    return i < v.size() ? v[i] : nullptr;
}

void setScaleX(Object* o, bool mirrored) {
    if (!o) return;
    float x = std::fabs(o->localScale.x);
    o->localScale.x = mirrored ? -x : x;
    float rx = std::fabs(o->rect.scale.x);
    o->rect.scale.x = mirrored ? -rx : rx;
}
}  // namespace

SettingPanelManager* SettingPanelManager::instance() {
    return firstInstance<SettingPanelManager>();
}

void SettingPanelManager::awake() {
    claimFirstInstance(this);
    // Has to come before SetSettings in start, which reads the values seeded here.
    FirstTimeCheck();
}

void SettingPanelManager::start() {
    SetSettings();
}

void SettingPanelManager::onDestroy() {
    releaseFirstInstance(this);
}

void SettingPanelManager::describe(Describe& d) {
    d.field("dialouge", dialouge);
    d.field("controls", controls);
    d.field("musicOn", musicOn);
    d.field("musicOff", musicOff);
    d.field("flipOnBtn", flipOnBtn);
    d.field("flipOffBtn", flipOffBtn);
    d.field("gamePlayPauseEarning", gamePlayPauseEarning);
    d.field("LeftSidePanel", LeftSidePanel);
    d.field("RightSidePanel", RightSidePanel);
    d.field("LeftSideButtons", LeftSideButtons);
    d.field("RightSideButtons", RightSideButtons);
    d.field("MobileButtons", MobileButtons);
    d.field("flipVal", flipVal);
    d.field("musicIndex", musicIndex);
    d.field("controlIndex", controlIndex);
    d.field("sensorsOnBtn", sensorsOnBtn);
    d.field("sensorsOffBtn", sensorsOffBtn);
    d.field("cameraChaseBtn", cameraChaseBtn);
    d.field("cameraTopBtn", cameraTopBtn);
    d.field("sensorVal", sensorVal);
    d.field("cameraVal", cameraVal);
    d.op("SensorsON", [this] { SensorsON(); });
    d.op("SensorsOFF", [this] { SensorsOFF(); });
    d.op("CameraChase", [this] { CameraChase(); });
    d.op("CameraTop", [this] { CameraTop(); });
    d.op("OpenSettingPanel", [this] { OpenSettingPanel(); });
    d.op("SaveSettings", [this] { SaveSettings(); });
    d.op("CancelSettings", [this] { CancelSettings(); });
    d.op("LeftClick", [this] { LeftClick(); });
    d.op("RightClick", [this] { RightClick(); });
    d.op("MusicON", [this] { MusicON(); });
    d.op("MusicOFF", [this] { MusicOFF(); });
    d.op("FlipControlOn", [this] { FlipControlOn(); });
    d.op("FlipControlOFF", [this] { FlipControlOFF(); });
    d.op("SetSettings", [this] { SetSettings(); });
    d.op("FirstTimeCheck", [this] { FirstTimeCheck(); });
    d.op("SetLeftButtons", [this] { SetLeftButtons(); });
    d.op("SetRightButtons", [this] { SetRightButtons(); });
}

// The controls wired to this panel win over the shared instance. The result can be null, so
// callers check it.
DrivingControls* SettingPanelManager::drivingControls() const {
    return MobileButtons ? MobileButtons : DrivingControls::instance();
}

void SettingPanelManager::applyInputMode(int scheme) {
    if (auto* dc = drivingControls()) dc->setInputMode(scheme);
}

// An index outside the list hides every preview, since no position matches it.
void SettingPanelManager::showOnlyPreview(int index) {
    for (size_t k = 0; k < controls.size(); ++k)
        Shell::show(controls[k], static_cast<int>(k) == index);
}

// Changes only what is heard now. The stored volume stays as it is until SaveSettings.
void SettingPanelManager::setMusicVolume(float v) {
    if (auto* a = AudioManager::instance(); a && a->musicAudioSource)
        a->musicAudioSource->volume = v;
}

void SettingPanelManager::musicLooks(bool on) {
    Shell::show(musicOn, on);
    Shell::show(musicOff, !on);
}

void SettingPanelManager::aidLooks() {
    Shell::show(sensorsOnBtn, sensorVal != 0);
    Shell::show(sensorsOffBtn, sensorVal == 0);
    Shell::show(cameraChaseBtn, cameraVal == 0);
    Shell::show(cameraTopBtn, cameraVal != 0);
}

// Runs its seeding once per store, guarded by FirstRun. Splash sets the same flag, so after a
// start through that scene this returns at once and leaves the stored choices alone.
void SettingPanelManager::FirstTimeCheck() {
    Prefs& p = rt().prefs();
    if (p.getInt(PrefKeys::FirstRun) != 0) return;
    p.setInt(PrefKeys::Controls, 1);
    p.setInt(PrefKeys::ControlDirection, 0);
    controlIndex = 1;
    showOnlyPreview(controlIndex);
    flipVal = 0;
    Shell::show(flipOnBtn, false);
    Shell::show(flipOffBtn, true);
    p.setInt(PrefKeys::FirstRun, 1);
}

void SettingPanelManager::OpenSettingPanel() {
    Shell::click();
    Shell::show(dialouge, true);
    SetSettings();
}

// Discards unsaved edits by reloading each working field from the store, then applies the result.
// It serves the scene start, the opening of the dialog and the end of a save alike.
void SettingPanelManager::SetSettings() {
    Prefs& p = rt().prefs();
    if (p.getInt(PrefKeys::ControlDirection) != 0) {
        flipVal = 1;
        Shell::show(flipOnBtn, true);
        Shell::show(flipOffBtn, false);
        FlipControlOn();
    } else {
        flipVal = 0;
        Shell::show(flipOnBtn, false);
        Shell::show(flipOffBtn, true);
        FlipControlOFF();
    }

    musicIndex = p.getFloat(PrefKeys::music);
    setMusicVolume(musicIndex);
    // Any volume other than exactly zero counts as on, so a stored 0.5 shows the on look and plays
    // at 0.5.
    musicLooks(musicIndex != 0.0f);

    int scheme = p.getInt(PrefKeys::Controls);
    applyInputMode(scheme);
    controlIndex = scheme;
    showOnlyPreview(controlIndex);

    // The menus have no driving controls to lay out.
    const std::string& scene = rt().activeScene();
    if (scene != "MainMenu" && scene != "RACING_GAME_GARAGE_demo_02") {
        // The side is the same stored value that mirrored the previews above: 0 hands over the
        // left set of buttons, 1 the right set.
        int side = p.getInt(PrefKeys::ControlDirection);
        if (side == 0) SetLeftButtons();
        if (side == 1) SetRightButtons();
    }
    // Holds the state in effect, worked out from the stored choice and the mode, rather than the
    // raw stored number. The toggle therefore shows what the player would get now.
    sensorVal = parkingSensorsOn(p) ? 1 : 0;
    cameraVal = cameraView(p) == CameraView::Top ? 1 : 0;
    aidLooks();
    if (auto* a = AudioManager::instance()) a->CheckSettings();
}

// All five values must be stored before SetSettings runs, because it reads them back and would
// otherwise replace the edits with the old ones.
void SettingPanelManager::SaveSettings() {
    Shell::click();
    Prefs& p = rt().prefs();
    p.setFloat(PrefKeys::music, musicIndex);
    p.setInt(PrefKeys::ControlDirection, flipVal);
    p.setInt(PrefKeys::Controls, controlIndex);
    storeParkingSensors(p, sensorVal != 0);
    storeCameraView(p, cameraVal != 0 ? CameraView::Top : CameraView::Chase);
    Shell::show(dialouge, false);
    SetSettings();
}

// Leaves the edited working fields as they are. They don't reach the store, and OpenSettingPanel
// reloads them before the dialog is used again.
void SettingPanelManager::CancelSettings() {
    applyInputMode(rt().prefs().getInt(PrefKeys::Controls));
    Shell::show(dialouge, false);
    Shell::click();
    if (auto* a = AudioManager::instance()) a->CheckSettings();
}

// Stops at the first scheme instead of wrapping round. The input mode doesn't change until
// SaveSettings applies the choice.
void SettingPanelManager::LeftClick() {
    if (controlIndex > 0) --controlIndex;
    showOnlyPreview(controlIndex);
    Shell::click();
}

void SettingPanelManager::RightClick() {
    // The size is cast before the subtraction so that an empty list gives -1 rather than a huge
    // unsigned number; the index then can't advance. With four previews the last index is 3.
    int last = static_cast<int>(controls.size()) - 1;
    if (controlIndex < last) ++controlIndex;
    showOnlyPreview(controlIndex);
    Shell::click();
}

void SettingPanelManager::MusicON() {
    musicIndex = 1.0f;
    musicLooks(true);
    Shell::click();
    setMusicVolume(musicIndex);
}

void SettingPanelManager::MusicOFF() {
    musicIndex = 0.0f;
    musicLooks(false);
    Shell::click();
    setMusicVolume(musicIndex);
}

// Mirrors only the previews. The button panels in play change sides in SetSettings, once the
// choice has been stored.
void SettingPanelManager::FlipControlOn() {
    flipVal = 1;
    Shell::show(flipOnBtn, true);
    Shell::show(flipOffBtn, false);
    for (Object* c : controls) setScaleX(c, true);
    Shell::click();
}

void SettingPanelManager::FlipControlOFF() {
    flipVal = 0;
    Shell::show(flipOnBtn, false);
    Shell::show(flipOffBtn, true);
    for (Object* c : controls) setScaleX(c, false);
    Shell::click();
}

// The list order is fixed as gas, brake, left, right, because assign takes the buttons by
// position. The panels are switched even when there are no driving controls to receive the
// buttons.
void SettingPanelManager::SetLeftButtons() {
    if (auto* dc = drivingControls()) {
        dc->rightHanded = false;
        dc->assign(at(LeftSideButtons, 0), at(LeftSideButtons, 1), at(LeftSideButtons, 2),
                   at(LeftSideButtons, 3), leftSteering, leftJoystick);
    }
    Shell::show(LeftSidePanel, true);
    Shell::show(RightSidePanel, false);
    Shell::click();
}

void SettingPanelManager::SetRightButtons() {
    if (auto* dc = drivingControls()) {
        dc->rightHanded = true;
        dc->assign(at(RightSideButtons, 0), at(RightSideButtons, 1), at(RightSideButtons, 2),
                   at(RightSideButtons, 3), RightSteering, rightJoystick);
    }
    Shell::show(RightSidePanel, true);
    Shell::show(LeftSidePanel, false);
    Shell::click();
}

// Like the other aid toggles below, this changes the working value and the looks; SaveSettings
// does the storing.
void SettingPanelManager::SensorsON() {
    sensorVal = 1;
    aidLooks();
    Shell::click();
}

void SettingPanelManager::SensorsOFF() {
    sensorVal = 0;
    aidLooks();
    Shell::click();
}

void SettingPanelManager::CameraChase() {
    cameraVal = 0;
    aidLooks();
    Shell::click();
}

void SettingPanelManager::CameraTop() {
    cameraVal = 1;
    aidLooks();
    Shell::click();
}
