/*
 * Drives the result screen: from the stored status, 0 for a win and 1 for a fail, it works out the
 * level's earning, records progress, shows the vehicle to be won next and leads on to the next
 * level, a restart or the menu. setValues stores the earning in the preferences and pay() adds it
 * to the wallet from there, so setValues has to run before a payout. It also records the win,
 * which must happen before the next button moves the level index. Timed steps and the coin count
 * are started under a name with this component as owner, so they can be found, stopped or
 * replaced.
 */
#include "game/results/Win_Lose_Canvas.hpp"

#include <spdlog/spdlog.h>

#include "engine/Audio.hpp"
#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/editor/SelfCreativeEntry.hpp"
#include "game/modes/ModeRules.hpp"
#include "game/play/LevelScenes.hpp"
#include "game/results/Format.hpp"
#include "game/results/LevelProgress.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/Wallet.hpp"

namespace K = PrefKeys;

namespace {

// The screen knows vehicles 0 to 10; 10 is the last one.
constexpr int kLastVehicle = 10;
constexpr const char* kGarageScene = "RACING_GAME_GARAGE_demo_02";
// Coins per second for the count that the next button starts; the count in continueEarningPanel
// goes by coinTickingSpeed instead.
constexpr float kBurstSpeed = 3750.0f;

Prefs& prefs() {
    return rt().prefs();
}
RemoteValues* ads() {
    return RemoteValues::Instance;
}
// Widgets that are not set are skipped, which is why the code below calls these helpers without
// checking first.
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
void setText(Text* t, const std::string& s) {
    if (t) t->text = s;
}
void setInteractable(Button* b, bool on) {
    if (b) b->interactable = on;
}
void setInteractable(Object* o, bool on) {
    if (o)
        if (auto* b = o->get<Button>()) b->interactable = on;
}
// Gives null for a null parent or an index past the last child, so that lookups can be nested as
// in CounterCar. The index is expected to be 0 or more.
Object* childOf(Object* o, int i) {
    return o && i < o->childCount() ? o->child(i) : nullptr;
}
void click() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}
bool online() {
    return rt().device().online();
}
float balance() {
    return Wallet::balance();
}
// Cuts the fraction off instead of rounding: 12.9 becomes "12", where floatText would give "12.9".
std::string intText(float v) {
    return std::to_string(static_cast<long long>(v));
}

}  // namespace

Win_Lose_Canvas* Win_Lose_Canvas::instance() {
    return firstInstance<Win_Lose_Canvas>();
}

// --- Opening ---------------------------------------------------------------------------------

void Win_Lose_Canvas::awake() {
    // Time scale and master volume belong to the runtime and not to this component, so values set
    // during the run would still hold here.
    rt().clock.timeScale = 1.0f;
    claimFirstInstance(this);
    rt().audio.setMasterVolume(1.0f);
}

void Win_Lose_Canvas::onDestroy() {
    // The block's flag is written when the vehicle is earned and the vehicle itself 2 s later;
    // a screen torn down in between must not leave the flag set with no vehicle given.
    if (rt().scheduler.isPending(this, "RewardMegaPanel")) {
        // unLockBus still holds the vehicle picked in ProgressionBar. These are the same two
        // writes as in RewardMegaPanel; keep them in step.
        prefs().setInt(K::vehicleOwnedKey(unLockBus), 1);
        prefs().setInt(K::SelectedVehicleIndex, unLockBus);
    }
    releaseFirstInstance(this);
}

void Win_Lose_Canvas::start() {
    // Read before setValues, which looks up the mode's keys by it, as the exits do later.
    modeValues = prefs().getInt(K::Mode);
    if (auto* rv = ads()) rv->Hide_LoadingScreen_SquareBanner_Ad();
    // A random vehicle tried from this screen is given back once the trial run has ended.
    if (prefs().getInt(K::RangeRandom) == 1) {
        // Restored before setValues shows the selected vehicle. The marker is cleared along with
        // it; if it stayed 1, the next opening would put the old vehicle back over a newer choice.
        prefs().setInt(K::SelectedVehicleIndex, prefs().getInt(K::SavePreviousValue));
        prefs().setInt(K::RangeRandom, 0);
    }
    showBalanceTopRight();
    setValues();
}

// Looks the amount up by currentMissionID, so the caller has to set that first. An index below 0
// or past the table pays 0 and leaves a warning.
int Win_Lose_Canvas::levelEarningFor(bool win) const {
    if (currentMissionID < 0 || currentMissionID >= static_cast<int>(gameEarning.size())) {
        // Only a finished mode (index 25) gets here; it earns nothing rather than reading past
        // the table.
        spdlog::warn("[results] no earning record for level index {}; paying 0", currentMissionID);
        return 0;
    }
    const GameEarning& g = gameEarning[currentMissionID];
    return win ? g.threeStarEarning : g.oneStarEarning;
}

