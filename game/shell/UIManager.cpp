/*
 * Holds the garage's panels and runs the few behaviours that belong to the whole screen. Enabling
 * it counts a visit and may open the daily reward, while Wallet calls updateEarning after a
 * balance change to refresh the coin label. For the smooth scroll, Lerp starts a routine that
 * tweens demoImage's fill, and fixedUpdate copies that fill to the scrollbar for as long as the
 * lerp flag is set.
 */
#include "game/shell/UIManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/DailyRewardClaim.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/Wallet.hpp"

UIManager* UIManager::instance() {
    return firstInstance<UIManager>();
}

void UIManager::awake() {
    claimFirstInstance(this);
    updateEarning();
}

void UIManager::onDestroy() {
    releaseFirstInstance(this);
}

// Counts enables, not app launches. From a stored 0, the first two calls store 1 and 2 and hide
// the panel; the third resets the count to 0 and shows the panel if there is a reward to claim.
void UIManager::onEnable() {
    Prefs& p = rt().prefs();
    int visits = p.getInt(PrefKeys::UserFirstTimeEnter) + 1;
    p.setInt(PrefKeys::UserFirstTimeEnter, visits);
    if (visits == kDailyRewardEvery) {
        p.setInt(PrefKeys::UserFirstTimeEnter, 0);
        // A dialog with nothing to claim today would only stand in the way.
        Shell::show(dailyRewardPanel, DailyRewardClaim::canClaim(dailyRewardPanel));
    } else {
        Shell::show(dailyRewardPanel, false);
    }
}

void UIManager::fixedUpdate() {
    // The flag keeps the scrollbar free for the player: once it is cleared, the fill no longer
    // overwrites the position.
    if (lerp && horizontalScroll && demoImage) horizontalScroll->setValue(demoImage->fillAmount);
}

void UIManager::describe(Describe& d) {
    d.field("upgradePlusCustomizationPanel", upgradePlusCustomizationPanel);
    d.field("customizePanel", customizePanel);
    d.field("upgradPanel", upgradPanel);
    d.field("playerStatsPanel", playerStatsPanel);
    d.field("spoilerPanel", spoilerPanel);
    d.field("wheelPanel", wheelPanel);
    d.field("screenColorPanel", screenColorPanel);
    d.field("frontBumperPanel", frontBumperPanel);
    d.field("rearBumperPanel", rearBumperPanel);
    d.field("uiCanvasGroup", uiCanvasGroup);
    d.field("dailyRewardPanel", dailyRewardPanel);
    d.field("cutscenePanel", cutscenePanel);
    d.field("carCameraRig", carCameraRig);
    d.field("garageCam", garageCam);
    d.field("playButton", playButton);
    d.field("ModePanel", ModePanel);
    d.field("lessonPanel", lessonPanel);
    d.field("parkingLevelsPanel", parkingLevelsPanel);
    d.field("licensePanel", licensePanel);
    d.field("earning", earning);
    d.field("settingButton", settingButton);
    d.field("selectVehiclePanel", selectVehiclePanel);
    d.field("modeSelectionPanel", modeSelectionPanel);
    d.field("notEnoughPanel", notEnoughPanel);
    d.field("loadingPanel", loadingPanel);
    d.field("exitPanel", exitPanel);
    d.field("shopPanel", shopPanel);
    d.field("horizontalScrollBar", horizontalScrollBar);
    d.field("settingPanel", settingPanel);
    d.field("privacyPolicyPanel", privacyPolicyPanel);
    d.field("playerProfilePanel", playerProfilePanel);
    d.field("watchVideoUnlockLevelPanel", watchVideoUnlockLevelPanel);
    d.field("shopBtn", shopBtn);
    d.field("horizontalScroll", horizontalScroll);
    d.field("demoImage", demoImage);
    d.field("lerp", lerp);
    d.op("updateEarning", [this] { updateEarning(); });
    d.op("Cutscene", [this] { Cutscene(); });
    d.opFloat("Lerp", [this](float a) { Lerp(a); });
}

void UIManager::updateEarning() {
    if (earning) earning->text = Shell::floatText(Wallet::balance());
}

// The stored flag makes this a two-step call. The first call ever sets it and shows the cutscene
// in place of the garage; later calls close the cutscene and bring the vehicle selection back.
void UIManager::Cutscene() {
    Prefs& p = rt().prefs();
    if (p.getInt(PrefKeys::Cutscene) != 0) {
        Shell::show(selectVehiclePanel, true);
        // The object to show is two levels above the camera, so the parent is checked before its
        // own parent is read.
        if (garageCam && garageCam->parent()) Shell::show(garageCam->parent()->parent(), true);
        Shell::show(carCameraRig, true);
        Shell::show(cutscenePanel, false);
        Shell::show(shopBtn, true);
    } else {
        p.setInt(PrefKeys::Cutscene, 1);
        Shell::show(carCameraRig, false);
        Shell::show(cutscenePanel, true);
        Shell::show(selectVehiclePanel, false);
        Shell::show(settingButton, false);
        if (earning) Shell::show(earning->obj().parent(), false);
        Shell::show(shopBtn, false);
    }
}

void UIManager::Lerp(float amount) {
    lerp = true;
    // An earlier routine must be stopped, or it would clear the flag under the new scroll. With a
    // second call at 0.2 s, the first would end the copying at 0.36 s, while the new tween runs
    // until 0.55 s.
    rt().routines.stopAll(this);
    rt().routines.start(this, "lerp", lerpRoutine(amount));
}

Routine UIManager::lerpRoutine(float amount) {
    TweenSpec spec;
    spec.duration = kLerpTime;
    if (demoImage) rt().tweens.fillTo(this, "lerpFill", demoImage, amount, spec);
    // The hold is 0.01 s longer than the tween, so the flag outlasts the movement and fixedUpdate
    // can still copy the late fill values.
    co_await WaitSeconds{kLerpHold};
    lerp = false;
}
