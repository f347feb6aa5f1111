// "MainMenu": Play, the daily reward, the coins panel, settings, exit and the outside links.
#include <algorithm>

#include "engine/Animator.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/DailyRewardCalendar.hpp"
#include "game/shell/DailyRewardClaim.hpp"
#include "game/shell/MainMenu.hpp"
#include "game/shell/UnlockStatic.hpp"
#include "scenes/ShellContent.hpp"
#include "scenes/ShellScenes.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {
constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr Color kRed{0.85f, 0.3f, 0.25f, 1};
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};

// The calendar page: one marker per prize day, the claim button and the timer.
void buildDailyReward(Runtime& rt, MainMenu* menu, Object* rewardCanvas,
                      const ShellContent& content) {
    menu->dailyReward = shellPanel(rt, "dailyReward", rewardCanvas, "DAILY REWARD", {980, 560});
    Object* panel = menu->dailyReward;
    auto* calendar = panel->add<DailyRewardCalendar>();
    calendar->prizes = content.dailyPrizes;
    auto* claim = panel->add<DailyRewardClaim>();
    claim->calendar = calendar;
    claim->dailyRewardPanel = panel;

    UiDef child;
    child.size = {940, 300};
    child.pos = {0, -40};
    child.color = {0, 0, 0, 0};
    menu->dailyRewardChild = uiPanel(rt, "dailyRewardChild", panel, child);
    const int n = static_cast<int>(content.dailyPrizes.size());
    const float w = n > 0 ? std::min(120.0f, 900.0f / n) : 120.0f;
    for (int d = 0; d < n; ++d) {
        UiDef day;
        day.pos = {(d - (n - 1) / 2.0f) * (w + 8), 0};
        day.size = {w, 150};
        day.color = {0.25f, 0.3f, 0.4f, 1};
        Object* cell = uiPanel(rt, "day" + std::to_string(d + 1), menu->dailyRewardChild, day);
        UiDef t;
        t.anchor = {0.5f, 0};
        t.pivot = {0.5f, 0};
        t.pos = {0, 8};
        t.size = {w, 36};
        uiText(rt, "dayTitle" + std::to_string(d + 1), cell, "DAY " + std::to_string(d + 1), t, 20);
        t.anchor = {0.5f, 0.5f};
        t.pivot = {0.5f, 0.5f};
        t.pos = {0, 20};
        uiText(rt, "dayAmount" + std::to_string(d + 1), cell,
               std::to_string(content.dailyPrizes[d]), t, 24);
        UiDef mark;
        mark.size = {w - 10, 140};
        mark.color = {0.2f, 0.8f, 0.3f, 0.55f};
        mark.active = false;
        claim->dayMarkers.push_back(uiPanel(rt, "dayMarker" + std::to_string(d + 1), cell, mark));
    }
    calendar->claimButton = shellButton(rt, "claimButton", panel, "CLAIM", "DailyRewardClaim.Claim",
                                        {-250, 200}, {220, 64}, kGreen);
    UiDef timer;
    timer.pos = {-250, 140};
    timer.size = {300, 40};
    calendar->timerText = uiText(rt, "timerText", panel, "", timer, 24);
    shellButton(rt, "OnWatchDailytRewardDouble", panel, "2X (VIDEO)",
                "MainMenu.OnWatchDailytRewardDouble", {0, 200}, {220, 64});
    shellButton(rt, "OnDailyRewardNoThanks", panel, "NO THANKS", "MainMenu.OnDailyRewardNoThanks",
                {250, 200}, {220, 64}, kGrey);

    menu->dailyRewardSec = shellPanel(rt, "dailyRewardSec", panel, "", {940, 300});
    shellButton(rt, "OnRewardNoThanks", menu->dailyRewardSec, "COLLECT",
                "MainMenu.OnRewardNoThanks", {-130, 100});
    shellButton(rt, "OnRewardNoThanksDouble", menu->dailyRewardSec, "COLLECT 2X",
                "MainMenu.OnRewardNoThanksDouble", {130, 100});

    claim->coinRewardPanel = shellPanel(rt, "coinRewardPanel", rewardCanvas, "REWARD", {420, 260});
    UiDef amt;
    amt.size = {380, 80};
    claim->rewardAmountText = uiText(rt, "rewardAmountText", claim->coinRewardPanel, "0", amt, 56);
    Object* fx = rt.createUi("collectEffect", claim->coinRewardPanel);
    claim->collectEffect = fx->add<ParticleEffect>();
    claim->collectEffect->color = {0.95f, 0.75f, 0.1f, 1};
}

