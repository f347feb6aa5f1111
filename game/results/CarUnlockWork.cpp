/*
 * Runs the car-unlock panel from its opening to the player's choice. Enabling it picks the vehicle
 * and computes the target fill, then a delayed call starts the bar tween, whose end leads to
 * CheckUnlockedPanel and, with enough fill, to UnlockedCar. A claim counts only after that
 * announcement and only once per showing, which announced_ and claimed_ enforce. The result leaves
 * through the static IsUnlocked and CarNum, a preference and a call to the result canvas.
 */
#include "game/results/CarUnlockWork.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/results/Format.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/results/Win_Lose_Canvas.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

namespace {
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
Prefs& prefs() {
    return rt().prefs();
}
// The end of the block of ten that holds n (10 for 1 to 10, 20 for 11 to 20, ...).
float blockEnd(float n) {
    // For example 14 gives ceil(1.4) * 10 = 20, while 20 stays 20, so a block's last level still
    // belongs to that block.
    return std::ceil(n / 10.0f) * 10.0f;
}
}  // namespace

CarUnlockWork* CarUnlockWork::instance() {
    return firstInstance<CarUnlockWork>();
}

void CarUnlockWork::awake() {
    claimFirstInstance(this);
    // The statics outlive any one panel, so their clearing is registered with the runtime instead
    // of being left to onDestroy.
    rt().addStaticReset("CarUnlockWork.unlocked", [] {
        IsUnlocked = false;
        CarNum = 0;
    });
    // Test mode overwrites the stored progress: with 4 in both keys, onEnable works with level 5
    // and a target fill of 0.5.
    if (isTesting) {
        prefs().setFloat(K::selectedLevel, 4.0f);
        prefs().setFloat(K::LevelMode0Cleared, 4.0f);
    }
}

void CarUnlockWork::onDestroy() {
    releaseFirstInstance(this);
}

void CarUnlockWork::onDisable() {
    // Both the delayed calls and the bar tween lead to further steps of the panel, so neither may
    // go on once it is hidden.
    rt().scheduler.cancelAll(this);
    rt().tweens.cancelAll(this);
}

void CarUnlockWork::hidePanel() {
    obj().setActive(false);
}

void CarUnlockWork::onEnable() {
    // A new showing starts with no announcement and no claim, otherwise the guards of the previous
    // one would block or allow the choice wrongly.
    claimed_ = false;
    announced_ = false;
    // The stored level counts from zero and is kept as a float; a stored 13 becomes level 14 here.
    CurrentLevel = std::trunc(prefs().getFloat(K::selectedLevel)) + 1.0f;
    TotalClearedLevel = std::trunc(prefs().getFloat(K::LevelMode0Cleared)) + 1.0f;
    IsUnlocked = false;
    Showbar = false;

    // Without any pictures this is -1, the loop does not run, Showbar stays false and the rest of
    // the setup is skipped.
    int last = static_cast<int>(Cars.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        int owned = prefs().getInt(K::vehicleOwnedKey(i));
        if (owned == 1 && i == last) {
            hidePanel();  // every vehicle is owned: nothing left to win
            return;
        }
        if (owned == 0) {
            if (CarsMini) CarsMini->sprite = Cars[i];
            if (CarsBig) CarsBig->sprite = Cars[i];
            // The picture index is also the vehicle index, so Cars must keep the order of the
            // ownership keys.
            CarNum = i;
            Showbar = true;
            break;
        }
    }
    if (CurrentLevel > 50.0f) {
        Showbar = false;
        hidePanel();
    }
    if (!Showbar) return;

    show(LockedPanel, true);
    show(UnLockedPanel, false);

    if (TotalClearedLevel > 50.0f) {
        hidePanel();
        return;
    }
    // A cleared count of 23 gives 30. The lower bound of 10 covers a count of zero or less, for
    // which blockEnd would not give a usable total.
    TotalLevel = std::max(10.0f, blockEnd(TotalClearedLevel));

    // A level of an earlier block than the cleared count keeps the last target fill.
    float e = blockEnd(CurrentLevel);
    // Level 14 has block end 20, so the target is (14 - 10) / 10 = 0.4. With a cleared count of 23
    // the condition fails and TempDivider is left alone.
    if (TotalClearedLevel <= e) TempDivider = (CurrentLevel - (e - 10.0f)) / 10.0f;

    // Starts one level short of the target, so the tween shows the gain of this level: from 0.3 to
    // 0.4 for level 14.
    if (FillerBar) FillerBar->fillAmount = clamp01(TempDivider - 0.1f);
    if (TempDivider > 0.9f) {
        show(WatchVideo, false);
        show(NoThanks, false);
        if (Cups)
            if (auto* a = Cups->get<Animator>()) a->setEnabled(false);
    }
    if (LevelShow)
        LevelShow->text = "LVL  " + floatText(CurrentLevel - 1.0f) + "/" + floatText(TotalLevel);
    rt().scheduler.invoke(this, "IncreaseBarFill", 0.3f, [this] { IncreaseBarFill(); });
}