void Win_Lose_Canvas::setValues() {
    // The stored volumes are applied to the two sources separately; the master volume set in
    // awake() stays at 1.
    if (auto* a = AudioManager::instance()) {
        if (a->musicAudioSource) a->musicAudioSource->volume = prefs().getFloat(K::music);
        if (a->soundAudioSource) a->soundAudioSource->volume = prefs().getFloat(K::sound);
    }
    // Test mode fills the screen its own way and returns here, so it records no win and pays
    // nothing.
    if (isInTestMode) {
        runTestSwitch();
        return;
    }
    // This model stays visible only when the status is neither 0 nor 1; in those two cases
    // ProgressionBar hides all models and picks its own.
    int shown = prefs().getInt(K::SelectedVehicleIndex);
    if (shown >= 0 && shown < static_cast<int>(tryCars.size())) show(tryCars[shown], true);

    const PrefKeys::ModeKeys* keys = PrefKeys::modeKeys(modeValues);
    int status = prefs().getInt(K::GameStatus);
    if (status == 1) {
        // A mode without keys has no stored index, so currentMissionID keeps the value it had.
        if (keys) currentMissionID = static_cast<int>(prefs().getFloat(keys->levelIndex));
        if (auto* rv = ads()) rv->Show_GameFail_Banner_Ad();
        show(loseBG, true);
        show(homeNextContinueParent, true);
        show(nextButton, false);
        show(winBG, false);
        show(noThanksLevelFail, false);
        ProgressionBar();
        float earning = static_cast<float>(levelEarningFor(false));
        // Stored before noThanxLosePanel below, which pays from this preference and would
        // otherwise pay the previous level's amount.
        prefs().setFloat(K::LevelEarning, earning);
        TotalEarningInLevel = earning;
        // Levels are logged counting from 1: index 0 goes out as level 1.
        if (auto* rv = ads())
            rv->LogLevelCompleteFailed(std::to_string(modeValues), currentMissionID + 1, earning);
        setText(doubleRewardText, intText(2.0f * earning));
        // A fail is paid as soon as the screen is filled, without a press. This makes setValues
        // more than a refresh: another call would pay again.
        noThanxLosePanel();
    } else if (status == 0) {
        if (keys) currentMissionID = static_cast<int>(prefs().getFloat(keys->levelIndex));
        // This run's earning is in place before the first three levels press their decline
        // control, so that the press pays this level and not the one played before.
        float earning = static_cast<float>(levelEarningFor(true));
        prefs().setFloat(K::LevelEarning, earning);
        TotalEarningInLevel = earning;
        if (currentMissionID >= 0 && currentMissionID <= 2 && noThanksLevelComplete)
            if (auto* b = noThanksLevelComplete->get<Button>()) b->invoke();
        show(nextButton, true);
        show(winBG, true);
        show(loseBG, false);
        // Records the win as well as drawing the bar, so it has to run once for each win.
        ProgressionBar();
        if (auto* rv = ads())
            rv->LogLevelCompleteSuccessful(std::to_string(modeValues), currentMissionID + 1,
                                           earning);
        // Only the text is doubled here; the doubled amount is paid in
        // afterDoubleCashVideoCompleted.
        setText(doubleRewardText, floatText(2.0f * earning));
        if (keys)
            if (auto* rv = ads()) rv->Show_GameComplete_Banner_Ad();
    }
    // Read back from the preferences and not from TotalEarningInLevel, so with any other status
    // the texts show the amount stored last.
    std::string earned = floatText(prefs().getFloat(K::LevelEarning));
    setText(missionEarningText, earned);
    setText(totalEarnText, earned);
    setText(levelEarnedText, "+" + earned);

    // The cleared count of mode 0 decides, whichever mode was just played.
    if (prefs().getInt(K::UNlockOneTime) == 0 &&
        prefs().getFloat(K::LevelMode0Cleared) >= ModeRules::kAverageToOpenExpert) {
        // Written when the panel is scheduled and not when it appears, so a later call does not
        // schedule it again.
        prefs().setInt(K::UNlockOneTime, 1);
        rt().scheduler.invoke(this, "ModeExpertUnlock", 1.5f, [this] { ModeExpertUnlock(); });
    }
}