void buildMainMenu(Runtime& rt, const ShellContent& content) {
    Object* camObj = rt.create("cam");
    camObj->add<Camera>();

    Object* canvas = uiCanvas(rt, "MainCanvas", 0);
    uiFullscreen(rt, "background", canvas, {0.12f, 0.16f, 0.22f, 1}, true);
    Object* menuObj = rt.create("MainMenu");
    auto* menu = menuObj->add<MainMenu>();
    menuObj->add<UnlockStatic>();
    menu->cam = camObj;
    menu->mainCanvas = canvas->add<CanvasGroup>();

    UiDef title;
    title.anchor = kTop;
    title.pivot = {0.5f, 0};
    title.pos = {0, 40};
    title.size = {800, 90};
    uiText(rt, "title", canvas, "PARKLINE", title, 72);

    menu->earnTxt = shellCoinBar(rt, canvas, "earnTxt", 20);

    shellButton(rt, "playButton", canvas, "PLAY", "MainMenu.NextBtnFun", {0, 40}, {320, 90},
                kGreen);
    shellButton(rt, "dailyRewardButton", canvas, "DAILY REWARD", "MainMenu.OnDailyReward",
                {-360, 170}, {260, 64});
    shellButton(rt, "shopButton", canvas, "SHOP", "MainMenu.OnShop", {-90, 170}, {220, 64});
    shellButton(rt, "settingsButton", canvas, "SETTINGS", "SettingPanelManager.OpenSettingPanel",
                {160, 170}, {220, 64});
    shellButton(rt, "exitButton", canvas, "EXIT", "MainMenu.OnExit", {400, 170}, {200, 64}, kRed);
    shellButton(rt, "rateUsButton", canvas, "RATE US", "MainMenu.OnRateUs", {-260, 270}, {220, 56},
                kGrey);
    shellButton(rt, "moreAppsButton", canvas, "MORE GAMES", "UnlockStatic.moreApps", {0, 270},
                {220, 56}, kGrey);
    shellButton(rt, "privacyButton", canvas, "PRIVACY", "UnlockStatic.applyPrivacyPolicy",
                {260, 270}, {220, 56}, kGrey);

    menu->privacyPolicyPanel =
        shellPanel(rt, "privacyPolicyPanel", canvas, "PRIVACY POLICY", {760, 420});
    UiDef pt;
    pt.size = {680, 150};
    pt.pos = {0, -30};
    uiText(rt, "privacyText", menu->privacyPolicyPanel,
           "We use your data to show ads and improve the game.", pt, 24);
    shellButton(rt, "privacyLink", menu->privacyPolicyPanel, "READ POLICY",
                "UnlockStatic.applyPrivacyPolicy", {-130, 140}, {220, 60}, kGrey);
    shellButton(rt, "OnPrivacyBack", menu->privacyPolicyPanel, "ACCEPT", "MainMenu.OnPrivacyBack",
                {130, 140}, {220, 60}, kGreen);

    menu->shopPanel = shellPanel(rt, "shopPanel", canvas, "COINS", {700, 420});
    shellButton(rt, "OnClaimRewardShop", menu->shopPanel, "FREE 300 (VIDEO)",
                "MainMenu.OnClaimRewardShop", {0, 0}, {320, 70}, kGreen);
    shellButton(rt, "OnShopBack", menu->shopPanel, "BACK", "MainMenu.OnShopBack", {0, 130},
                {220, 60}, kGrey);

    menu->exitPanel = shellPanel(rt, "exitPanel", canvas, "QUIT THE GAME?", {600, 320});
    shellButton(rt, "OnExitYes", menu->exitPanel, "YES", "MainMenu.OnExitYes", {-130, 80},
                {200, 64}, kRed);
    shellButton(rt, "OnExitNO", menu->exitPanel, "NO", "MainMenu.OnExitNO", {130, 80}, {200, 64},
                kGreen);

    menu->loading = uiFullscreen(rt, "loading", canvas, {0.05f, 0.07f, 0.1f, 1});

    // The daily reward sits above the menu: the menu canvas is faded out and held off meanwhile.
    Object* rewardCanvas = uiCanvas(rt, "DailyRewardCanvas", 10);
    buildDailyReward(rt, menu, rewardCanvas, content);
    Object* rewardCam = rt.create("dailyRewardCam");
    rewardCam->add<Camera>()->depth = -1;
    rewardCam->setActive(false);
    menu->dailyRewardCam = rewardCam;

    Object* settingsCanvas = uiCanvas(rt, "SettingsCanvas", 20);
    buildSettingsDialog(rt, settingsCanvas);

    buildLoadingOverlay(rt);
    buildAudioManager(rt, "menuMusic");
}
}  // namespace

void registerMainMenuScene(Runtime& rt, const ShellContent& content) {
    rt.registerScene("MainMenu", [content](Runtime& r) { buildMainMenu(r, content); });
}
