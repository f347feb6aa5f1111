// The result screen's controllers on a bare runtime: payouts, counters, reward callbacks, the
// car-unlock bar and the coin burst.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Animator.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/results/CarUnlockWork.hpp"
#include "game/results/CoinAnim.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/results/Win_Lose_Canvas.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

namespace {

// Tests write the outcome and level into prefs first, then call open() and step at least one
// frame, because the screen takes its state from prefs. The pointers stay null until open() has
// run.
struct ResultScreen : ::testing::Test {
    Runtime rt;
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    Win_Lose_Canvas* w = nullptr;
    Text* topRight = nullptr;

    void SetUp() override {
        rt.setPrefs(prefs.get());
        // This static flag would otherwise carry over from a test that announced a vehicle.
        CarUnlockWork::IsUnlocked = false;
    }

    Object* ui(const std::string& name, Object* parent, bool active = true) {
        Object* o = rt.createUi(name, parent);
        o->setActive(active);
        return o;
    }

    // A screen with the parts the tests look at, opened on the stored outcome.
    void open() {
        Runtime::BuildScope scope(rt);
        Object* root = ui("Win_Lose_Canvas", nullptr);
        w = root->add<Win_Lose_Canvas>();
        // Row i starts with 200 + 50 * i, the earning of level index i in mode 0: index 4 gives
        // 400, index 5 gives 450 and index 24 gives 1400. The 25 rows make 24 the last valid
        // index.
        for (int i = 0; i < 25; ++i)
            w->gameEarning.push_back({200 + 50 * i, 150 + 40 * i, 50 + 10 * i});
        topRight = ui("TotalEarningTopRightText", root)->add<Text>();
        w->TotalEarningTopRightText = topRight;
        w->coinsBurstFX = ui("coinsBurstFX", root, false);
        w->victoryLosePanel = ui("victoryLosePanel", root);
        w->loadingPanel = ui("loadingPanel", root, false);
        Object* group = ui("tryCarsGroup", root);
        for (int i = 0; i <= 10; ++i)
            w->tryCars.push_back(ui("tryCars" + std::to_string(i), group, false));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    // Reads the stored amount rather than the text, which lags behind while the counter is
    // running.
    float balance() const { return prefs->getFloat(K::TotalEarning); }
};

}  // namespace

TEST_F(ResultScreen, AVideoRewardDeliveredTwicePaysOnce) {
    prefs->setInt(K::GameStatus, 0);
    prefs->setFloat(K::selectedLevel0, 0.0f);  // earning 200
    prefs->setInt(K::PlayOneLoop, 1);
    open();
    frames(1);
    // Taken after the first frame, so that whatever opening does to the balance stays out of the
    // comparison. The video then adds twice the earning, 2 * 200 = 400.
    float before = balance();
    auto reward = rewardOnce(w, &Win_Lose_Canvas::afterDoubleCashVideoCompleted);
    reward();
    reward();
    EXPECT_FLOAT_EQ(balance(), before + 400.0f);
    // Two requests, two deliveries each: the offer was gone after the first video.
    auto again = rewardOnce(w, &Win_Lose_Canvas::afterDoubleCashVideoCompleted);
    // A fresh wrapper would let one call through, and the direct call below has no wrapper at all.
    // The balance must still hold, so the screen itself has to remember that the offer is used up.
    again();
    w->afterDoubleCashVideoCompleted();
    EXPECT_FLOAT_EQ(balance(), before + 400.0f);
}

TEST_F(ResultScreen, ARewardArrivingAfterTheScreenIsGoneDoesNothing) {
    prefs->setInt(K::GameStatus, 1);
    prefs->setFloat(K::selectedLevel0, 3.0f);
    open();
    frames(1);
    // The callback outlives the component it was made for. Calling it after the destruction must
    // neither crash nor skip the level, which would move selectedLevel0 on from 3.
    auto reward = rewardOnce(w, &Win_Lose_Canvas::skipAfterSuccessful);
    rt.destroy(w->object());
    frames(1);
    reward();
    EXPECT_FLOAT_EQ(prefs->getFloat(K::selectedLevel0), 3.0f);
}

TEST_F(ResultScreen, TheSkipRewardCountsOnce) {
    prefs->setInt(K::Mode, 0);
    prefs->setInt(K::GameStatus, 1);
    prefs->setFloat(K::selectedLevel0, 8.0f);
    prefs->setFloat(K::LevelModeCleared, 8.0f);
    // With 7 stored, one more counted level completes the set: the counter returns to 0 and BuyOne
    // becomes 1. Both level values must go from 8 to 9, and no further, although the reward
    // arrives three times.
    prefs->setInt(K::SaveLevelNumberBeginner, 7);
    open();
    frames(1);
    auto reward = rewardOnce(w, &Win_Lose_Canvas::skipAfterSuccessful);
    reward();
    reward();
    // Called without the wrapper, so the screen's own guard is tested too.
    w->skipAfterSuccessful();
    EXPECT_FLOAT_EQ(prefs->getFloat(K::LevelModeCleared), 9.0f);
    EXPECT_EQ(prefs->getInt(K::BuyOne), 1);
    EXPECT_EQ(prefs->getInt(K::SaveLevelNumberBeginner), 0);
    EXPECT_FLOAT_EQ(prefs->getFloat(K::selectedLevel0), 9.0f);
}

TEST_F(ResultScreen, BurstCounterReachesTheBalanceInAboutASecond) {
    prefs->setInt(K::GameStatus, 2);  // an outcome that pays nothing at opening
    prefs->setFloat(K::TotalEarning, 3750.0f);
    open();
    frames(1);
    w->burstCounter();
    frames(29);  // the 0.5 s wait, give or take a frame
    EXPECT_EQ(topRight->text, "3750") << "the balance stays up until the count starts";
    frames(1);
    ASSERT_NE(topRight->text, "3750");
    int shown = std::stoi(topRight->text);
    // At 3750 coins per second a frame adds 62.5, so the first visible value is about 62. The
    // bound of 130 leaves room for two frames' worth, 125, but not for a jump straight to the end.
    EXPECT_LE(shown, 130);
    int last = shown, frame = 1;
    // The limit of 200 frames ends the loop if the counter gets stuck, so the frame check below
    // fails instead of the test hanging.
    while (topRight->text != "3750" && frame < 200) {
        frames(1);
        ++frame;
        int v = std::stoi(topRight->text);
        EXPECT_GE(v, last) << "the count never goes back";
        last = v;
    }
    EXPECT_NEAR(frame, 60, 2) << "3750 coins at 3750 per second";
    EXPECT_FLOAT_EQ(balance(), 3750.0f) << "counting pays nothing";
}

TEST_F(ResultScreen, SlowCounterRunsAtThreeQuartersOfTheTickingSpeedAndClosesThePanel) {
    prefs->setInt(K::GameStatus, 2);
    prefs->setFloat(K::TotalEarning, 1300.0f);
    prefs->setFloat(K::LevelEarning, 200.0f);
    open();
    w->coinTickingSpeed = 2000;  // 1500 coins per second
    frames(1);
    // The payout is stored at once, 1300 + 200 = 1500, while the text climbs to it over the
    // following frames.
    w->continueEarningPanel();
    EXPECT_FLOAT_EQ(balance(), 1500.0f);
    EXPECT_TRUE(w->coinsBurstFX->activeSelf());
    // From the balance before the payout: 200 coins at 1500 a second take 8 frames.
    frames(6);
    // Six frames at 25 coins each bring the text to about 1450, so the count is still running and
    // the panel has to stay open.
    EXPECT_TRUE(w->victoryLosePanel->activeSelf());
    EXPECT_GT(std::stoi(topRight->text), 1300);
    // This makes nine frames, one more than the eight needed, after which the panel and the burst
    // are both hidden.
    frames(3);
    EXPECT_EQ(topRight->text, "1500");
    EXPECT_FALSE(w->victoryLosePanel->activeSelf());
    EXPECT_FALSE(w->coinsBurstFX->activeSelf());
}

TEST_F(ResultScreen, NextPressedAgainWhileCountingMovesTheLevelOnOnce) {
    prefs->setInt(K::Mode, 0);
    prefs->setInt(K::GameStatus, 0);
    prefs->setInt(K::PlayOneLoop, 1);
    prefs->setFloat(K::selectedLevel0, 4.0f);
    prefs->setFloat(K::LevelModeCleared, 9.0f);
    open();
    frames(1);
    w->NextBtnFun();  // pays 400, counts, then moves on after 1.5 s
    EXPECT_FLOAT_EQ(balance(), 400.0f);
    w->NextBtnFun();  // the burst is showing: no payout, moves on now
    // 100 frames are about 1.67 s, past the 1.5 s delay of the first press. If that delayed move
    // still ran after the second press had moved on, the level would end at 6 instead of 5.
    frames(100);
    EXPECT_FLOAT_EQ(balance(), 400.0f);
    EXPECT_FLOAT_EQ(prefs->getFloat(K::selectedLevel0), 5.0f);
}

TEST_F(ResultScreen, AFinishedModeEarnsNothingInsteadOfReadingPastTheTable) {
    prefs->setInt(K::Mode, 1);
    prefs->setInt(K::GameStatus, 0);
    // The table ends at index 24, so 25 is the first index without a row. Mode 1 keeps its level
    // under selectedLevel, while the mode 0 tests use selectedLevel0.
    prefs->setFloat(K::selectedLevel, 25.0f);
    // A leftover amount that opening must replace with 0; without it the check could pass although
    // nothing was written.
    prefs->setFloat(K::LevelEarning, 999.0f);
    open();
    frames(1);
    EXPECT_FLOAT_EQ(prefs->getFloat(K::LevelEarning), 0.0f);
}

// --- Car unlock
// -----------------------------------------------------------------------------------

namespace {

// Adds the car-unlock panel as a separate root object. A test can use openPanel() alone, or call
// open() first when it also needs the result screen and its payout.
struct CarUnlock : ResultScreen {
    CarUnlockWork* cu = nullptr;
    Animator* mini = nullptr;
    void openPanel() {
        Runtime::BuildScope scope(rt);
        Object* p = ui("CarUnlockWork", nullptr);
        cu = p->add<CarUnlockWork>();
        for (int i = 0; i <= 10; ++i) cu->Cars.push_back("car" + std::to_string(i));
        cu->FillerBar = ui("FillerBar", p)->add<Image>();
        cu->LevelShow = ui("LevelShow", p)->add<Text>();
        Object* miniObj = ui("CarsMini", p);
        cu->CarsMini = miniObj->add<Image>();
        mini = miniObj->add<Animator>();
        // Gives the unlock animation a known length, so the tests can step past it by frame count.
        mini->stateLengths[cu->unlockAnimation] = 0.5f;
        cu->WatchVideo = ui("WatchVideo", p);
        cu->NoThanks = ui("NoThanks", p);
        // Both panels start hidden, so finding one active shows that the component opened it.
        cu->UnLockedPanel = ui("UnLockedPanel", p, false);
        cu->LockedPanel = ui("LockedPanel", p, false);
    }
};

}  // namespace

TEST_F(CarUnlock, TheBarFillsOneTenthPerLevelOfTheBlock) {
    // The fill is the level's place in its block of ten: level 12 starts at 0.2 and ends at 0.3.
    // The block's end follows the cleared level, not the one played, so level 4 with 14 cleared
    // reads 4/20 and, lying outside that block, leaves the bar empty.
    struct Case {
        float level, cleared;
        float startFill, endFill;
        const char* before;
        const char* after;
        bool announced;
    } cases[] = {
        {12, 12, 0.2f, 0.3f, "LVL  12/20", "LVL  13/20", false},
        {9, 9, 0.9f, 1.0f, "LVL  9/10", "LVL  10/10", true},
        {4, 14, 0.0f, 0.0f, "LVL  4/20", "LVL  5/20", false},
        {0, 0, 0.0f, 0.1f, "LVL  0/10", "LVL  1/10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        prefs->setFloat(K::selectedLevel, c.level);
        prefs->setFloat(K::LevelMode0Cleared, c.cleared);
        // With vehicle 0 owned, the next one to win is 1. No row claims it, so CarNum is still 1
        // in the rows after the announcement.
        prefs->setInt(K::vehicleOwnedKey(0), 1);
        openPanel();
        EXPECT_NEAR(cu->FillerBar->fillAmount, c.startFill, 1e-5);
        EXPECT_EQ(cu->LevelShow->text, c.before);
        EXPECT_TRUE(cu->LockedPanel->activeSelf());
        EXPECT_EQ(CarUnlockWork::CarNum, 1);
        frames(18 + 120 + 2);  // 0.3 s, then the 2 s fill
        EXPECT_NEAR(cu->FillerBar->fillAmount, c.endFill, 1e-5);
        EXPECT_EQ(cu->LevelShow->text, c.after);
        EXPECT_EQ(c.endFill > 0.95f, !cu->WatchVideo->activeSelf())
            << "the tenth level hides the offer";
        // 40 frames are about 0.67 s, enough for the 0.5 s unlock animation to finish before the
        // panels are checked.
        frames(40);
        EXPECT_EQ(cu->UnLockedPanel->activeSelf(), c.announced);
        EXPECT_EQ(mini->playCount > 0, c.announced);
        // Each row gets a panel of its own, since openPanel() builds a new one and overwrites cu
        // and mini.
        rt.destroy(cu->object());
        frames(1);
    }
}

TEST_F(CarUnlock, HidesItselfWhenNothingIsLeftToWin) {
    // Indexes 0 to 10 cover the whole Cars list built by openPanel(), so no vehicle is left to
    // offer.
    for (int i = 0; i <= 10; ++i) prefs->setInt(K::vehicleOwnedKey(i), 1);
    openPanel();
    EXPECT_FALSE(cu->object()->activeSelf());
    EXPECT_FALSE(cu->Showbar);
}

TEST_F(CarUnlock, TheAnnouncedVehicleIsHandedToTheGarageOnce) {
    prefs->setInt(K::GameStatus, 0);
    prefs->setInt(K::PlayOneLoop, 1);
    prefs->setFloat(K::selectedLevel0, 5.0f);
    prefs->setFloat(K::LevelModeCleared, 9.0f);
    // Vehicles 0 and 1 are owned, which makes 2 the one to be announced.
    prefs->setInt(K::vehicleOwnedKey(0), 1);
    prefs->setInt(K::vehicleOwnedKey(1), 1);
    open();
    openPanel();
    frames(2);
    float before = balance();  // the win of index 5 earns 450, paid twice on leaving
    // Level 6 of 10: nothing is announced yet, so the choice of the panel gives nothing.
    cu->NoThanksShowUnlocked();
    cu->afterClaimVideoComplete();
    EXPECT_FALSE(CarUnlockWork::IsUnlocked);
    EXPECT_EQ(prefs->getInt(K::SelectedVehicleIndex), 0);
    EXPECT_FLOAT_EQ(balance(), before);
    // Announces the vehicle directly instead of playing levels until the bar is full. From here a
    // claim counts, but only the first of the three calls pays, 2 * 450 = 900.
    cu->UnlockedCar();
    auto reward = rewardOnce(cu, &CarUnlockWork::afterClaimVideoComplete);
    reward();
    reward();
    cu->afterClaimVideoComplete();
    // These two static values are how the choice reaches the garage: it gives vehicle CarNum when
    // it opens and clears IsUnlocked.
    EXPECT_TRUE(CarUnlockWork::IsUnlocked);
    EXPECT_EQ(CarUnlockWork::CarNum, 2);
    EXPECT_EQ(prefs->getInt(K::SelectedVehicleIndex), 2);
    EXPECT_FLOAT_EQ(balance(), before + 900.0f);
}

// --- Coin burst
// -------------------------------------------------------------------------------------

TEST(CoinAnimFlight, SlowDrawsFlyInAFixedTime) {
    // Draws up to and including 0.5 are used as the flight time in seconds; the larger ones tested
    // here become 0.3. No flight therefore lasts longer than 0.5 s, which the coin group test
    // relies on.
    EXPECT_FLOAT_EQ(CoinAnim::flightTime(0.7f), 0.3f);
    EXPECT_FLOAT_EQ(CoinAnim::flightTime(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(CoinAnim::flightTime(0.2f), 0.2f);
    EXPECT_FLOAT_EQ(CoinAnim::flightTime(1.0f), 0.3f);
}

TEST_F(ResultScreen, TheCoinGroupBurstsFliesHidesAndReplays) {
    Object* group;
    Object* counter;
    CoinAnim* anim;
    {
        Runtime::BuildScope scope(rt);
        counter = ui("counter", nullptr);
        counter->rect.anchor = {1, 0};
        counter->rect.anchoredPosition = {-100, 40};
        group = ui("coinGroup", nullptr, false);
        anim = group->add<CoinAnim>();
        anim->upperCoinPos = counter;
        // Every second coin starts hidden, so the check that all of them burst fails if the
        // component does not switch them on itself.
        for (int i = 0; i < 10; ++i) ui("coin" + std::to_string(i), group, i % 2 == 0);
    }
    // The second round reopens the same group, so state left from the first would show:
    // flightTimes must again hold 10 entries, not 20, and the coins hidden on arrival must return.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        group->setActive(true);
        for (Object* c : group->children()) EXPECT_TRUE(c->activeSelf()) << "every coin bursts";
        frames(13);  // the 0.2 s burst
        for (Object* c : group->children()) {
            // During the burst the coins scatter around the group's origin, at most 30 units
            // sideways and 15 up or down.
            Vec2 p = c->rect.anchoredPosition;
            EXPECT_LE(std::abs(p.x), 30.0f);
            EXPECT_LE(std::abs(p.y), 15.0f);
        }
        rt.clock.timeScale = 1.0f;
        // 13 + 40 frames are about 0.88 s since activation.
        frames(40);  // past 0.65 s: all flights launched together
        ASSERT_EQ(anim->flightTimes.size(), 10u);
        for (float t : anim->flightTimes) {
            EXPECT_GE(t, 0.0f);
            EXPECT_LE(t, 0.5f);
        }
        frames(32);  // every flight is over within 0.5 s
        for (Object* c : group->children()) EXPECT_FALSE(c->activeSelf()) << "hidden on arrival";
        EXPECT_TRUE(group->activeSelf());
        // The launch at 0.65 s plus the 2 s wait puts the hiding at 2.65 s. This step ends at
        // frame 145, about 2.42 s, so the group is still active; the next 60 frames reach 3.42 s.
        frames(60);
        EXPECT_TRUE(group->activeSelf()) << "the group waits 2 s after the launch";
        frames(60);
        EXPECT_FALSE(group->activeSelf());
    }
}

TEST_F(ResultScreen, AFreeVehicleEarnedJustBeforeTheScreenCloses) {
    prefs->setInt(K::Mode, 0);
    prefs->setInt(K::GameStatus, 0);
    prefs->setInt(K::PlayOneLoop, 1);
    prefs->setFloat(K::selectedLevel0, 7.0f);
    prefs->setFloat(K::LevelModeCleared, 7.0f);
    // Seven wins are already counted, so this one is the eighth and earns the free vehicle.
    prefs->setInt(K::SaveLevelNumberBeginner, 7);
    prefs->setInt(K::vehicleOwnedKey(0), 1);
    open();
    frames(1);
    // The vehicle is due after a single frame, but the panel that would present it has not opened
    // yet. Destroying the screen now leaves the teardown as the place where it must be given.
    EXPECT_EQ(prefs->getInt(K::BuyOne), 1);
    rt.destroy(w->object());  // gone before the 2 s panel
    frames(1);
    EXPECT_EQ(prefs->getInt(K::vehicleOwnedKey(1)), 1) << "the block's vehicle is still given";
    EXPECT_EQ(prefs->getInt(K::SelectedVehicleIndex), 1);
}

TEST_F(ResultScreen, TheTestSwitchShowsAWinOfTheStoredLevelAndNothingElse) {
    // Index 0 has no level before it, so the current label stays hidden. The next label is the
    // index plus one, and the earning is 200 + 50 * index, for example 1400 at index 24.
    struct Case {
        float index;
        bool currentShown;
        const char* current;
        bool nextShown;
        const char* next;
        float earning;
    } cases[] = {
        {0, false, "", true, "Lvl 1", 200},
        {5, true, "Lvl 5", true, "Lvl 6", 450},
        {24, true, "Lvl 24", true, "Lvl 25", 1400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The screen writes some of these prefs, GameStatus among them, so each row stores its
        // full starting state again. Status 1 is a fail, which the test switch must turn into a
        // win, 0.
        prefs->setInt(K::Mode, 0);
        prefs->setInt(K::GameStatus, 1);
        prefs->setFloat(K::selectedLevel0, c.index);
        prefs->setFloat(K::LevelModeCleared, c.index);
        prefs->setInt(K::SaveLevelNumberBeginner, 3);
        prefs->setFloat(K::TotalEarning, 10);
        Object* current;
        Object* next;
        {
            // This outer scope lasts beyond the one inside open(), so the switch and the labels
            // are set while the screen is still being built.
            Runtime::BuildScope scope(rt);
            open();
            w->isInTestMode = true;
            current = ui("currentLevel", w->object(), false);
            current->add<Text>();
            next = ui("nextLevel", w->object(), false);
            next->add<Text>();
            w->currentLevel = current;
            w->nextLevel = next;
            w->doubleRewardText = ui("doubleRewardText", w->object())->add<Text>();
        }
        frames(1);
        EXPECT_EQ(current->activeSelf(), c.currentShown);
        if (c.currentShown) {
            EXPECT_EQ(current->get<Text>()->text, c.current);
        }
        EXPECT_EQ(next->activeSelf(), c.nextShown);
        EXPECT_EQ(next->get<Text>()->text, c.next);
        EXPECT_FLOAT_EQ(prefs->getFloat(K::LevelEarning), c.earning);
        EXPECT_EQ(w->doubleRewardText->text, std::to_string(static_cast<int>(2 * c.earning)));
        EXPECT_EQ(prefs->getInt(K::GameStatus), 0);
        // Nothing in this test stores vehicle 0 as owned, so the value comes from the screen
        // itself.
        EXPECT_EQ(prefs->getInt(K::vehicleOwnedKey(0)), 1);
        // No payout, no progress.
        EXPECT_FLOAT_EQ(balance(), 10.0f);
        EXPECT_FLOAT_EQ(prefs->getFloat(K::LevelModeCleared), c.index);
        EXPECT_EQ(prefs->getInt(K::SaveLevelNumberBeginner), 3);
        rt.destroy(w->object());
        frames(1);
    }
}
