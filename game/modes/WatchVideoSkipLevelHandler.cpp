/*
 * Runs the coin label of the skip offer from the current balance down by the price, then closes
 * the panel. unlockLevelCurrency checks the balance, startCount fixes the numbers of the run,
 * update moves the label each frame and a scheduled hide ends it. The counting_ flag gates update,
 * and onEnable clears it and makes the button usable again, so each opening starts fresh.
 */
#include "game/modes/WatchVideoSkipLevelHandler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/Wallet.hpp"

namespace {
// Halves go to the even neighbour, as the label's rounding does.
float roundEven(float v) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

void setButtonUsable(Object* button, bool usable) {
    if (!button) return;
    if (auto* g = button->get<CanvasGroup>()) {
        g->alpha = usable ? 1.0f : 0.5f;
        g->interactable = usable;
    }
    if (auto* b = button->get<Button>()) b->interactable = usable;
}
}  // namespace

WatchVideoSkipLevelHandler* WatchVideoSkipLevelHandler::instance() {
    return firstInstance<WatchVideoSkipLevelHandler>();
}
void WatchVideoSkipLevelHandler::awake() {
    claimFirstInstance(this);
}
void WatchVideoSkipLevelHandler::onDestroy() {
    releaseFirstInstance(this);
}

void WatchVideoSkipLevelHandler::describe(Describe& d) {
    d.field("Net_Earningtext", Net_Earningtext);
    d.field("ButtonSkipCoin", ButtonSkipCoin);
    d.field("TotalEarning", TotalEarning);
    d.field("RemainingEarn", RemainingEarn);
    d.field("SumUpOfEarn", SumUpOfEarn);
    d.field("diff", diff);
    d.field("tempearnspeed", tempearnspeed);
    d.field("itemDisplayer", itemDisplayer);
    d.field("popPosition", popPosition);
    d.op("unlockLevelCurrency", [this] { unlockLevelCurrency(); });
    d.op("unlockLevelWithAd", [this] { unlockLevelWithAd(); });
    d.op("noThankSkipLevel", [this] { noThankSkipLevel(); });
    d.op("earning", [this] { earning(); });
    d.op("startCount", [this] { startCount(); });
    d.op("hide", [this] { hide(); });
}

void WatchVideoSkipLevelHandler::onEnable() {
    counting_ = false;
    earning();
    setButtonUsable(ButtonSkipCoin, true);
}

void WatchVideoSkipLevelHandler::earning() {
    if (Net_Earningtext) Net_Earningtext->text = Shell::floatText(Wallet::balance(rt().prefs()));
}

void WatchVideoSkipLevelHandler::unlockLevelCurrency() {
    // A balance of exactly 50 is enough; below that the tap does nothing, not even the click.
    if (Wallet::balance(rt().prefs()) < kSkipPrice) return;
    startCount();
    Shell::click();
    rt().scheduler.invoke(this, "hide", kHideDelay, [this] { hide(); });
}

void WatchVideoSkipLevelHandler::startCount() {
    // Blocks a second tap from restarting the run; onEnable lifts this again.
    setButtonUsable(ButtonSkipCoin, false);
    TotalEarning = Wallet::balance(rt().prefs());
    // With a balance of 120, TotalEarning is 120 and both RemainingEarn and SumUpOfEarn start at
    // 70.
    RemainingEarn = TotalEarning - kSkipPrice;
    SumUpOfEarn = static_cast<int>(roundEven(TotalEarning - kSkipPrice));
    counting_ = true;
}

void WatchVideoSkipLevelHandler::update() {
    if (!counting_) return;
    if (!(TotalEarning > RemainingEarn)) {
        counting_ = false;
        return;
    }
    RemainingEarn += rt().clock.deltaTime * tempearnspeed;
    // RemainingEarn climbs towards TotalEarning, and reaching it ends the run on the next update.
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    RemainingEarn = std::clamp(RemainingEarn, 0.0f, std::max(TotalEarning, 0.0f));
    // Turns the climb into a fall: with 120 coins, 120 + 70 - 70 shows 120 at the start and 120 +
    // 70 - 120 shows 70 at the end.
    diff = TotalEarning + static_cast<float>(SumUpOfEarn) - RemainingEarn;
    if (Net_Earningtext)
        Net_Earningtext->text = std::to_string(static_cast<long long>(roundEven(diff)));
}

void WatchVideoSkipLevelHandler::unlockLevelWithAd() {
    hide();
}

void WatchVideoSkipLevelHandler::noThankSkipLevel() {
    Shell::click();
    hide();
}

void WatchVideoSkipLevelHandler::hide() {
    counting_ = false;
    obj().setActive(false);
}
