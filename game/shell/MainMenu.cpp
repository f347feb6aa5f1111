/*
 * Connects the menu's buttons, through the operations named in describe, to panels, stored
 * preferences, ads and the wallet. start chooses between the privacy notice and the plain menu,
 * and NextBtnFun stores the start values and hands over to LoadingPanel. The daily reward handlers
 * swap the menu canvas for the reward screen and leave the prize to DailyRewardClaim. The daily
 * reward and exit handlers hide the menu's banner when they open their screen and show it again
 * when the player goes back.
 */
#include "game/shell/MainMenu.hpp"

#include "engine/Describe.hpp"
#include "engine/Owned.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/shell/DailyRewardClaim.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"
#include "game/shell/Wallet.hpp"

namespace {
// May be null, so callers test the result before each group of ad calls.
RemoteValues* ads() {
    return RemoteValues::Instance;
}
}  // namespace

MainMenu* MainMenu::instance() {
    return NewestInstance<MainMenu>::instance;
}
void MainMenu::awake() {
    claimNewestInstance(this);
}
void MainMenu::onDestroy() {
    releaseNewestInstance(this);
}

void MainMenu::start() {
    if (auto* rv = ads()) rv->Hide_LoadingScreen_SquareBanner_Ad();
    Prefs& p = rt().prefs();
    if (p.getInt(PrefKeys::privacyPolicy) == 1) {
        Shell::show(privacyPolicyPanel, false);
        if (auto* rv = ads()) {
            rv->Hide_PrivacyPolicy_Banner_Ad();
            rv->Show_MainMenuScreen_Banner_Ad();
        }
    } else {
        Shell::show(privacyPolicyPanel, true);
        // The notice counts as seen once it is shown, not when it is closed, so the next start
        // takes the other branch even if the player quits here.
        p.setInt(PrefKeys::privacyPolicy, 1);
        if (auto* rv = ads()) {
            rv->Hide_MainMenuScreen_Banner_Ad();
            rv->Show_PrivacyPolicy_Banner_Ad();
        }
    }
    refreshEarning();
}

// The balance is read again on each update, so a change made outside this class shows without a
// call to the menu.
void MainMenu::update() {
    refreshEarning();
}

void MainMenu::refreshEarning() {
    if (earnTxt) earnTxt->text = Shell::floatText(Wallet::balance());
}

void MainMenu::describe(Describe& d) {
    d.field("loading", loading);
    d.field("privacyPolicyPanel", privacyPolicyPanel);
    d.field("exitPanel", exitPanel);
    d.field("earnTxt", earnTxt);
    d.field("mainCanvas", mainCanvas);
    d.field("cam", cam);
    d.field("dailyReward", dailyReward);
    d.field("dailyRewardChild", dailyRewardChild);
    d.field("dailyRewardSec", dailyRewardSec);
    d.field("dailyRewardCam", dailyRewardCam);
    d.field("shopPanel", shopPanel);
    d.field("activeObjectIdx", activeObjectIdx);
    d.op("NextBtnFun", [this] { NextBtnFun(); });
    d.op("OnShop", [this] { OnShop(); });
    d.op("OnShopBack", [this] { OnShopBack(); });
    d.op("OnPrivacyBack", [this] { OnPrivacyBack(); });
    d.op("OnExit", [this] { OnExit(); });
    d.op("OnExitNO", [this] { OnExitNO(); });
    d.op("OnExitYes", [this] { OnExitYes(); });
    d.opString("OnLink", [this](const std::string& s) { OnLink(s); });
    d.op("OnRateUs", [this] { OnRateUs(); });
    d.op("OnDailyReward", [this] { OnDailyReward(); });
    d.op("OnDailyRewardNoThanks", [this] { OnDailyRewardNoThanks(); });
    d.op("OnRewardNoThanks", [this] { OnRewardNoThanks(); });
    d.op("OnRewardNoThanksDouble", [this] { OnRewardNoThanksDouble(); });
    d.op("OnWatchDailytRewardDouble", [this] { OnWatchDailytRewardDouble(); });
    d.op("OnClaimRewardShop", [this] { OnClaimRewardShop(); });
    d.op("OnCoin", [this] { OnCoin(); });
}

// The overlay and the ads change at once, but the scene itself is loaded later by LoadingPanel.
// Without a LoadingPanel the preferences are still written and no scene is requested.
void MainMenu::NextBtnFun() {
    Shell::show(loading, true);
    if (auto* rv = ads()) {
        rv->Show_LoadingScreen_SquareBanner_Ad();
        rv->Hide_MainMenuScreen_Banner_Ad();
    }
    Prefs& p = rt().prefs();
    // This key counts from 1, while SelectedVehicleIndex below takes the index as it is:
    // activeObjectIdx 0 is stored as 1 here and as 0 there.
    p.setInt(PrefKeys::Vehicle, activeObjectIdx + 1);
    LoadingPanel* lp = LoadingPanel::instance();
    // Any stored value but 1 takes the Beginner route, which sets its own mode, level and vehicle
    // so that older choices do not carry over. The garage route leaves those keys alone.
    if (p.getInt(PrefKeys::PlayOneLoop) != 1) {
        p.setInt(PrefKeys::Mode, 0);
        p.setInt(PrefKeys::PlayAd, 1);
        p.setFloat(PrefKeys::selectedLevel0, 0.0f);
        p.setInt(PrefKeys::SelectedVehicleIndex, activeObjectIdx);
        p.setInt(PrefKeys::M3, 2);
        if (lp) lp->LoadScene("Beginner");
    } else {
        if (lp) lp->LoadScene("RACING_GAME_GARAGE_demo_02");
        if (auto* rv = ads()) rv->MainMenuPlay_Interstitial_Ad();
    }
}

