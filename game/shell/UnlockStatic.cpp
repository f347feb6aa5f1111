/*
 * Handles menu buttons for free coins, outside links and the shop panel. The coin path runs from
 * showVideo to the ad call, whose callback reaches GetFreeReward and then Wallet. Links are read
 * from the settings, and the shop panel is reached through UIManager.
 */
#include "game/shell/UnlockStatic.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"
#include "game/shell/Wallet.hpp"

UnlockStatic* UnlockStatic::instance() {
    return firstInstance<UnlockStatic>();
}
void UnlockStatic::awake() {
    claimFirstInstance(this);
}
void UnlockStatic::onDestroy() {
    releaseFirstInstance(this);
}

void UnlockStatic::describe(Describe& d) {
    d.op("showVideo", [this] { showVideo(); });
    d.op("GetFreeReward", [this] { GetFreeReward(); });
    d.op("doubleDailyReward", [this] { doubleDailyReward(); });
    d.op("noThanksTip", [this] { noThanksTip(); });
    d.op("showTipVideo", [this] { showTipVideo(); });
    d.op("moreApps", [this] { moreApps(); });
    d.op("applyPrivacyPolicy", [this] { applyPrivacyPolicy(); });
    d.op("rateUsYes", [this] { rateUsYes(); });
    d.op("openShopPanel", [this] { openShopPanel(); });
    d.op("closeShopPanel", [this] { closeShopPanel(); });
}

void UnlockStatic::showVideo() {
    Shell::click();
    // Without reachability the press ends after the click sound, and no ad is requested.
    if (!Shell::online()) return;
    if (auto* rv = RemoteValues::Instance)
        rv->ShopPanelFreeCoins_Rewarded_Ad(ownedOnce(this, [this] { GetFreeReward(); }));
}

// Pays 300 coins on each call with no check of its own. Wallet also refreshes the garage's coin
// label.
void UnlockStatic::GetFreeReward() {
    Wallet::add(static_cast<float>(kFreeCoins));
}

void UnlockStatic::doubleDailyReward() {
    Shell::click();
}
void UnlockStatic::noThanksTip() {
    Shell::click();
}
void UnlockStatic::showTipVideo() {
    Shell::click();
}

void UnlockStatic::moreApps() {
    Shell::click();
    Shell::openSettingAddress("developerPageUrl");
}

void UnlockStatic::applyPrivacyPolicy() {
    Shell::click();
    Shell::openSettingAddress("privacyPolicyUrl");
}

// The package identifier is appended directly to the prefix, so the prefix setting must already
// end with whatever separates the two.
void UnlockStatic::rateUsYes() {
    Shell::click();
    Shell::openAddress(Shell::settingText("storeAppPrefix") + Shell::settingText("packageId"),
                       "the store app listing");
}

void UnlockStatic::openShopPanel() {
    UIManager* ui = UIManager::instance();
    // Leaves before the click sound when the shop is already visible. The hierarchy check means a
    // panel under a hidden parent doesn't count as visible.
    if (!ui || !ui->shopPanel || ui->shopPanel->activeInHierarchy()) return;
    Shell::click();
    ui->shopPanel->setActive(true);
}

void UnlockStatic::closeShopPanel() {
    Shell::click();
    if (auto* ui = UIManager::instance()) Shell::show(ui->shopPanel, false);
}
