/*
 * Shows how far the player has come in a list of level buttons and lets one be picked. Enabling
 * the list reads the stored cleared count, settles the cleared buttons, then runs a routine that
 * scrolls to the newest level, fills its ring and highlights it the first time. selectLevel moves
 * the highlight and stores the pick under selectedLevel, the key that opening the list resets to
 * the count. Disabling the list stops the routine and snaps the looks. The subclasses steer all
 * this through rules() and ownPanel().
 */
#include "game/modes/MissionList.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/modes/Mission.hpp"
#include "game/modes/ModeRules.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"
#include "game/ui/ScaleUI.hpp"

namespace {
constexpr float kRingFirst = 0.5f;
constexpr float kScrollTime = 0.4f;
constexpr float kScrollHold = 0.41f;

// The tolerance here and in zeroSize accepts a scale that ends a hair off its target. A look in
// mid-animation counts as neither full nor zero.
bool fullSize(const Object* o) {
    return o && o->localScale.x >= 0.999f;
}
bool zeroSize(const Object* o) {
    return o && o->localScale.x <= 0.001f;
}

// Grows or shrinks a look; a duration of 0 snaps it and drops any animation still running on it.
void scaleLook(Object* o, bool grow, float seconds) {
    if (!o) return;
    auto* s = o->get<ScaleUI>();
    if (s) {
        // The opposite animation goes first, so that growing and shrinking don't both run on one
        // look.
        rt().tweens.cancel(s, grow ? "scaleZero" : "scaleOne");
        if (seconds > 0) {
            grow ? s->ToScaleOne(seconds) : s->ToScaleZero(seconds);
            return;
        }
        rt().tweens.cancel(s, grow ? "scaleOne" : "scaleZero");
    }
    // Reached for a duration of 0, and also for a look without a ScaleUI, which snaps whatever
    // time was asked for.
    const float v = grow ? 1.0f : 0.0f;
    o->localScale = {v, v, v};
}
void grow(Object* o, float seconds) {
    scaleLook(o, true, seconds);
}
void shrink(Object* o, float seconds) {
    scaleLook(o, false, seconds);
}
}  // namespace

void MissionList::describe(Describe& d) {
    d.field("levels", levels);
    d.field("horizontalScroll", horizontalScroll);
    d.field("demoImage", demoImage);
    d.field("firstTime", firstTime);
    d.field("lerp", lerp);
    d.op("checkAnimate", [this] { checkAnimate(); });
    d.op("onlyForFirstLevel", [this] { onlyForFirstLevel(); });
    d.op("checkUnlockLevel", [this] { checkUnlockLevel(); });
    d.op("LerpToLevel", [this] { LerpToLevel(); });
    d.opFloat("animateBg", [this](float l) { animateBg(l); });
    d.opInt("selectLevel", [this](int n) { selectLevel(n); });
    d.op("Drive", [this] { Drive(); });
    d.op("back", [this] { back(); });
}

// Gives null for an index outside the list, an empty slot or an object without a Mission, so
// callers have one pointer to test.
Mission* MissionList::at(int i) const {
    if (i < 0 || i >= static_cast<int>(levels.size()) || !levels[i]) return nullptr;
    return levels[i]->get<Mission>();
}

// Limits the count to the list: a stored 40 with 30 buttons reads as 30, while the stored value
// stays 40.
float MissionList::count() const {
    const char* key = rules().clearedKey;
    float c = ModeRules::clearedCount(rt().prefs(), key);
    const float n = static_cast<float>(levels.size());
    if (c > n) {
        spdlog::warn("[modes] \"{}\" = {} is beyond the list's {} levels; read as {}", key, c, n,
                     n);
        c = n;
    }
    return c;
}

// With wrapCount 30 and 30 buttons, a count of 12 gives index 12, the first level not yet cleared,
// and a count of 30 gives 0. With only 25 buttons a count of 25 doesn't wrap and is held at index
// 24. An empty list gives 0, which at() then turns into null.
int MissionList::newest() const {
    const int wrap = rules().wrapCount > 0 ? rules().wrapCount : static_cast<int>(levels.size());
    int n = static_cast<int>(count());
    if (n == wrap) n = 0;
    // A list with fewer buttons than the count that wraps ends at its last button.
    if (n >= static_cast<int>(levels.size())) n = static_cast<int>(levels.size()) - 1;
    return n < 0 ? 0 : n;
}

void MissionList::onEnable() {
    // Opening the list drops an earlier pick: until a button is pressed, the stored selection is
    // the cleared count.
    rt().prefs().setFloat(PrefKeys::selectedLevel, count());
    if (UIManager::instance()) ModeRules::setGarageFarClip(1);
    checkAnimate();
}