// --- Daily reward -----------------------------------------------------------------------------

void MainMenu::OnDailyReward() {
    OnCanvasFun(0, false);
    Shell::show(dailyReward, true);
    Shell::show(dailyRewardChild, true);
    Shell::show(dailyRewardSec, false);
    Shell::show(dailyRewardCam, true);
    if (auto* rv = ads()) rv->Hide_MainMenuScreen_Banner_Ad();
}

// The canvas is made invisible and deaf to touches through its group rather than switched off, so
// its objects stay active. Both input flags must follow the alpha, or an unseen menu would still
// take presses. The menu camera goes on and off with them, making room for the reward camera.
void MainMenu::OnCanvasFun(float alpha, bool check) {
    if (mainCanvas) {
        mainCanvas->alpha = alpha;
        mainCanvas->blocksRaycasts = check;
        mainCanvas->interactable = check;
    }
    Shell::show(cam, check);
}

// Besides bringing the menu back, this resets the reward screen to its first part:
// dailyRewardChild on and dailyRewardSec off. The two claiming handlers below call it first, so
// closing looks the same whichever way the player leaves.
void MainMenu::OnDailyRewardNoThanks() {
    OnCanvasFun(1, true);
    Shell::show(dailyReward, false);
    Shell::show(dailyRewardChild, true);
    Shell::show(dailyRewardSec, false);
    Shell::show(dailyRewardCam, false);
    if (auto* rv = ads()) rv->Show_MainMenuScreen_Banner_Ad();
}

void MainMenu::OnRewardNoThanks() {
    OnDailyRewardNoThanks();
    // The day's prize comes from the calendar: the old "dailyReward" amount is written by nothing.
    if (auto* claim = dailyRewardClaim()) claim->Claim();
}

// The reward screen stays open here; OnRewardNoThanksDouble is the handler that closes it and
// claims the doubled prize.
void MainMenu::OnWatchDailytRewardDouble() {
    if (auto* claim = dailyRewardClaim()) claim->WatchDoubled();
}

void MainMenu::OnRewardNoThanksDouble() {
    OnDailyRewardNoThanks();
    if (auto* claim = dailyRewardClaim()) claim->ClaimDoubled();
}

// The claim component is looked up on the dailyReward object at each call. The result is null when
// that object is unset or does not carry the component, and the callers then skip the claim.
DailyRewardClaim* MainMenu::dailyRewardClaim() const {
    return dailyReward ? dailyReward->get<DailyRewardClaim>() : nullptr;
}

// --- Coins panel ------------------------------------------------------------------------------

void MainMenu::OnClaimRewardShop() {
    if (!Shell::online()) return;
    // The coins are handed over in the callback given to the rewarded ad, not on the press itself.
    // Offline, or without ads, nothing is added.
    if (auto* rv = ads()) rv->ShopPanelFreeCoins_Rewarded_Ad(ownedOnce(this, [this] { OnCoin(); }));
}

void MainMenu::OnCoin() {
    addCoins(static_cast<float>(kFreeCoins));
}

void MainMenu::addCoins(float amount) {
    // The wallet is changed before the text is refreshed, so the label shows the new sum at once:
    // a balance of 200 plus the 300 free coins reads as 500.
    Wallet::add(amount);
    refreshEarning();
}

void MainMenu::OnShop() {
    // Time is set to normal speed on opening and again on closing, so a scale left at 0 by a pause
    // does not last past the panel.
    rt().clock.timeScale = 1.0f;
    Shell::show(shopPanel, true);
}

void MainMenu::OnShopBack() {
    rt().clock.timeScale = 1.0f;
    Shell::show(shopPanel, false);
}

// --- Exit and privacy -------------------------------------------------------------------------

void MainMenu::OnExit() {
    Shell::show(exitPanel, true);
    if (auto* rv = ads()) {
        rv->ExitButton_Interstitial_Ad();
        rv->Hide_MainMenuScreen_Banner_Ad();
        rv->Show_ExitPanel_SquareBanner_Ad();
    }
}

// Undoes what OnExit did to the panel and the banners; the two must be changed together.
void MainMenu::OnExitNO() {
    Shell::show(exitPanel, false);
    if (auto* rv = ads()) {
        rv->Hide_ExitPanel_SquareBanner_Ad();
        rv->Show_MainMenuScreen_Banner_Ad();
    }
}

void MainMenu::OnExitYes() {
    rt().device().quit();
}

void MainMenu::OnPrivacyBack() {
    Shell::show(privacyPolicyPanel, false);
}

// --- Links ------------------------------------------------------------------------------------

void MainMenu::OnLink(const std::string& idLink) {
    Shell::openAddress(idLink, "a menu link");
}

void MainMenu::OnRateUs() {
    // The address is the prefix setting followed directly by the package id, with nothing put
    // between them, so the prefix has to end where the id begins.
    Shell::openAddress(Shell::settingText("storeWebPrefix") + Shell::settingText("packageId"),
                       "the store listing");
}
