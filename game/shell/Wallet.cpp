/*
 * Reads and changes the stored coin balance, then refreshes the garage label. The short overloads
 * pass the running game's store to the full ones.
 */
#include "game/shell/Wallet.hpp"

#include <spdlog/spdlog.h>

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/UIManager.hpp"

namespace Wallet {

namespace {
void refreshGarageLabel() {
    // A caller may pass its own Prefs with no game running, so there may be no label.
    if (Runtime::current())
        if (auto* ui = UIManager::instance()) ui->updateEarning();
}
}  // namespace

float balance(Prefs& p) {
    return p.getFloat(PrefKeys::TotalEarning);
}

float add(Prefs& p, float amount) {
    // The negated test also refuses NaN, which amount < 0 would let through.
    if (!(amount >= 0.0f)) {
        spdlog::warn("[wallet] refused a payout of {}", amount);
        return balance(p);
    }
    float now = balance(p) + amount;
    p.setFloat(PrefKeys::TotalEarning, now);
    refreshGarageLabel();
    return now;
}

bool spend(Prefs& p, int price) {
    float now = balance(p);
    // A negative price would add coins. An exact match is enough: 300 coins cover a price of 300
    // and leave 0.
    if (price < 0 || now < static_cast<float>(price)) return false;
    p.setFloat(PrefKeys::TotalEarning, now - static_cast<float>(price));
    refreshGarageLabel();
    return true;
}

float balance() {
    return balance(rt().prefs());
}
float add(float amount) {
    return add(rt().prefs(), amount);
}
bool spend(int price) {
    return spend(rt().prefs(), price);
}

}  // namespace Wallet
