/*
 * Checks the daily reward in two halves: the calendar that decides which day can be claimed, and
 * the claim screen that pays it out. The calendar tests read the date from a variable through a
 * callback, so days pass by adding to it, and they collect what the claim callback reports. The
 * claim tests hand a day and an amount straight to the payout, then step frames to follow the
 * timed effect and the return of the menu.
 */
#include "game/shell/DailyRewardCalendar.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/DailyRewardClaim.hpp"
#include "game/shell/MainMenu.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {

struct CalendarTest : ::testing::Test {
    Runtime rt;
    long day = 20000;
    DailyRewardCalendar* cal = nullptr;
    std::vector<std::pair<int, int>> claims;

    void SetUp() override {
        cal = rt.create("calendar")->add<DailyRewardCalendar>();
        cal->prizes = {100, 200, 300};
        // Reads the variable at call time, so a later change to day is seen without setting the
        // callback again.
        cal->today = [this] { return day; };
        // One hour into the day leaves 24 - 1 = 23 hours, the wait the first test expects.
        cal->secondsIntoDay = [] { return 3600L; };
        cal->onClaim = [this](int d, int a) { claims.emplace_back(d, a); };
    }
};

TEST_F(CalendarTest, OneClaimPerCalendarDayThroughTheListAndRoundAgain) {
    EXPECT_EQ(cal->claimableDay(), 1);
    EXPECT_EQ(cal->claim(), 1);
    // A refused claim returns 0 and must not run the callback: five claims in this test leave four
    // entries.
    EXPECT_EQ(cal->claim(), 0);  // same day
    EXPECT_EQ(cal->claimableDay(), 0);
    EXPECT_EQ(cal->secondsUntilNextClaim(), 23 * 3600L);
    day += 1;
    EXPECT_EQ(cal->claim(), 2);
    day += 5;  // days missed do not lose the place in the list
    EXPECT_EQ(cal->claim(), 3);
    day += 1;
    // Past the third of three prizes the list begins again at day 1 and pays 100.
    EXPECT_EQ(cal->claim(), 1);
    std::vector<std::pair<int, int>> want = {{1, 100}, {2, 200}, {3, 300}, {1, 100}};
    EXPECT_EQ(claims, want);
}

TEST_F(CalendarTest, StateLivesUnderItsOwnKeysAndSurvivesARestart) {
    cal->claim();
    EXPECT_TRUE(rt.prefs().hasKey(DailyRewardCalendar::kLastClaimKey));
    EXPECT_EQ(rt.prefs().getInt(DailyRewardCalendar::kNextDayKey), 2);
    EXPECT_FALSE(rt.prefs().hasKey(PrefKeys::dailyReward));
    // A second calendar over the same store (the next launch) sees today's claim.
    auto* again = rt.create("calendar2")->add<DailyRewardCalendar>();
    // The two calendars share nothing but the stored preferences, so this one needs its own prizes
    // and clock.
    again->prizes = cal->prizes;
    again->today = [this] { return day; };
    EXPECT_EQ(again->claimableDay(), 0);
    day += 1;
    EXPECT_EQ(again->claimableDay(), 2);
}

TEST_F(CalendarTest, DamagedOrOutOfRangeStateStartsTheListAgain) {
    // With three prizes only days 1 to 3 exist, so a stored 9 falls back to 1.
    rt.prefs().setInt(DailyRewardCalendar::kNextDayKey, 9);
    EXPECT_EQ(cal->claimableDay(), 1);
    rt.prefs().setFloat(DailyRewardCalendar::kNextDayKey, 2.0f);  // wrong type reads 0
    EXPECT_EQ(cal->claimableDay(), 1);
    cal->prizes.clear();
    EXPECT_EQ(cal->claim(), 0);
    EXPECT_TRUE(claims.empty());
}

TEST(DailyRewardClaim, DaysTwoToFiveAlsoGiveTheirVehicle) {
    // Indexed by day, so entry 0 is filler and the loop begins at 1; -1 means no vehicle.
    const int vehicleOf[] = {-1, -1, 2, 7, 8, 9, -1, -1};
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(DailyRewardClaim::vehicleOfDay(d), vehicleOf[d]) << d;
}

TEST(DailyRewardClaim, GrantShowsThePrizeAndGivesTheMenuBackAfterThreeSeconds) {
    Runtime rt;
    Object* menuObj = rt.create("MainMenu");
    MainMenu* menu = menuObj->add<MainMenu>();
    menu->mainCanvas = rt.create("canvas")->add<CanvasGroup>();
    menu->dailyReward = rt.create("dailyReward");
    Object* panel = menu->dailyReward;
    auto* claim = panel->add<DailyRewardClaim>();
    claim->dailyRewardPanel = panel;
    claim->coinRewardPanel = rt.create("coinRewardPanel");
    // Hidden first, so that finding it active later proves the claim showed it.
    claim->coinRewardPanel->setActive(false);
    claim->collectEffect = rt.create("fx")->add<ParticleEffect>();
    claim->rewardAmountText = rt.create("amount")->add<Text>();
    for (int i = 0; i < 7; ++i) {
        claim->dayMarkers.push_back(rt.create("marker" + std::to_string(i)));
        claim->dayMarkers.back()->setActive(false);
    }
    menu->OnDailyReward();
    // The balance starts at 50, so the 400 below must add up to 450 and not replace it.
    rt.prefs().setFloat(PrefKeys::TotalEarning, 50);

    // Day 4 lights marker index 3, since days count from 1, and gives vehicle 8 from the table
    // above.
    claim->OnClaimPrize(4, 400);
    EXPECT_TRUE(claim->coinRewardPanel->activeSelf());
    EXPECT_EQ(claim->rewardAmountText->text, "400");
    EXPECT_TRUE(claim->dayMarkers[3]->activeSelf());
    EXPECT_FALSE(claim->dayMarkers[2]->activeSelf());
    EXPECT_EQ(rt.prefs().getInt("Vehicle8"), 1);
    EXPECT_EQ(rt.prefs().getFloat(PrefKeys::TotalEarning), 450.0f);
    EXPECT_FALSE(claim->collectEffect->playing);
    for (int i = 0; i < 13; ++i) rt.frame(1.0f / 60);  // 0.2 s and a little
    EXPECT_TRUE(claim->collectEffect->playing);
    EXPECT_EQ(menu->mainCanvas->alpha, 0.0f);
    // 13 + 170 = 183 frames is 3.05 s, just past the three seconds.
    for (int i = 0; i < 170; ++i) rt.frame(1.0f / 60);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(menu->mainCanvas->alpha, 1.0f);
    EXPECT_TRUE(menu->mainCanvas->interactable);

    // An out-of-range day still pays and touches no marker.
    claim->OnClaimPrize(12, 5);
    EXPECT_EQ(rt.prefs().getFloat(PrefKeys::TotalEarning), 455.0f);
}

}  // namespace
