/*
 * Pays out what the calendar grants. The claim methods just ask the calendar to claim; it calls
 * back into OnClaimPrize, installed by awake(), which shows the panel, stores the vehicle and
 * coins and schedules the close. multiplier_ carries the doubling across that callback, since the
 * calendar knows nothing of it.
 */
#include "game/shell/DailyRewardClaim.hpp"

#include <string>

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/shell/DailyRewardCalendar.hpp"
#include "game/shell/MainMenu.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/Wallet.hpp"

int DailyRewardClaim::vehicleOfDay(int day) {
    switch (day) {
        case 2:
            return 2;
        case 3:
            return 7;
        case 4:
            return 8;
        case 5:
            return 9;
        // Days without a vehicle give -1, which the caller's vehicle >= 0 test skips.
        default:
            return -1;
    }
}

void DailyRewardClaim::awake() {
    // A handler already on the calendar stays, and then OnClaimPrize is not called from it.
    if (calendar && !calendar->onClaim)
        calendar->onClaim =
            ownedBy(this, [this](int day, int amount) { OnClaimPrize(day, amount); });
}

void DailyRewardClaim::describe(Describe& d) {
    d.field("calendar", calendar);
    d.field("coinRewardPanel", coinRewardPanel);
    d.field("rewardAmountText", rewardAmountText);
    d.field("dayMarkers", dayMarkers);
    d.field("dailyRewardPanel", dailyRewardPanel);
    d.op("Claim", [this] { Claim(); });
    d.op("ClaimDoubled", [this] { ClaimDoubled(); });
    d.op("WatchDoubled", [this] { WatchDoubled(); });
}

void DailyRewardClaim::Claim() {
    if (calendar) calendar->claim();
}

void DailyRewardClaim::ClaimDoubled() {
    if (!calendar) return;
    // The calendar calls its handler before claim() returns, so the factor holds for this claim
    // alone; left at 2, it would double the next plain one.
    multiplier_ = 2;
    calendar->claim();
    multiplier_ = 1;
}

void DailyRewardClaim::WatchDoubled() {
    // With today's prize gone there is nothing to double, so no video is requested.
    if (!Shell::online() || !calendar || calendar->claimableDay() == 0) return;
    if (auto* rv = RemoteValues::Instance)
        rv->DailyReward2x_Rewarded_Ad(rewardOnce(this, &DailyRewardClaim::ClaimDoubled));
}

bool DailyRewardClaim::canClaim(Object* panel) {
    auto* cal = panel ? panel->get<DailyRewardCalendar>() : nullptr;
    return cal && cal->claimableDay() != 0;
}

void DailyRewardClaim::OnClaimPrize(int day, int prize) {
    // A prize of 500 claimed doubled pays 1000; the vehicle is just marked owned, so doubling does
    // not touch it.
    const int amount = prize * multiplier_;
    Shell::show(coinRewardPanel, true);
    rt().scheduler.invoke(this, "collectEffect", kEffectDelay, [this] {
        if (collectEffect) collectEffect->play();
    });
    if (rewardAmountText) rewardAmountText->text = std::to_string(amount);
    // Days count from 1 and markers from 0: day 2 shows dayMarkers[1], and a day beyond the list
    // shows none.
    if (day >= 1 && day <= static_cast<int>(dayMarkers.size()))
        Shell::show(dayMarkers[day - 1], true);

    Prefs& p = rt().prefs();
    if (int vehicle = vehicleOfDay(day); vehicle >= 0)
        p.setInt(PrefKeys::vehicleOwnedKey(vehicle), 1);
    Wallet::add(static_cast<float>(amount));

    rt().scheduler.invoke(this, "close", kCloseDelay, [this] { close(); });
}

void DailyRewardClaim::close() {
    Shell::show(dailyRewardPanel, false);
    Shell::show(coinRewardPanel, false);
    if (auto* menu = MainMenu::instance()) {
        menu->OnDailyRewardNoThanks();
        // The coins were added before this call was scheduled, so the menu refreshes after the
        // payout.
        menu->refreshEarning();
    }
}