// Picks the opening animation. A count of 0 highlights the first button directly; a list whose
// highlight has already played (firstTime is true after it, not before) only scrolls; otherwise
// checkUnlockLevel settles the cleared buttons and then scrolls.
void MissionList::checkAnimate() {
    const float c = count();
    if (c == 0) {
        onlyForFirstLevel();
    } else if (firstTime) {
        LerpToLevel();
    } else {
        rt().scheduler.invoke(this, "checkUnlockLevel", 0, [this] { checkUnlockLevel(); });
    }
    // Comes on top of the branch above. The scroll may be asked for more than once this way, but
    // LerpToLevel stops the earlier routine, so one remains.
    if (rules().nineteenRule && c == 19) {
        rt().scheduler.invoke(this, "checkUnlockLevel", 0, [this] { checkUnlockLevel(); });
        LerpToLevel();
    }
    if (UIManager::instance()) ModeRules::setGarageFarClip(1);
}

// Handles a list with nothing cleared, without scrolling. firstTime stays as it is, so the
// highlight animation is still to come once a level has been cleared.
void MissionList::onlyForFirstLevel() {
    Mission* m = at(0);
    if (!m) return;
    if (m->fill) {
        TweenSpec spec;
        spec.duration = kRingFirst;
        rt().tweens.fillTo(this, "ring0", m->fill, 1, spec);
    }
    shrink(m->lockedLevelButton, 0.25f);
    shrink(m->blueLevelButton, 0.3f);
    grow(m->yellowLevelButton, 0.3f);
}

void MissionList::checkUnlockLevel() {
    const float c = count();
    rt().prefs().setFloat(PrefKeys::selectedLevel, c);
    // A count of 3 settles levels 0, 1 and 2; level 3 is left to the scroll routine, which fills
    // its ring and highlights it.
    for (int i = 0; i < c; ++i) {
        Mission* m = at(i);
        if (!m) continue;
        if (m->fill) m->fill->fillAmount = 1;
        shrink(m->lockedLevelButton, 0.25f);
        grow(m->blueLevelButton, 0.3f);
    }
    LerpToLevel();
}

void MissionList::LerpToLevel() {
    // Two scroll routines at once would both drive demoImage and the lerp flag.
    rt().routines.stopAll(this);
    const int n = newest();
    Mission* m = at(n);
    if (!m) return;
    rt().routines.start(this, "scroll", scrollRoutine(m->lerpAmount, n));
}

// The scroll bar isn't animated directly: demoImage's fill runs to the target, and while lerp is
// set fixedUpdate copies that fill to the bar.
Routine MissionList::scrollRoutine(float target, int n) {
    lerp = true;
    TweenSpec spec;
    spec.duration = kScrollTime;
    if (demoImage) rt().tweens.fillTo(this, "scrollFill", demoImage, target, spec);
    // The hold of 0.41 s slightly outlasts the 0.4 s fill, so lerp drops only after the fill has
    // had time to arrive; dropping it sooner could leave the bar short of the level.
    co_await WaitSeconds{kScrollHold};
    lerp = false;
    if (Mission* m = at(n); m && m->fill) rt().tweens.fillTo(this, "ringFill", m->fill, 1, spec);
    co_await WaitSeconds{kScrollHold};
    // animateBg sets firstTime, so later scrolls end with the ring.
    if (!firstTime) animateBg(static_cast<float>(n));
}

void MissionList::fixedUpdate() {
    if (lerp && horizontalScroll && demoImage) horizontalScroll->setValue(demoImage->fillAmount);
}

void MissionList::animateBg(float level) {
    Mission* m = at(static_cast<int>(level));
    if (!m) return;
    // The lesson list shrinks the lock over 0.4 s; the other two lists give 0, which scaleLook
    // treats as a snap.
    shrink(m->lockedLevelButton, rules().bgLockShrink);
    grow(m->yellowLevelButton, 0.25f);
    firstTime = true;
}

void MissionList::selectLevel(int num) {
    // Tested before anything is stored, so a missing button leaves the selection and the looks as
    // they were, and chosen below can't be null.
    if (!at(num)) {
        spdlog::warn("[modes] the list has no level {} to select", num);
        return;
    }
    rt().prefs().setFloat(PrefKeys::selectedLevel, static_cast<float>(num));
    const int size = static_cast<int>(levels.size());
    // Keeps the walk inside the list: a visitCount of 30 with 25 buttons visits 25, and 0 visits
    // every button.
    const int visit =
        rules().visitCount > 0 && rules().visitCount < size ? rules().visitCount : size;
    for (int i = 0; i < visit; ++i) {
        Mission* m = at(i);
        if (i == num || !m) continue;
        // The size tests leave looks in mid-animation alone and avoid restarting one that is
        // already where it should be.
        if (fullSize(m->yellowLevelButton)) shrink(m->yellowLevelButton, 0.25f);
        if (zeroSize(m->blueLevelButton)) grow(m->blueLevelButton, 0.25f);
    }
    Mission* chosen = at(num);
    if (zeroSize(chosen->yellowLevelButton)) {
        grow(chosen->yellowLevelButton, 0.25f);
        shrink(chosen->blueLevelButton, 0.25f);
    }
    Shell::click();
}