// Records a win, then picks the vehicle to be won next. The loop shows the vehicles in order and
// stops at the first one not owned, which becomes unLockBus: with 0 to 3 owned and 4 not, 0 to 3
// are hidden again and 4 stays visible.
void Win_Lose_Canvas::ProgressionBar() {
    for (Object* o : tryCars) show(o, false);
    for (Object* o : panelBusRenderer) show(o, false);
    // Owning vehicle 10 stands for owning them all; recordWin then leaves the block counter alone.
    isBuyAllVehicles = prefs().getInt(K::vehicleOwnedKey(kLastVehicle)) == 1;

    const PrefKeys::ModeKeys* keys = PrefKeys::modeKeys(modeValues);
    if (keys && prefs().getInt(K::GameStatus) == 0) {
        // The cleared count rises on every first win; the block only while a vehicle is left.
        LevelProgress::Step step = LevelProgress::recordWin(prefs(), *keys, !isBuyAllVehicles);
        if (step.barHidden) show(bgBar, false);
        // A negative fill tells the filler to use the stored counter. After the eighth win that
        // counter is already back at 0, so 1.0 is passed instead; otherwise the bar would drop to
        // empty just when it is complete.
        if (step.block >= 0) ProgressionFiller(step.flagWritten ? 1.0f : -1.0f);
        // The delay lets the one-second fill finish before the panel covers it. unLockBus is not
        // chosen yet at this point; the loop below sets it before the timer runs out.
        if (step.flagWritten)
            rt().scheduler.invoke(this, "RewardMegaPanel", 2.0f, [this] { RewardMegaPanel(); });
    }

    for (int b = 0; b <= kLastVehicle; ++b) {
        Object* model = b < static_cast<int>(tryCars.size()) ? tryCars[b] : nullptr;
        Object* frame =
            b < static_cast<int>(panelBusRenderer.size()) ? panelBusRenderer[b] : nullptr;
        show(model, true);
        show(frame, true);
        if (prefs().getInt(K::vehicleOwnedKey(b)) != 1) {
            unLockBus = b;
            break;
        }
        show(model, false);
        show(frame, false);
        // Reached only when every vehicle from 0 to 10 is owned: there is nothing left to offer,
        // and unLockBus keeps its value.
        if (b == kLastVehicle) {
            show(bgBar, false);
            show(tryButton, false);
        }
    }

    // A fail records nothing, so the bar shows the counter as it stands.
    if (prefs().getInt(K::GameStatus) == 1) ProgressionFiller();
}

// Takes a fill from 0 to 1; a negative value means the stored counter as a share of eight, so a
// counter of 3 fills the bar to 0.375. A mode without keys has no counter and leaves the bar
// alone.
void Win_Lose_Canvas::ProgressionFiller(float fill) {
    const PrefKeys::ModeKeys* keys = PrefKeys::modeKeys(modeValues);
    if (!keys || !filler) return;
    float target = fill >= 0.0f ? fill : LevelProgress::barFill(prefs(), *keys);
    // The earlier tween is stopped first, so that two of them do not pull the same bar toward
    // different targets.
    rt().tweens.cancel(this, "filler");
    TweenSpec spec;
    spec.duration = 1.0f;
    rt().tweens.fillTo(this, "filler", filler, target, spec);
}

