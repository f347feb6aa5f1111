/*
 * Shows how far each of four modes has come and decides which of them a tap may enter. Enabling
 * the screen refills the bars and labels from the stored cleared counts and opens the look of
 * entries 1 and 3 where earned. A tap goes through selectMode, which stores the mode number, asks
 * entryOpen and then either switches panels or shows the lock bubble. The stored number is also
 * what links a tap to a later unlock: afterWatchVideoModeComplete reads it back to know which mode
 * to grant.
 */
#include "game/modes/ModeSelection.hpp"

#include <cmath>
#include <cstdio>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/modes/ModeRules.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"

namespace {
std::string noDecimals(float percent) {
    char buf[32];
    // Rounds to a whole percent, so 5 of 30 levels, a ratio of 0.1667, reads "17%". The doubled
    // percent sign prints one literal sign.
    std::snprintf(buf, sizeof buf, "%.0f%%", percent);
    return buf;
}
}  // namespace

ModeSelection* ModeSelection::instance() {
    return firstInstance<ModeSelection>();
}
void ModeSelection::awake() {
    claimFirstInstance(this);
}
void ModeSelection::onDestroy() {
    releaseFirstInstance(this);
}

void ModeSelection::describe(Describe& d) {
    d.field("modeButtons", modeButtons);
    d.field("lessonModeCompletionBar", lessonModeCompletionBar);
    d.field("parkingModeCompletionBar", parkingModeCompletionBar);
    d.field("selfCreativeCompletionBar", selfCreativeCompletionBar);
    d.field("licenseModeCompletionBar", licenseModeCompletionBar);
    d.field("lessonModePercent", lessonModePercent);
    d.field("parkingModePercent", parkingModePercent);
    d.field("selfModePercent", selfModePercent);
    d.field("licenseModePercent", licenseModePercent);
    d.field("popUpDialouge", popUpDialouge);
    d.field("popUpText", popUpText);
    d.opInt("selectMode", [this](int m) { selectMode(m); });
    d.op("back", [this] { back(); });
    d.op("hideLock", [this] { hideLock(); });
    d.opInt("hideLockInt", [this](int i) { hideLockInt(i); });
    d.op("watchVideoToUnlockMode", [this] { watchVideoToUnlockMode(); });
    d.op("afterWatchVideoModeComplete", [this] { afterWatchVideoModeComplete(); });
}

// Progress and grant are alternatives: either one opens an entry. The comparison is strict, so 4
// cleared levels keep it shut and 5 open it. Entries 2 and 3 share the same progress count but
// have separate grants. Numbers outside 0 to 3 count as closed.
bool ModeSelection::entryOpen(int entry) {
    const Prefs& p = rt().prefs();
    const float average = ModeRules::clearedCount(p, PrefKeys::LevelMode0Cleared);
    const float expert = ModeRules::clearedCount(p, PrefKeys::LevelMode1Cleared);
    switch (entry) {
        case 0:
            return true;
        case 1:
            return average > kOpenAfter || p.getFloat(PrefKeys::ModeUnlock1) == 1.0f;
        case 2:
            return expert > kOpenAfter || p.getFloat(PrefKeys::ModeUnlock2) == 1.0f;
        case 3:
            return expert > kOpenAfter || p.getFloat(PrefKeys::ModeUnlock3) == 1.0f;
        default:
            return false;
    }
}

void ModeSelection::onEnable() {
    hideLock();
    const Prefs& p = rt().prefs();
    // The order here must match bars and labels below, since one index walks all three arrays. The
    // license count is divided by 20, the others by 30, so 6 cleared levels show 20% for lessons
    // but 30% for the license.
    const float ratios[4] = {
        ModeRules::clearedCount(p, PrefKeys::LevelMode0Cleared) / kCourseLength,
        ModeRules::clearedCount(p, PrefKeys::LevelMode1Cleared) / kCourseLength,
        ModeRules::clearedCount(p, PrefKeys::SelfCreativeMission) / kCourseLength,
        ModeRules::clearedCount(p, PrefKeys::LevelMode3Cleared) / kLicenseLength};
    Image* bars[4] = {lessonModeCompletionBar, parkingModeCompletionBar, selfCreativeCompletionBar,
                      licenseModeCompletionBar};
    Text* labels[4] = {lessonModePercent, parkingModePercent, selfModePercent, licenseModePercent};
    for (int i = 0; i < 4; ++i) {
        if (bars[i]) bars[i]->fillAmount = ratios[i];
        if (labels[i]) labels[i]->text = noDecimals(ratios[i] * 100.0f);
    }
    // Self-creative keeps the look the layout gives it; the other two open by their own test.
    if (p.getFloat(PrefKeys::ModeUnlock1) == 1.0f) openLook(1);
    // Each entry is tested twice, by grant and by progress. A second openLook on the same entry
    // changes nothing, so the two tests need no else between them.
    if (p.getFloat(PrefKeys::ModeUnlock3) == 1.0f) openLook(3);
    if (ModeRules::clearedCount(p, PrefKeys::LevelMode0Cleared) > kOpenAfter) openLook(1);
    if (ModeRules::clearedCount(p, PrefKeys::LevelMode1Cleared) > kOpenAfter) openLook(3);
}

