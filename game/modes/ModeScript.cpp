/*
 * Runs the mode screen: shows the progress of three modes, locks or opens Expert, and moves on to
 * the level panel once a mode is picked. start fills the screen from the stored values; after
 * that, SelectionMode stores a pick and schedules the change of panel, and an unlock video reports
 * back through afterUnlockVideo. The counting is left to ModeRules, and this class only puts the
 * results on its widgets. Ad calls are skipped while RemoteValues has no instance.
 */
#include "game/modes/ModeScript.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/modes/ModeRules.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"

void ModeScript::describe(Describe& d) {
    d.field("modeLevels", modeLevels);
    d.field("modeHover", modeHover);
    d.field("thirdModeButton", thirdModeButton);
    d.field("thirdModeLock", thirdModeLock);
    d.field("videoWatchText", videoWatchText);
    d.field("modeNum", modeNum);
    d.field("modePercentageBeginner", modePercentageBeginner);
    d.field("modePercentageAverage", modePercentageAverage);
    d.field("modePercentageExpert", modePercentageExpert);
    d.field("fillImageBarBeginner", fillImageBarBeginner);
    d.field("fillImageBarAverage", fillImageBarAverage);
    d.field("fillImageBarExpert", fillImageBarExpert);
    d.opInt("SelectionMode", [this](int i) { SelectionMode(i); });
    d.op("OnWatchUnlockMode", [this] { OnWatchUnlockMode(); });
    d.op("Back", [this] { Back(); });
}

// Evaluated once per garage visit, on the screen's first showing.
void ModeScript::start() {
    fillProgress();
    evaluateExpertLock();
    highlightStoredMode();
    if (auto* rv = RemoteValues::Instance) {
        rv->Hide_LoadingScreen_SquareBanner_Ad();
        rv->Show_ModeSelection_Banner_Ad();
    }
}

void ModeScript::fillProgress() {
    const Prefs& p = rt().prefs();
    // The array order is the mode number that clearedOfMode expects: 0 Beginner, 1 Average, 2
    // Expert. Both arrays must keep it.
    Text* labels[3] = {modePercentageBeginner, modePercentageAverage, modePercentageExpert};
    Image* bars[3] = {fillImageBarBeginner, fillImageBarAverage, fillImageBarExpert};
    for (int m = 0; m < 3; ++m) {
        ModeRules::Progress pr = ModeRules::modeProgress(ModeRules::clearedOfMode(p, m));
        if (labels[m]) labels[m]->text = ModeRules::percentText(pr.percent);
        if (bars[m]) bars[m]->fillAmount = pr.fill;
    }
}

void ModeScript::evaluateExpertLock() {
    const ModeRules::ExpertLock lock = ModeRules::evaluateExpertLock(rt().prefs());
    if (!lock.locked) {
        openExpert();
        return;
    }
    if (videoWatchText) videoWatchText->text = lock.label;
    if (thirdModeButton) thirdModeButton->interactable = false;
    Shell::show(thirdModeLock, true);
}

// Shared by the evaluation at start and by the unlock video, so the button and its lock change
// together.
void ModeScript::openExpert() {
    if (thirdModeButton) thirdModeButton->interactable = true;
    Shell::show(thirdModeLock, false);
}

void ModeScript::highlightStoredMode() {
    modeNum = rt().prefs().getInt(PrefKeys::Mode);
    for (Object* h : modeHover) Shell::show(h, false);
    // A stored mode outside 0 to 2, or one without an entry in modeHover, leaves every mark
    // hidden.
    if (modeNum >= 0 && modeNum <= 2 && modeNum < static_cast<int>(modeHover.size()))
        Shell::show(modeHover[modeNum], true);
}

void ModeScript::SelectionMode(int index) {
    // Everything is hidden first, so whatever was shown before, at most one level row and one mark
    // remain.
    for (Object* o : modeLevels) Shell::show(o, false);
    for (Object* o : modeHover) Shell::show(o, false);
    if (index >= 0 && index <= 2) {
        if (index < static_cast<int>(modeLevels.size())) Shell::show(modeLevels[index], true);
        if (index < static_cast<int>(modeHover.size())) Shell::show(modeHover[index], true);
    }
    // Stored before the panel changes, because LevelRowWindow compares this key with its own mode
    // to decide which row shows.
    rt().prefs().setInt(PrefKeys::Mode, index);
    rt().scheduler.invoke(this, "switchToLevelPanel", kLevelPanelDelay,
                          [this] { switchToLevelPanel(); });
    if (auto* rv = RemoteValues::Instance) {
        rv->ModeSelection_Interstitial_Ad();
        rv->Hide_ModeSelection_Banner_Ad();
        rv->Show_LevelSelection_Banner_Ad();
    }
}

void ModeScript::switchToLevelPanel() {
    // Drops a switch still waiting under this name, such as one from a second press during the
    // delay.
    rt().scheduler.cancel(this, "switchToLevelPanel");
    UIManager* ui = UIManager::instance();
    if (!ui) return;
    Shell::show(ui->ModePanel, false);
    Shell::show(ui->lessonPanel, true);
}

// Does nothing while offline. Asking for a video changes no stored value; M3 goes down only in
// afterUnlockVideo, the callback handed over here.
void ModeScript::OnWatchUnlockMode() {
    if (!Shell::online()) return;
    if (auto* rv = RemoteValues::Instance)
        rv->Show_Rewarded_Video(rewardOnce(this, &ModeScript::afterUnlockVideo));
}

void ModeScript::afterUnlockVideo() {
    const ModeRules::UnlockGrant g = ModeRules::grantUnlockVideo(rt().prefs());
    // After the first of two videos the label goes from "2 VIDEOS" to "1 VIDEO" and the lock
    // stays; after the second, openExpert hides the lock and makes the button usable.
    if (videoWatchText) videoWatchText->text = g.label;
    if (g.opened) openExpert();
}

void ModeScript::Back() {
    if (auto* rv = RemoteValues::Instance) {
        rv->Back_ModeToGarage_Interstitial_Ad();
        rv->Hide_ModeSelection_Banner_Ad();
        rv->Show_VehicleSelection_Banner_Ad();
    }
    Shell::click();
    // The level lists switch the garage camera off with 1; 100 switches it on again for the
    // vehicle panel.
    ModeRules::setGarageFarClip(100);
    UIManager* ui = UIManager::instance();
    if (!ui) return;
    Shell::show(ui->selectVehiclePanel, true);
    Shell::show(ui->ModePanel, false);
}