// Gives the vehicle as the panel appears and not when it is claimed, so it is kept whichever
// button closes the panel. It is also selected at once.
void Win_Lose_Canvas::RewardMegaPanel() {
    if (auto* rv = ads()) {
        rv->Hide_LoadingScreen_SquareBanner_Ad();
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
    show(megaRewardPanel, true);
    prefs().setInt(K::vehicleOwnedKey(unLockBus), 1);
    prefs().setInt(K::SelectedVehicleIndex, unLockBus);
}

void Win_Lose_Canvas::ModeExpertUnlock() {
    if (auto* rv = ads()) {
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
    show(expertModeUnlockPanel, true);
}

// Fills the screen as for a win without recording progress or paying. It does write to the real
// preferences: the earning, the ownership of vehicle 0 and the status 0 remain after the screen
// closes.
void Win_Lose_Canvas::runTestSwitch() {
    show(winBG, true);
    show(loseBG, false);
    const PrefKeys::ModeKeys* keys = PrefKeys::modeKeys(modeValues);
    currentMissionID = keys ? static_cast<int>(prefs().getFloat(keys->levelIndex)) : 0;
    auto label = [](Object* o) { return o ? o->getInChildren<Text>(true) : nullptr; };
    int idx = currentMissionID;
    // Index 7 shows "Lvl 7" and "Lvl 8". Index 0 has no level before it and 29 none after it, so
    // one label is hidden there; beyond that range both stay as they are.
    if (idx >= 1 && idx <= 28) {
        show(currentLevel, true);
        setText(label(currentLevel), "Lvl " + std::to_string(idx));
        show(nextLevel, true);
        setText(label(nextLevel), "Lvl " + std::to_string(idx + 1));
    } else if (idx == 0) {
        show(currentLevel, false);
        show(nextLevel, true);
        setText(label(nextLevel), "Lvl 1");
    } else if (idx == 29) {
        show(currentLevel, true);
        setText(label(currentLevel), "Lvl 29");
        show(nextLevel, false);
    }
    if (Object* first = childOf(levelInfoBg, 0))
        if (auto* img = first->get<Image>()) {
            TweenSpec spec;
            spec.duration = 0.75f;
            rt().tweens.fillTo(this, "levelInfo", img, 1.0f, spec);
        }
    float earning = static_cast<float>(levelEarningFor(true));
    prefs().setFloat(K::LevelEarning, earning);
    prefs().setInt(K::vehicleOwnedKey(0), 1);
    prefs().setInt(K::GameStatus, 0);
    setText(missionEarningText, floatText(earning));
    setText(doubleRewardText, intText(2.0f * earning));
}

// --- Payouts and counters --------------------------------------------------------------------

void Win_Lose_Canvas::pay() {
    // The stored earning is not reset by paying, so each call adds the full amount: with 500
    // stored, two calls ask for 1000 in all. It is up to the callers how often that happens.
    Wallet::add(prefs().getFloat(K::LevelEarning));
}

// Shows the balance at once. countUp writes the same text, so a count still running replaces it on
// the next frame.
void Win_Lose_Canvas::showBalanceTopRight() {
    setText(TotalEarningTopRightText, floatText(balance()));
}

void Win_Lose_Canvas::noThanxLosePanel() {
    // Paid before the balance is read, so that the shop text already includes this level.
    pay();
    setText(shopEarning, floatText(balance()));
    show(coinsBurstFX, true);
}

void Win_Lose_Canvas::CollectEarning() {
    pay();
    click();
    show(coinsBurstFX, true);
    setInteractable(watchAdButton, false);
}

void Win_Lose_Canvas::NoThankxComplete() {
    // The payout comes before both balance texts; Meow then brings up the end menu.
    pay();
    setText(totalEarnText, floatText(balance()));
    showBalanceTopRight();
    show(victoryLosePanel, false);
    show(starsFX, false);
    Meow();
}

void Win_Lose_Canvas::continueEarningPanel() {
    // Has to be read before pay(). Read afterwards it would equal the new balance, and countUp
    // would then start from 0 instead of the old balance.
    countFrom_ = balance();
    pay();
    show(coinsBurstFX, true);
    setInteractable(watchAdButton, false);
    if (shopMoreMainContinue) {
        std::vector<Button*> buttons;
        shopMoreMainContinue->getAllInChildren<Button>(buttons, true);
        for (Button* b : buttons) b->interactable = false;
    }
    rt().routines.stop(this, "coinCounter");
    // Runs at three quarters of the set speed: 2000 gives 1500 coins per second, so 500 coins take
    // about a third of a second.
    rt().routines.start(this, "coinCounter",
                        countUp(countFrom_, static_cast<float>(coinTickingSpeed) * 0.75f, true));
}

// The caller sets countFrom_ and pays first; the balance to count up to is read only when the
// delay is over.
void Win_Lose_Canvas::burstCounter() {
    rt().scheduler.invoke(this, "waitCoinBurst", 0.5f, [this] { waitCoinBurst(); });
}

void Win_Lose_Canvas::waitCoinBurst() {
    // A count still running is stopped first, or two of them would write the same text in turn.
    rt().routines.stop(this, "coinCounter");
    rt().routines.start(this, "coinCounter", countUp(countFrom_, kBurstSpeed, false));
}

// Counts the top-right balance up from the balance before the payout to the balance read when the
// count starts, one step per frame, so that the player sees what the level added.
Routine Win_Lose_Canvas::countUp(float from, float perSecond, bool slow) {
    // Read once, so a payout made while the count is running is not part of it.
    float end = balance();
    // If the balance did not rise, as with an earning of 0, the count starts from 0 rather than
    // showing no movement.
    float value = from < end ? from : 0.0f;
    while (true) {
        // The step depends on the frame's length: at 1500 per second a frame of 0.02 s adds 30
        // coins.
        value += rt().clock.deltaTime * perSecond;
        // A long frame cannot show more than the balance. With a negative balance the lower limit
        // gives 0, which is past the end and stops the count at once.
        if (value > end) value = end;
        if (value < 0.0f) value = 0.0f;
        setText(TotalEarningTopRightText, std::to_string(roundHalfEven(value)));
        // Tested after the text is written, so the final balance is shown before the routine ends.
        if (value >= end) break;
        co_await NextFrame{};
    }
    // Only the count from continueEarningPanel clears the effect away. The one started by goNext
    // must leave the burst active, because the next press reads it as the sign that the earning
    // has been paid.
    if (slow) {
        show(coinsBurstFX, false);
        show(victoryLosePanel, false);
    }
}

// --- End menu ----------------------------------------------------------------------------------

void Win_Lose_Canvas::Meow() {
    show(restartMainNext, true);
    if (Object* next = childOf(restartMainNext, 0)) {
        // After a fail the first entry of the menu is made unpressable; with any other status it
        // is shown.
        if (prefs().getInt(K::GameStatus) == 1)
            setInteractable(next, false);
        else
            show(next, true);
    }
    show(victoryLosePanel, false);
    show(car, true);
    rt().scheduler.invoke(this, "rotate", 0.35f, [this] { rotate(); });
}

void Win_Lose_Canvas::rotate() {
    show(restartMainNext, true);
}

void Win_Lose_Canvas::DoubleCashAd() {
    click();
    askVideo("MissionComplete2xReward_Rewarded_Ad",
             &RemoteValues::MissionComplete2xReward_Rewarded_Ad,
             &Win_Lose_Canvas::afterDoubleCashVideoCompleted);
}

void Win_Lose_Canvas::afterDoubleCashVideoCompleted() {
    // The callback runs once for each request, but the offer may be requested more than once. This
    // flag limits the payout to one for the whole screen.
    if (doubleCashPaid_) return;
    doubleCashPaid_ = true;
    // Adds twice the stored earning in one sum: with 500 stored, 1000.
    Wallet::add(2.0f * prefs().getFloat(K::LevelEarning));
    if (watchAdButton) show(watchAdButton->object(), false);
    show(noThanksLevelComplete, false);
    show(totalEarnDialouge, true);
    setText(totalEarnText, floatText(balance()));
    show(coinsBurstFX, true);
    show(homeNextContinueParent, true);
    showBalanceTopRight();
}

// --- Exits ---------------------------------------------------------------------------------------

void Win_Lose_Canvas::leaveReset() {
    rt().audio.setMasterVolume(1.0f);
    rt().clock.timeScale = 1.0f;
}

void Win_Lose_Canvas::hideVehicleDisplay() {
    // Hides all models at once through the parent of the first, which relies on their sharing that
    // parent.
    if (!tryCars.empty() && tryCars[0]) show(tryCars[0]->parent(), false);
}

void Win_Lose_Canvas::loadThroughPanel(const std::string& scene) {
    show(loadingPanel, true);
    if (auto* lp = LoadingPanel::instance()) {
        lp->LoadScene(scene);
    } else {
        // Without the overlay the player would be left on this screen for good.
        spdlog::warn("[results] no LoadingPanel in the scene; loading \"{}\" directly", scene);
        rt().loadScene(scene);
    }
}

void Win_Lose_Canvas::NextBtnFun() {
    goNext(false);
}

// Ends in one of three ways. While PlayOneLoop is 0, the press sets it and leads to the main menu.
// If the coin burst is active, the player moves on to the next level. Otherwise the earning is
// paid and counted, and the move waits for another press or, with leaveAfterCount, for a timer.
void Win_Lose_Canvas::goNext(bool leaveAfterCount) {
    click();
    if (prefs().getInt(K::PlayOneLoop) == 0) {
        if (auto* rv = ads()) {
            rv->GameOverNextToGarage_Interstitial_Ad();
            rv->Show_LoadingScreen_SquareBanner_Ad();
            rv->Hide_GameComplete_Banner_Ad();
            rv->Hide_GameFail_Banner_Ad();
        }
        prefs().setInt(K::PlayOneLoop, 1);
        show(starsFX, false);
        loadThroughPanel("MainMenu");
        return;
    }
    // An active burst means a payout has been made: the methods that pay and stay on the screen
    // with the burst switch it on themselves. This press therefore does not pay again.
    if (coinsBurstFX && coinsBurstFX->activeSelf()) {
        showBalanceTopRight();
        waitForNextBTnClick();
        return;
    }
    // The earning is paid now and counted into the balance with the stars up; the player moves
    // on with the next press, unless the press came from an offer that drives on by itself.
    show(coinsBurstFX, true);
    show(starsFX, true);
    show(levelEarnedText ? levelEarnedText->object() : nullptr, true);
    // The old balance is kept for the count, so this line has to stay ahead of pay().
    countFrom_ = balance();
    pay();
    burstCounter();
    // The count begins after 0.5 s, which leaves it one second, enough for 3750 coins at
    // kBurstSpeed.
    if (leaveAfterCount)
        rt().scheduler.invoke(this, "waitForNextBTnClick", 1.5f, [this] { waitForNextBTnClick(); });
}

void Win_Lose_Canvas::waitForNextBTnClick() {
    // A second press of next while the first is still counting would otherwise move the level
    // index on twice and skip a level.
    if (advanced_) return;
    advanced_ = true;
    // The player may press before the timer set by goNext runs out; the timer then has nothing
    // left to do.
    rt().scheduler.cancel(this, "waitForNextBTnClick");
    leaveReset();
    // Kept before the reset further down, since the log needs to know how the run ended.
    int status = prefs().getInt(K::GameStatus);
    if (auto* rv = ads()) {
        if (status == 0) rv->LogGameCompleteNext();
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
    // OnDrive and LetsDrive set this to 1 to leave out the interstitial. It is cleared on use, so
    // that the following exit asks for one again.
    if (prefs().getInt(K::AdDeciderIInON) != 0)
        prefs().setInt(K::AdDeciderIInON, 0);
    else if (auto* rv = ads())
        rv->GameOverNext_Interstitial_Ad();
    prefs().setInt(K::GameStatus, 0);
    // Index 4 becomes 5, and 24 becomes 25, which OpenLoading takes as a finished mode.
    if (const auto* keys = PrefKeys::modeKeys(modeValues))
        level = LevelProgress::advance(prefs(), *keys);
    rt().scheduler.invoke(this, "OpenLoading", 1.0f, [this] { OpenLoading(); });
}

void Win_Lose_Canvas::OpenLoading() {
    hideVehicleDisplay();
    const auto* keys = PrefKeys::modeKeys(modeValues);
    // Tested before the keys, because a mode without keys returns on the next line with nothing
    // loaded.
    if (modeValues == kSelfCreativeModeNumber) return loadThroughPanel(kSelfCreativeScene);
    if (!keys) return;
    // Read from the preferences, where the step to the next level has already been stored. At 25
    // no level is left, and the way leads to the menu.
    if (prefs().getFloat(keys->levelIndex) < 25.0f)
        loadParkingLevel();
    else
        loadThroughPanel("MainMenu");
}

void Win_Lose_Canvas::loadParkingLevel() {
    // Read again here, so that the method also works when it is called without a step before it.
    if (const auto* keys = PrefKeys::modeKeys(modeValues))
        level = static_cast<int>(prefs().getFloat(keys->levelIndex));
    show(starsFX, false);
    // The self-made level has no level index: playing on means building one again.
    if (modeValues == kSelfCreativeModeNumber) return loadThroughPanel(kSelfCreativeScene);
    // Modes without their own levels use the column of the Average and Expert modes.
    int mode = PrefKeys::modeKeys(modeValues) ? modeValues : 1;
    std::string scene = sceneForLevel(mode, level);
    // An empty name means there is no scene for this pair. The load is dropped and the player
    // stays on this screen.
    if (scene.empty()) {
        spdlog::warn("[results] no level scene for mode {} index {}", modeValues, level);
        return;
    }
    loadThroughPanel(scene);
}

// Pays and then loads the level at the stored index. A win does not move that index, so restarting
// after a win plays the same level again.
void Win_Lose_Canvas::OnRestart() {
    rt().clock.timeScale = 1.0f;
    pay();
    int status = prefs().getInt(K::GameStatus);
    if (auto* rv = ads()) {
        if (status != 0)
            rv->LogGameFailedRestart();
        else
            rv->LogGameCompleteRestart();
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
    // Emptied so that after a restart the field names a placement only if this restart chose one.
    lastAdRequest.clear();
    if (prefs().getInt(K::AdDeciderIInON) != 0) {
        prefs().setInt(K::AdDeciderIInON, 0);
    } else {
        // A forced video: nothing is granted.
        lastAdRequest =
            status == 1 ? "GameFailedRestart_Rewarded_Ad" : "GameCompleteRestart_Rewarded_Ad";
        // Unlike askVideo, this does not check first whether the device is online.
        if (auto* rv = ads()) {
            if (status == 1)
                rv->GameFailedRestart_Rewarded_Ad([] {});
            else
                rv->GameCompleteRestart_Rewarded_Ad([] {});
        }
    }
    // Reset only now, because the log and the choice of video above depend on how the run ended.
    prefs().setInt(K::GameStatus, 0);
    rt().audio.setMasterVolume(1.0f);
    hideVehicleDisplay();
    show(starsFX, false);
    if (const auto* keys = PrefKeys::modeKeys(modeValues))
        level = static_cast<int>(prefs().getFloat(keys->levelIndex));
    click();
    loadParkingLevel();
}

// Pays and resets sound and time, but loads no scene itself.
void Win_Lose_Canvas::victoryPanelRestart() {
    show(starsFX, false);
    leaveReset();
    pay();
}

void Win_Lose_Canvas::maninMenu() {
    // Counts as the trip to the menu that goNext makes while this is 0, so the next button does
    // not make it again.
    prefs().setInt(K::PlayOneLoop, 1);
    pay();
    showBalanceTopRight();
    // Kept before the reset below, so that the log can tell a win from a fail.
    int status = prefs().getInt(K::GameStatus);
    if (auto* rv = ads()) {
        if (status == 0) rv->LogGameCompleteHome();
        if (status == 1) rv->LogGameFailedHome();
        rv->GameOverHome_Interstitial_Ad();
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
    prefs().setInt(K::GameStatus, 0);
    leaveReset();
    show(starsFX, false);
    hideVehicleDisplay();
    click();
    loadThroughPanel("MainMenu");
}

void Win_Lose_Canvas::maninMenuForNoThanks() {
    pay();
    pay();
    showBalanceTopRight();
    prefs().setInt(K::GameStatus, 0);
    leaveReset();
    show(starsFX, false);
    hideVehicleDisplay();
    click();
    // NoThanksMegaReward sets this to 1 to have the exit lead to the garage. It is put back to 0
    // on use, so a later exit leads to the menu again.
    int mega = prefs().getInt(K::MegaReward);
    if (mega == 1) {
        prefs().setInt(K::MegaReward, 0);
        loadThroughPanel(kGarageScene);
    } else if (mega == 0) {
        loadThroughPanel("MainMenu");
    }
}

// --- Offers --------------------------------------------------------------------------------------

void Win_Lose_Canvas::askVideo(const char* placement,
                               void (RemoteValues::*show)(std::function<void()>),
                               void (Win_Lose_Canvas::*reward)()) {
    // Offline nothing is requested, and lastAdRequest keeps the earlier name.
    if (!online()) return;
    lastAdRequest = placement;
    // Here show is the parameter, a pointer to the ad method, and hides the helper of the same
    // name that switches objects on and off.
    if (auto* rv = ads()) (rv->*show)(rewardOnce(this, reward));
}

void Win_Lose_Canvas::skipLevel() {
    askVideo("SkipMissionGameFailed_Rewarded_Ad", &RemoteValues::SkipMissionGameFailed_Rewarded_Ad,
             &Win_Lose_Canvas::skipAfterSuccessful);
}

void Win_Lose_Canvas::skipAfterSuccessful() {
    // A second video could be requested before the first one's reward arrives; without the flag
    // both would move the level index and a level would be lost.
    if (skipGranted_) return;
    skipGranted_ = true;
    leaveReset();
    // The screen is about to be left, so the other ways out are closed before the next level is
    // loaded.
    setInteractable(homeBtn, false);
    setInteractable(restartBtn, false);
    setInteractable(skipLevelButton, false);
    setInteractable(watchAdButton, false);
    showBalanceTopRight();
    prefs().setInt(K::GameStatus, 0);
    const auto* keys = PrefKeys::modeKeys(modeValues);
    if (keys) {
        LevelProgress::recordSkip(prefs(), *keys);
        // Read after recordSkip, which moves the index: skipping index 4 gives 5 here.
        level = LevelProgress::levelIndex(prefs(), *keys);
    }
    int shown = prefs().getInt(K::SelectedVehicleIndex);
    if (shown >= 0 && shown < static_cast<int>(tryCars.size())) show(tryCars[shown], false);
    // A mode without keys has no index to move, so no level is loaded for it.
    if (keys) loadParkingLevel();
}

void Win_Lose_Canvas::WatchAdToRandomBusTry() {
    askVideo("TryCarVideo_Rewarded_Ad", &RemoteValues::TryCarVideo_Rewarded_Ad,
             &Win_Lose_Canvas::BusTryRandom);
}

// The video's reward is only the opening of this panel; no vehicle is chosen or stored here.
void Win_Lose_Canvas::BusTryRandom() {
    show(randomPanel, true);
    if (auto* rv = ads()) {
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
}

void Win_Lose_Canvas::OnDrive() {
    int status = prefs().getInt(K::GameStatus);
    if (status == 1) {
        // Has to be written before the call, because OnRestart reads it to decide whether to ask
        // for a video.
        prefs().setInt(K::AdDeciderIInON, 1);
        OnRestart();
    } else if (status == 0) {
        prefs().setInt(K::AdDeciderIInON, 1);
        // The timer moves the player on after the count, so no second press of next is needed.
        goNext(true);
    }
}

void Win_Lose_Canvas::LetsDrive() {
    // The present choice is saved before the next line replaces it with the vehicle for the test
    // drive; in the other order it would be lost.
    prefs().setInt(K::LastStoredVehicle, prefs().getInt(K::SelectedVehicleIndex));
    prefs().setInt(K::SelectedVehicleIndex, selectedCarNo);
    goNext(true);
    prefs().setInt(K::VehicleToBuy, 1);
    prefs().setInt(K::AdDeciderIInON, 1);
}

void Win_Lose_Canvas::CounterCar() {
    // Once the vehicle is won the counter has nothing left to count.
    if (AdCounter >= AdTimes) return;
    // Worked out before the counter rises, hence the minus one: with AdTimes at 3 the three calls
    // show 2, 1 and 0.
    setText(watchAdForCarTxt, std::to_string(AdTimes - AdCounter - 1) + " TIME'S AD");
    ++AdCounter;
    // The last video closes the offer: the panel's button is switched off and two children of its
    // second child change places.
    if (AdCounter == AdTimes) {
        if (carTryPanel) setInteractable(carTryPanel, false);
        Object* second = childOf(carTryPanel, 1);
        show(childOf(second, 1), false);
        show(childOf(second, 2), true);
        // The vehicle that becomes owned is whichever one is selected when the last video is
        // counted.
        prefs().setInt(K::vehicleOwnedKey(prefs().getInt(K::SelectedVehicleIndex)), 1);
        prefs().setInt(K::ThreeTimeAdBuy, 1);
    }
}

void Win_Lose_Canvas::CallToGetCar() {
    setInteractable(carTryPanel, false);
    Object* first = childOf(carTryPanel, 0);
    show(childOf(first, 0), false);
    show(childOf(first, 1), true);
}

void Win_Lose_Canvas::NoThanksMegaReward() {
    show(megaRewardPanel, false);
    rt().clock.timeScale = 1.0f;
    if (auto* rv = ads()) {
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
    // Written before maninMenuForNoThanks, which reads it to choose the garage over the menu.
    prefs().setInt(K::MegaReward, 1);
    show(loadingPanel, true);
    maninMenuForNoThanks();
}

// RewardMegaPanel has already given the vehicle when it shows the panel; the video's reward is the
// payout and exit in NoThanksMegaRewardCalim.
void Win_Lose_Canvas::OnClaimNow() {
    askVideo("Show_Rewarded_Video", &RemoteValues::Show_Rewarded_Video,
             &Win_Lose_Canvas::NoThanksMegaRewardCalim);
}

// Leaves MegaReward alone, unlike the decline, so with that flag at 0 the exit leads to the main
// menu. claimGranted_ keeps a second reward from running the payout and the exit again.
void Win_Lose_Canvas::NoThanksMegaRewardCalim() {
    if (claimGranted_) return;
    claimGranted_ = true;
    show(megaRewardPanel, false);
    rt().clock.timeScale = 1.0f;
    if (auto* rv = ads()) {
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->Hide_GameComplete_Banner_Ad();
        rv->Hide_GameFail_Banner_Ad();
    }
    show(loadingPanel, true);
    maninMenuForNoThanks();
}

void Win_Lose_Canvas::Emty() {}

// --- Inspection ----------------------------------------------------------------------------------

void Win_Lose_Canvas::describe(Describe& d) {
    // The names are plain strings and do not follow a rename of the member, so both have to be
    // changed together.
    d.field("isInTestMode", isInTestMode);
    d.field("coinTickingSpeed", coinTickingSpeed);
    d.field("winBG", winBG);
    d.field("loseBG", loseBG);
    d.field("victoryLosePanel", victoryLosePanel);
    d.field("missionEarningText", missionEarningText);
    d.field("totalEarnText", totalEarnText);
    d.field("doubleRewardText", doubleRewardText);
    d.field("TotalEarningTopRightText", TotalEarningTopRightText);
    d.field("shopEarning", shopEarning);
    d.field("levelEarnedText", levelEarnedText);
    d.field("resultRows", resultRows);
    d.field("coinsBurstFX", coinsBurstFX);
    d.field("starsFX", starsFX);
    d.field("watchAdButton", watchAdButton);
    d.field("shopMoreMainContinue", shopMoreMainContinue);
    d.field("nextButton", nextButton);
    d.field("homeNextContinueParent", homeNextContinueParent);
    d.field("noThanksLevelComplete", noThanksLevelComplete);
    d.field("noThanksLevelFail", noThanksLevelFail);
    d.field("tryCars", tryCars);
    d.field("panelBusRenderer", panelBusRenderer);
    d.field("filler", filler);
    d.field("bgBar", bgBar);
    d.field("tryButton", tryButton);
    d.field("megaRewardPanel", megaRewardPanel);
    d.field("expertModeUnlockPanel", expertModeUnlockPanel);
    d.field("currentLevel", currentLevel);
    d.field("nextLevel", nextLevel);
    d.field("levelInfoBg", levelInfoBg);
    d.field("restartMainNext", restartMainNext);
    d.field("car", car);
    d.field("totalEarnDialouge", totalEarnDialouge);
    d.field("homeBtn", homeBtn);
    d.field("restartBtn", restartBtn);
    d.field("skipLevelButton", skipLevelButton);
    d.field("carTryPanel", carTryPanel);
    d.field("watchAdForCarTxt", watchAdForCarTxt);
    d.field("AdTimes", AdTimes);
    d.field("AdCounter", AdCounter);
    d.field("selectedCarNo", selectedCarNo);
    d.field("randomPanel", randomPanel);
    d.field("loadingPanel", loadingPanel);
    d.field("modeValues", modeValues);
    d.field("currentMissionID", currentMissionID);
    d.field("unLockBus", unLockBus);
    d.field("isBuyAllVehicles", isBuyAllVehicles);
    d.field("TotalEarningInLevel", TotalEarningInLevel);
    d.field("level", level);
    d.field("lastAdRequest", lastAdRequest);

    // The operations call the methods directly, including those that otherwise wait for a timer or
    // a video, so they take effect without either. They capture this and must not outlive the
    // component.
    d.op("setValues", [this] { setValues(); });
    d.op("RewardMegaPanel", [this] { RewardMegaPanel(); });
    d.op("ModeExpertUnlock", [this] { ModeExpertUnlock(); });
    d.op("noThanxLosePanel", [this] { noThanxLosePanel(); });
    d.op("CollectEarning", [this] { CollectEarning(); });
    d.op("NoThankxComplete", [this] { NoThankxComplete(); });
    d.op("continueEarningPanel", [this] { continueEarningPanel(); });
    d.op("burstCounter", [this] { burstCounter(); });
    d.op("waitCoinBurst", [this] { waitCoinBurst(); });
    d.op("Meow", [this] { Meow(); });
    d.op("rotate", [this] { rotate(); });
    d.op("DoubleCashAd", [this] { DoubleCashAd(); });
    d.op("afterDoubleCashVideoCompleted", [this] { afterDoubleCashVideoCompleted(); });
    d.op("NextBtnFun", [this] { NextBtnFun(); });
    d.op("waitForNextBTnClick", [this] { waitForNextBTnClick(); });
    d.op("OpenLoading", [this] { OpenLoading(); });
    d.op("loadParkingLevel", [this] { loadParkingLevel(); });
    d.op("OnRestart", [this] { OnRestart(); });
    d.op("victoryPanelRestart", [this] { victoryPanelRestart(); });
    d.op("maninMenu", [this] { maninMenu(); });
    d.op("maninMenuForNoThanks", [this] { maninMenuForNoThanks(); });
    d.op("skipLevel", [this] { skipLevel(); });
    d.op("skipAfterSuccessful", [this] { skipAfterSuccessful(); });
    d.op("WatchAdToRandomBusTry", [this] { WatchAdToRandomBusTry(); });
    d.op("BusTryRandom", [this] { BusTryRandom(); });
    d.op("OnDrive", [this] { OnDrive(); });
    d.op("LetsDrive", [this] { LetsDrive(); });
    d.op("CounterCar", [this] { CounterCar(); });
    d.op("CallToGetCar", [this] { CallToGetCar(); });
    d.op("NoThanksMegaReward", [this] { NoThanksMegaReward(); });
    d.op("OnClaimNow", [this] { OnClaimNow(); });
    d.op("NoThanksMegaRewardCalim", [this] { NoThanksMegaRewardCalim(); });
    d.op("Emty", [this] { Emty(); });
}