void CarUnlockWork::IncreaseBarFill() {
    // Without a bar there is no tween to wait for, so the check runs directly.
    if (!FillerBar) {
        CheckUnlockedPanel();
        return;
    }
    TweenSpec spec;
    spec.duration = 2.0f;
    spec.onComplete = [this] { CheckUnlockedPanel(); };
    rt().tweens.fillTo(this, "FillerBar", FillerBar, clamp01(TempDivider), spec);
}

void CarUnlockWork::CheckUnlockedPanel() {
    if (LevelShow)
        LevelShow->text = "LVL  " + floatText(CurrentLevel) + "/" + floatText(TotalLevel);
    // Reads the bar itself when there is one, since that is what the tween has moved; otherwise
    // the computed target stands in.
    float fill = FillerBar ? FillerBar->fillAmount : TempDivider;
    if (fill >= 0.9f) {
        if (FillerBar) FillerBar->fillAmount = 1.0f;
        // One second is the fallback when the picture, its animator or the length of the named
        // state is absent.
        float length = 1.0f;
        if (CarsMini)
            if (auto* a = CarsMini->obj().get<Animator>()) {
                a->play(unlockAnimation);
                if (auto it = a->stateLengths.find(unlockAnimation); it != a->stateLengths.end())
                    length = it->second;
            }
        // The announcement shows when the small picture's animation has played.
        rt().scheduler.invoke(this, "UnlockedCar", length, [this] { UnlockedCar(); });
    }
}

void CarUnlockWork::UnlockedCar() {
    announced_ = true;
    show(UnLockedPanel, true);
    show(ParticlesConfetti, true);
}

void CarUnlockWork::NoThanksShowUnlocked() {
    // One announcement gives one vehicle, however often the reward is delivered.
    if (claimed_) return;
    // Only an announced vehicle can be taken: before that the bar has not reached it.
    if (!announced_) {
        spdlog::info("[results] the car-unlock choice came before the vehicle was announced");
        return;
    }
    claimed_ = true;
    IsUnlocked = true;
    // Only the selection is stored here, not ownership; IsUnlocked and CarNum carry the vehicle
    // onward.
    prefs().setInt(K::SelectedVehicleIndex, CarNum);
    if (auto* w = Win_Lose_Canvas::instance()) w->maninMenuForNoThanks();
}

void CarUnlockWork::watchVideoToClaimCar() {
    // Offline, the press has no effect and the panel stays as it is.
    if (!rt().device().online()) return;
    // Before the announcement the video fills the bar at once and announces the vehicle; after
    // it, the video claims the vehicle.
    auto grant = announced_ ? &CarUnlockWork::afterClaimVideoComplete : &CarUnlockWork::announceNow;
    // The grant was chosen at the press, not at the reward, so announceNow has to cope with an
    // announcement made in the meantime.
    if (auto* rv = RemoteValues::Instance) rv->Show_Rewarded_Video(rewardOnce(this, grant));
}

void CarUnlockWork::announceNow() {
    if (announced_ || !Showbar) return;
    // The pending start and the running tween must go first, or the tween's end would run
    // CheckUnlockedPanel and schedule a second announcement.
    rt().scheduler.cancelAll(this);
    rt().tweens.cancelAll(this);
    TempDivider = 1.0f;
    if (FillerBar) FillerBar->fillAmount = 1.0f;
    show(WatchVideo, false);
    show(NoThanks, false);
    UnlockedCar();
}

void CarUnlockWork::later() {
    hidePanel();
}

void CarUnlockWork::afterClaimVideoComplete() {
    NoThanksShowUnlocked();
}

void CarUnlockWork::describe(Describe& d) {
    d.field("isTesting", isTesting);
    d.field("CarsMini", CarsMini);
    d.field("CarsBig", CarsBig);
    d.field("FillerBar", FillerBar);
    d.field("LevelShow", LevelShow);
    d.field("LockedPanel", LockedPanel);
    d.field("UnLockedPanel", UnLockedPanel);
    d.field("ParticlesConfetti", ParticlesConfetti);
    d.field("Cups", Cups);
    d.field("WatchVideo", WatchVideo);
    d.field("NoThanks", NoThanks);
    d.field("CurrentLevel", CurrentLevel);
    d.field("TotalLevel", TotalLevel);
    d.field("TotalClearedLevel", TotalClearedLevel);
    d.field("TempDivider", TempDivider);
    d.field("Showbar", Showbar);
    d.field("IsUnlocked", IsUnlocked);
    d.field("CarNum", CarNum);
    d.op("IncreaseBarFill", [this] { IncreaseBarFill(); });
    d.op("CheckUnlockedPanel", [this] { CheckUnlockedPanel(); });
    d.op("UnlockedCar", [this] { UnlockedCar(); });
    d.op("NoThanksShowUnlocked", [this] { NoThanksShowUnlocked(); });
    d.op("watchVideoToClaimCar", [this] { watchVideoToClaimCar(); });
    d.op("afterClaimVideoComplete", [this] { afterClaimVideoComplete(); });
    d.op("announceNow", [this] { announceNow(); });
    d.op("later", [this] { later(); });
    d.field("announced", announced_);
}