// Works in one direction only: nothing here brings the locked look back. The bounds and null test
// matters because callers pass fixed entry numbers whatever the layout put in modeButtons.
void ModeSelection::openLook(int entry) {
    if (entry < 0 || entry >= static_cast<int>(modeButtons.size()) || !modeButtons[entry]) return;
    Object* b = modeButtons[entry];
    if (b->childCount() > 0) Shell::show(b->child(0), true);
    if (b->childCount() > 1) Shell::show(b->child(1), false);
}

void ModeSelection::showLockBubble(int entry, bool on) {
    if (entry < 0 || entry >= static_cast<int>(modeButtons.size()) || !modeButtons[entry]) return;
    Object* b = modeButtons[entry];
    // With just two children the last one would be child 1, the locked look, so at least three are
    // required before the last is treated as the bubble.
    if (b->childCount() >= 3) Shell::show(b->child(b->childCount() - 1), on);
}

void ModeSelection::hideLock() {
    for (int e = 1; e <= 3; ++e) showLockBubble(e, false);
}

// Bound with an entry number by the layout, but only the parking entry's bubble ever closes.
void ModeSelection::hideLockInt(int /*i*/) {
    showLockBubble(1, false);
}

// The bubble's video button: this screen grants its unlocks through afterWatchVideoModeComplete.
void ModeSelection::watchVideoToUnlockMode() {}

void ModeSelection::selectMode(int modeNum) {
    hideLock();
    // Stored before the lock test, so a tap on a locked entry also leaves its number in Mode.
    // afterWatchVideoModeComplete depends on that.
    rt().prefs().setFloat(PrefKeys::Mode, static_cast<float>(modeNum));
    UIManager* ui = UIManager::instance();
    if (modeNum == 0) {
        if (ui) {
            Shell::show(ui->modeSelectionPanel, false);
            Shell::show(ui->parkingLevelsPanel, false);
            Shell::show(ui->lessonPanel, true);
        }
        Shell::click();
        return;
    }
    if (modeNum >= 1 && modeNum <= 3) {
        if (!entryOpen(modeNum)) {
            // hideLock has already run above, so only the bubble of the entry just tapped is
            // showing.
            showLockBubble(modeNum, true);
        } else if (ui) {
            if (modeNum == 1) {
                Shell::show(ui->modeSelectionPanel, false);
                Shell::show(ui->lessonPanel, false);
                Shell::show(ui->parkingLevelsPanel, true);
            } else if (modeNum == 2) {
                Shell::show(ui->loadingPanel, true);
            } else {
                Shell::show(ui->modeSelectionPanel, false);
                Shell::show(ui->licensePanel, true);
            }
        }
    }
    Shell::click();
}

void ModeSelection::afterWatchVideoModeComplete() {
    Shell::show(popUpDialouge, true);
    Prefs& p = rt().prefs();
    const float mode = p.getFloat(PrefKeys::Mode);
    // Comparing floats exactly works here because selectMode stores whole numbers, which a float
    // holds exactly at this size.
    if (mode == 1.0f) {
        if (popUpText) popUpText->text = "CONGRATULATION YOU HAVE UNLOCKED PARKING MODE";
        openLook(1);
    } else if (mode == 3.0f) {
        if (popUpText) popUpText->text = "CONGRATULATION YOU HAVE UNLOCKED LICENSE MODE";
        openLook(3);
    }
    p.setFloat(PrefKeys::modeUnlockKey(static_cast<int>(std::trunc(mode))), 1.0f);
}

void ModeSelection::back() {
    // Runs before the UIManager test, so the far clip is set even when there are no panels to
    // switch. The level selection sets it to 1 when it is enabled.
    ModeRules::setGarageFarClip(100);
    UIManager* ui = UIManager::instance();
    if (!ui) return;
    Shell::show(ui->selectVehiclePanel, true);
    Shell::show(ui->modeSelectionPanel, false);
}