// Stores nothing itself: selectedLevel has been written by then, on opening the list or by
// selectLevel.
void MissionList::Drive() {
    if (UIManager* ui = UIManager::instance()) Shell::show(ui->loadingPanel, true);
}

void MissionList::back() {
    UIManager* ui = UIManager::instance();
    if (rules().backToGarage) {
        Shell::click();
        // Undoes the 1 set in onEnable, which switched the garage camera off. The way to the mode
        // screen below leaves the camera as it is.
        ModeRules::setGarageFarClip(100);
        if (ui) {
            Shell::show(ui->selectVehiclePanel, true);
            Shell::show(ownPanel(), false);
        }
        return;
    }
    if (ui) {
        Shell::show(ownPanel(), false);
        Shell::show(ui->modeSelectionPanel, true);
    }
    Shell::click();
}

// Goes to the vehicle panel whatever backToGarage says; the parking and license lists offer it
// beside back, which takes them to the mode screen.
void MissionList::backVehicleSelection() {
    Shell::click();
    if (UIManager* ui = UIManager::instance()) Shell::show(ui->selectVehiclePanel, true);
    Shell::show(ownPanel(), false);
}

// Leaving the list settles every look where its animation was heading.
void MissionList::onDisable() {
    // A stopped routine never reaches its own reset of lerp, so the flag is cleared by hand; left
    // set, it would make fixedUpdate go on forcing the bar when the list is shown again.
    rt().routines.stopAll(this);
    lerp = false;
    const int n = newest();
    for (int i = 0; i < n; ++i) {
        Mission* m = at(i);
        if (!m) continue;
        shrink(m->lockedLevelButton, 0);
        if (fullSize(m->yellowLevelButton)) shrink(m->yellowLevelButton, 0);
        if (zeroSize(m->blueLevelButton)) grow(m->blueLevelButton, 0);
    }
    if (Mission* m = at(n); m && zeroSize(m->yellowLevelButton)) {
        grow(m->yellowLevelButton, 0);
        shrink(m->blueLevelButton, 0);
    }
}

// ---------------------------------------------------------------- the three lists

LessonMode* LessonMode::instance() {
    return firstInstance<LessonMode>();
}
void LessonMode::awake() {
    claimFirstInstance(this);
}
void LessonMode::onDestroy() {
    releaseFirstInstance(this);
}
void LessonMode::describe(Describe& d) {
    MissionList::describe(d);
    d.field("driveButton", driveButton);
    d.op("checkLessonModeLevel", [this] { checkLessonModeLevel(); });
}
MissionList::Rules LessonMode::rules() const {
    // In field order: wraps at 30, visits up to 30 buttons, shrinks the lock over 0.4 s, has no
    // step at 19 and goes back to the vehicle panel.
    return {PrefKeys::LevelMode0Cleared, 30, 30, 0.4f, false, true};
}
Object* LessonMode::ownPanel() const {
    UIManager* ui = UIManager::instance();
    return ui ? ui->lessonPanel : nullptr;
}

ParkingMode* ParkingMode::instance() {
    return firstInstance<ParkingMode>();
}
void ParkingMode::awake() {
    claimFirstInstance(this);
}
void ParkingMode::onDestroy() {
    releaseFirstInstance(this);
}
void ParkingMode::describe(Describe& d) {
    MissionList::describe(d);
    d.field("backButton", backButton);
    d.op("backVehicleSelection", [this] { backVehicleSelection(); });
    d.op("checkParkingModeLevel", [this] { checkParkingModeLevel(); });
}
MissionList::Rules ParkingMode::rules() const {
    // Same counts as the lesson list, but the lock snaps away and back leads to the mode screen.
    return {PrefKeys::LevelMode1Cleared, 30, 30, 0, false, false};
}
Object* ParkingMode::ownPanel() const {
    UIManager* ui = UIManager::instance();
    return ui ? ui->parkingLevelsPanel : nullptr;
}

LicenseMode* LicenseMode::instance() {
    return firstInstance<LicenseMode>();
}
void LicenseMode::awake() {
    claimFirstInstance(this);
}
void LicenseMode::onDestroy() {
    releaseFirstInstance(this);
}
void LicenseMode::describe(Describe& d) {
    MissionList::describe(d);
    d.field("backButton", backButton);
    d.op("backVehicleSelection", [this] { backVehicleSelection(); });
    d.op("checkParkingModeLevel", [this] { checkParkingModeLevel(); });
}
MissionList::Rules LicenseMode::rules() const {
    // Both counts are 0, so the number of buttons decides where the list wraps and how many are
    // visited; the first flag turns on the extra step at 19.
    return {PrefKeys::LevelMode3Cleared, 0, 0, 0, true, false};
}
Object* LicenseMode::ownPanel() const {
    UIManager* ui = UIManager::instance();
    return ui ? ui->licensePanel : nullptr;
}
