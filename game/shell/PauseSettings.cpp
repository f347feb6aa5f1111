/*
 * Keeps the pause menu's widgets, the stored preferences and the live driving controls in step.
 * TotalCheckSettings reads the preferences and applies them to the other two; the handlers go the
 * other way, changing the looks and controls and then storing the choice. Scheme and side are also
 * copied to SettingPanelManager, which holds working values of its own. update turns a held mouse
 * button into repeated sensitivity steps. The controls are reached through drivingControls, and
 * applySide and applyScheme serve both directions.
 */
#include "game/shell/PauseSettings.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/DrivingControls.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/SettingPanelManager.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/Wallet.hpp"

namespace {
constexpr Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// Layout lists may be shorter than the code expects; a missing entry reads as null instead of
// running past the end.
Object* at(const std::vector<Object*>& v, size_t i) {
    return i < v.size() ? v[i] : nullptr;
}

// Without art the picture's name alone would not show which scheme is chosen, so the tint
// goes with it.
void setSprite(Object* o, const std::vector<std::string>& sprites, size_t k, bool highlighted) {
    // With no sprite for this position the tint is left alone too, so the picture and its colour
    // change together or not at all.
    if (!o || k >= sprites.size()) return;
    if (auto* im = o->get<Image>()) {
        im->sprite = sprites[k];
        im->color = highlighted ? kYellow : Color::white();
    }
}

void setInteractable(Button* b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

PauseSettings* PauseSettings::instance() {
    return firstInstance<PauseSettings>();
}
void PauseSettings::awake() {
    claimFirstInstance(this);
}
void PauseSettings::onDestroy() {
    releaseFirstInstance(this);
}

void PauseSettings::start() {
    TotalCheckSettings();
}

void PauseSettings::update() {
    // The mouse is read first, so a press or release seen in this frame already counts for the two
    // steps below.
    followMouse();
    if (isLeft) SteerSensitivityLeftButton();
    if (isRight) SteerSensitivityRightButton();
    if (earningDisplayText) earningDisplayText->text = Shell::floatText(Wallet::balance());
}

void PauseSettings::describe(Describe& d) {
    d.field("controlsButtons", controlsButtons);
    d.field("LeftSidePanel", LeftSidePanel);
    d.field("RightSidePanel", RightSidePanel);
    d.field("leftSideJetControl", leftSideJetControl);
    d.field("rightSideJetControl", rightSideJetControl);
    d.field("MobileButtons", MobileButtons);
    d.field("SoundOn", SoundOn);
    d.field("SoundOff", SoundOff);
    d.field("MusicOn", MusicOn);
    d.field("MusicOff", MusicOff);
    d.field("SteeringFill", SteeringFill);
    d.field("SteerLeft", SteerLeft);
    d.field("SteerRight", SteerRight);
    d.field("ShopPanel", ShopPanel);
    d.field("earningDisplayText", earningDisplayText);
    d.field("controlsValue", controlsValue);
    d.field("controlsFinal_Values", controlsFinal_Values);
    d.field("steerValue", steerValue);
    d.field("isLeft", isLeft);
    d.field("isRight", isRight);
    d.op("TotalCheckSettings", [this] { TotalCheckSettings(); });
    d.opInt("SetControls", [this](int i) { SetControls(i); });
    d.op("LeftSideSelect", [this] { LeftSideSelect(); });
    d.op("RightSideSelect", [this] { RightSideSelect(); });
    d.op("SteerLeftDown", [this] { SteerLeftDown(); });
    d.op("SteerLeftUp", [this] { SteerLeftUp(); });
    d.op("SteerRightDown", [this] { SteerRightDown(); });
    d.op("SteerRightUp", [this] { SteerRightUp(); });
    d.op("SteerSensitivityLeftButton", [this] { SteerSensitivityLeftButton(); });
    d.op("SteerSensitivityRightButton", [this] { SteerSensitivityRightButton(); });
    d.op("soundOn", [this] { soundOn(); });
    d.op("soundOff", [this] { soundOff(); });
    d.op("musicOn", [this] { musicOn(); });
    d.op("musicOff", [this] { musicOff(); });
    d.op("ShopShow", [this] { ShopShow(); });
    d.op("ShopClose", [this] { ShopClose(); });
    d.op("VisitWeb", [this] { VisitWeb(); });
    d.op("moreApps", [this] { moreApps(); });
    d.op("FreeCashAd", [this] { FreeCashAd(); });
    d.op("FreeCashAdComplete", [this] { FreeCashAdComplete(); });
}

// The sensitivity buttons act while held: a press on one starts its steps and they go on until
// the mouse is let go, even once the button has been held off at its end of the bar.
void PauseSettings::followMouse() {
    const Input& in = rt().input;
    // Only the frame in which the mouse goes down is tested against the buttons. Sliding onto a
    // button with the mouse already down starts nothing.
    if (in.mouseDown && !mouseWasDown_) {
        Button* b = hitTestButton(rt(), in.mouse.x, in.mouse.y);
        if (b && b == SteerLeft) SteerLeftDown();
        if (b && b == SteerRight) SteerRightDown();
        // The test of b matters: with no button hit and SteerLeft unset, both would be null and
        // compare equal.
        heldByMouse_ = b && (b == SteerLeft || b == SteerRight);
    }
    // A press that began elsewhere leaves heldByMouse_ false, so its release does not end a hold
    // started through the described operations.
    if (!in.mouseDown && mouseWasDown_ && heldByMouse_) {
        SteerLeftUp();
        SteerRightUp();
        heldByMouse_ = false;
    }
    // Stored last, because the tests above compare this frame with the one before.
    mouseWasDown_ = in.mouseDown;
}

// The controls given by the layout win over the shared instance. The result can still be null, so
// callers test it.
DrivingControls* PauseSettings::drivingControls() const {
    return MobileButtons ? MobileButtons : DrivingControls::instance();
}

void PauseSettings::setSensitivity(float v) {
    if (auto* dc = drivingControls()) dc->setSteeringSensitivity(v);
}

// The two pictures are opposites, so exactly one is asked to show. The handlers store the new
// preference before calling this, so that it is in place when CheckSettings runs.
void PauseSettings::toggleLooks(Object* on, Object* off, bool isOn) {
    Shell::show(on, isOn);
    Shell::show(off, !isOn);
    if (auto* a = AudioManager::instance()) a->CheckSettings();
}

void PauseSettings::TotalCheckSettings() {
    Prefs& p = rt().prefs();
    // This block must run before the reads below, which pick up what it seeds. FirstRunSet is
    // written near the end of the method, so later calls skip it.
    if (p.getInt(PrefKeys::FirstRunSet) == 0) {
        // The scheme and side the settings screen shows are the player's (the first launch seeds
        // the wheel): the first level seeds only what nothing has stored yet, or it would drive
        // with buttons while the settings still say STEERING WHEEL.
        if (!p.hasKey(PrefKeys::Controls)) p.setInt(PrefKeys::Controls, 0);
        if (!p.hasKey(PrefKeys::ControlDirection)) p.setInt(PrefKeys::ControlDirection, 0);
        steerValue = kFillMin;
        setSensitivity(steerValue * kSensitivityScale);
    }
    // A sensitivity of 0 counts as not stored. The value then comes from the controls, which on a
    // first run have just been handed the lowest one by the block above; without controls it is 1.
    if (p.getFloat(PrefKeys::SteerSens) == 0.0f) {
        DrivingControls* dc = drivingControls();
        p.setFloat(PrefKeys::SteerSens, dc ? dc->steeringSensitivity : 1.0f);
    }
    controlsValue = controlsFinal_Values = p.getInt(PrefKeys::Controls);

    // These keys are stored the other way round from their names: 0 means on, and any other value
    // shows as off.
    toggleLooks(SoundOn, SoundOff, p.getInt(PrefKeys::Sound) == 0);
    toggleLooks(MusicOn, MusicOff, p.getInt(PrefKeys::Music) == 0);

    steerValue = p.getFloat(PrefKeys::SteerSens);
    setSensitivity(steerValue);
    if (SteeringFill) {
        // The stored value is the bar's fill times kSensitivityScale, so dividing gives the bar
        // position back. steerValue holds the sensitivity here, whereas the step buttons leave the
        // fill in it.
        SteeringFill->fillAmount = steerValue / kSensitivityScale;
        // Buttons are only switched on here; switching them off at the ends of the bar is left to
        // the step methods.
        if (SteeringFill->fillAmount < 1.0f) setInteractable(SteerRight, true);
        if (SteeringFill->fillAmount > 0.4f) setInteractable(SteerLeft, true);
    }

    bool right = p.getInt(PrefKeys::ControlDirection) == 1;
    // A stored side other than 0 or 1 leaves the colours, panels and pieces as they are.
    if (right || p.getInt(PrefKeys::ControlDirection) == 0) {
        if (LeftHandButton) LeftHandButton->color = right ? Color::white() : kYellow;
        if (RightHandButton) RightHandButton->color = right ? kYellow : Color::white();
        Shell::show(LeftSidePanel, !right);
        Shell::show(RightSidePanel, right);
        applySide(right);
    }

    applyScheme(controlsValue);
    p.setInt(PrefKeys::FirstRunSet, 1);
    // Leaving the pause menu saves the settings dialog's working values: start them from what
    // was just stored here, not from what the dialog read before.
    if (auto* spm = SettingPanelManager::instance()) {
        spm->controlIndex = controlsValue;
        spm->flipVal = p.getInt(PrefKeys::ControlDirection);
    }
}

// The lists are read in the order gas, brake, left, right, so a layout must fill them that way.
// Entries that are missing are passed on as null, which stands for the vehicle's own piece.
void PauseSettings::applySide(bool right) {
    DrivingControls* dc = drivingControls();
    if (!dc) return;
    dc->rightHanded = right;
    const std::vector<Object*>& set = right ? RightSideButtons : LeftSideButtons;
    dc->assign(at(set, 0), at(set, 1), at(set, 2), at(set, 3), right ? RightSteering : leftSteering,
               right ? rightJoystick : leftJoystick);
}

// All buttons first go back to the normal picture and white, then the chosen one is highlighted,
// so two are not lit at once. For scheme 1 the second button gets the second highlighted picture.
// A number outside 0 to 2 stops after the reset and does not reach the controls. That check also
// keeps a negative number from being turned into a huge index.
void PauseSettings::applyScheme(int scheme) {
    for (size_t k = 0; k < controlsButtons.size(); ++k)
        setSprite(controlsButtons[k], ControlNormal, k, false);
    if (scheme < DrivingControls::TouchButtons || scheme > DrivingControls::Joystick) return;
    if (auto* dc = drivingControls()) dc->setInputMode(scheme);
    setSprite(at(controlsButtons, scheme), ControlHighLighted, scheme, true);
}

void PauseSettings::SetControls(int index) {
    applyScheme(index);
    controlsValue = controlsFinal_Values = index;
    rt().prefs().setInt(PrefKeys::Controls, index);
    // The pause menu is the settings dialog too, and leaving it saves the dialog's working
    // values: keep them in step so resuming does not undo the choice made here.
    if (auto* spm = SettingPanelManager::instance()) spm->controlIndex = index;
}

// Sets the button scales back to 1, undoing the mirroring of RightSideSelect. Both localScale and
// the rect's scale are written, and the two methods must touch the same set of things, or a switch
// there and back would leave something behind.
void PauseSettings::LeftSideSelect() {
    for (Object* b : controlsButtons)
        if (b) {
            b->localScale = {1, 1, 1};
            b->rect.scale = {1, 1};
        }
    if (LeftHandButton) LeftHandButton->color = kYellow;
    if (RightHandButton) RightHandButton->color = Color::white();
    Shell::show(LeftSidePanel, true);
    Shell::show(leftSideJetControl, true);
    Shell::show(RightSidePanel, false);
    Shell::show(rightSideJetControl, false);
    applySide(false);
    rt().prefs().setInt(PrefKeys::ControlDirection, 0);
    if (auto* spm = SettingPanelManager::instance()) spm->flipVal = 0;
}

void PauseSettings::RightSideSelect() {
    for (Object* b : controlsButtons)
        if (b) {
            // A scale of -1 in x turns the picture over left to right and keeps its size.
            b->localScale = {-1, 1, 1};
            b->rect.scale = {-1, 1};
        }
    if (RightHandButton) RightHandButton->color = kYellow;
    if (LeftHandButton) LeftHandButton->color = Color::white();
    Shell::show(rightSideJetControl, true);
    Shell::show(RightSidePanel, true);
    Shell::show(LeftSidePanel, false);
    Shell::show(leftSideJetControl, false);
    applySide(true);
    rt().prefs().setInt(PrefKeys::ControlDirection, 1);
    if (auto* spm = SettingPanelManager::instance()) spm->flipVal = 1;
}

// Takes one step down; update repeats it on each frame while the button is held. At or below
// kFillMin it returns before changing or storing anything, so holding on at the end is harmless.
void PauseSettings::SteerSensitivityLeftButton() {
    if (!SteeringFill || SteeringFill->fillAmount <= kFillMin) return;
    float fill = SteeringFill->fillAmount - kSteerStep;
    SteeringFill->fillAmount = fill;
    steerValue = fill;
    if (fill <= kLeftOffAt) setInteractable(SteerLeft, false);
    // The bar has just moved down, so there is room above again and the other button must work,
    // even if it was switched off at the top.
    setInteractable(SteerRight, true);
    float sens = steerValue * kSensitivityScale;
    setSensitivity(sens);
    rt().prefs().setFloat(PrefKeys::SteerSens, sens);
}

void PauseSettings::SteerSensitivityRightButton() {
    if (!SteeringFill || SteeringFill->fillAmount >= 1.0f) return;
    // A fill never passes 1, so the top end is reached exactly.
    float fill = std::min(1.0f, SteeringFill->fillAmount + kSteerStep);
    SteeringFill->fillAmount = fill;
    steerValue = fill;
    // The equality test holds because std::min returns exactly 1.0f at the top. The sensitivity
    // stored is then kSensitivityScale itself.
    if (fill == 1.0f) setInteractable(SteerRight, false);
    setInteractable(SteerLeft, true);
    float sens = steerValue * kSensitivityScale;
    setSensitivity(sens);
    rt().prefs().setFloat(PrefKeys::SteerSens, sens);
}

void PauseSettings::soundOn() {
    Shell::click();
    rt().prefs().setInt(PrefKeys::Sound, 0);
    toggleLooks(SoundOn, SoundOff, true);
}

// The click comes before the preference changes, so it is made under the old setting. Storing 1
// means off, and toggleLooks then shows the off picture.
void PauseSettings::soundOff() {
    Shell::click();
    rt().prefs().setInt(PrefKeys::Sound, 1);
    toggleLooks(SoundOn, SoundOff, false);
}

void PauseSettings::musicOn() {
    Shell::click();
    rt().prefs().setInt(PrefKeys::Music, 0);
    toggleLooks(MusicOn, MusicOff, true);
}

void PauseSettings::musicOff() {
    Shell::click();
    rt().prefs().setInt(PrefKeys::Music, 1);
    toggleLooks(MusicOn, MusicOff, false);
}

void PauseSettings::ShopShow() {
    Shell::show(ShopPanel, true);
}
void PauseSettings::ShopClose() {
    Shell::show(ShopPanel, false);
}

// The address is looked up by its setting name, so it can change without touching this code.
void PauseSettings::VisitWeb() {
    Shell::openSettingAddress("privacyPolicyUrl");
}

void PauseSettings::moreApps() {
    Shell::click();
    Shell::openSettingAddress("developerPageUrl");
}
