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
// Builds the menu's object tree each time the scene's factory runs. Buttons name their action as
// text, a type and a method such as "MainMenu.OnShop", while the panels, texts and cameras the
// menu works on reach it through its pointer fields. The menu component is therefore made early
// and its fields are filled as each piece appears. Three canvases are numbered by layer: the menu
// at 0, the daily reward at 10 and the settings at 20.
constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr Color kRed{0.85f, 0.3f, 0.25f, 1};
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};

void buildMainMenu(Runtime& rt, const ShellContent& content) {
    Object* camObj = rt.create("cam");
    camObj->add<Camera>();

    Object* canvas = uiCanvas(rt, "MainCanvas", 0);
    uiFullscreen(rt, "background", canvas, {0.12f, 0.16f, 0.22f, 1}, true);
    Object* menuObj = rt.create("MainMenu");
    auto* menu = menuObj->add<MainMenu>();
    // Shares the menu's object. The MORE GAMES, PRIVACY and READ POLICY buttons below name this
    // type in their actions instead of MainMenu.
    menuObj->add<UnlockStatic>();
    menu->cam = camObj;
    // The group sits on the canvas object itself, so it spans the buttons and popups made under
    // that canvas but not the reward and settings canvases, which stand apart.
    menu->mainCanvas = canvas->add<CanvasGroup>();

    UiDef title;
    title.anchor = kTop;
    title.pivot = {0.5f, 0};
    title.pos = {0, 60};  // below the banner strip
    title.size = {800, 80};
    uiText(rt, "title", canvas, "PARKLINE", title, 72);

    menu->earnTxt = shellCoinBar(rt, canvas, "earnTxt", 62);

    withIcon(shellButton(rt, "playButton", canvas, "PLAY", "MainMenu.NextBtnFun", {0, 40},
                         {320, 90}, kGreen),
             "play");
    withIcon(shellButton(rt, "dailyRewardButton", canvas, "DAILY REWARD", "MainMenu.OnDailyReward",
                         {-360, 170}, {260, 64}),
             "coin");
    withIcon(
        shellButton(rt, "shopButton", canvas, "SHOP", "MainMenu.OnShop", {-90, 170}, {220, 64}),
        "shop");
    withIcon(shellButton(rt, "settingsButton", canvas, "SETTINGS",
                         "SettingPanelManager.OpenSettingPanel", {160, 170}, {220, 64}),
             "settings");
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
    // ACCEPT goes through the menu's own action, while READ POLICY runs the same action as the
    // PRIVACY button outside the panel.
    shellButton(rt, "OnPrivacyBack", menu->privacyPolicyPanel, "ACCEPT", "MainMenu.OnPrivacyBack",
                {130, 140}, {220, 60}, kGreen);

    menu->shopPanel = shellPanel(rt, "shopPanel", canvas, "COINS", {700, 420});
    withIcon(shellButton(rt, "OnClaimRewardShop", menu->shopPanel, "FREE 300 (VIDEO)",
                         "MainMenu.OnClaimRewardShop", {0, 0}, {320, 70}, kGreen),
             "video");
    withIcon(shellButton(rt, "OnShopBack", menu->shopPanel, "BACK", "MainMenu.OnShopBack", {0, 130},
                         {220, 60}, kGrey),
             "back");

    menu->exitPanel = shellPanel(rt, "exitPanel", canvas, "QUIT THE GAME?", {600, 320});
    shellButton(rt, "OnExitYes", menu->exitPanel, "YES", "MainMenu.OnExitYes", {-130, 80},
                {200, 64}, kRed);
    shellButton(rt, "OnExitNO", menu->exitPanel, "NO", "MainMenu.OnExitNO", {130, 80}, {200, 64},
                kGreen);

    // Made last on the menu canvas so that it lies over the buttons and popups made before it; a
    // piece added to this canvas after it would lie on top.
    menu->loading = uiFullscreen(rt, "loading", canvas, {0.05f, 0.07f, 0.1f, 1});

    // The daily reward sits above the menu: the menu canvas is faded out and held off meanwhile.
    Object* rewardCanvas = uiCanvas(rt, "DailyRewardCanvas", 10);
    DailyRewardDef daily;
    // The reward panel is told which menu action closes it and that a second page is wanted; the
    // objects it made come back in parts.
    daily.closeOp = "MainMenu.OnDailyRewardNoThanks";
    daily.secondPage = true;
    DailyRewardParts parts = buildDailyRewardPanel(rt, rewardCanvas, content.dailyPrizes, daily);
    menu->dailyReward = parts.panel;
    menu->dailyRewardChild = parts.days;
    menu->dailyRewardSec = parts.secondPage;
    Object* rewardCam = rt.create("dailyRewardCam");
    rewardCam->add<Camera>()->depth = -1;
    // Held off by the object's active flag, which is why the menu receives the object and not the
    // Camera component.
    rewardCam->setActive(false);
    menu->dailyRewardCam = rewardCam;

    Object* settingsCanvas = uiCanvas(rt, "SettingsCanvas", 20);
    buildSettingsDialog(rt, settingsCanvas);

    buildLoadingOverlay(rt);
    buildAudioManager(rt, "menuMusic");
}
}  // namespace

void registerMainMenuScene(Runtime& rt, const ShellContent& content) {
    // The lambda keeps its own copy of the content, since the factory can run after this call has
    // returned and the caller's object is gone. It builds into the runtime passed to it.
    rt.registerScene("MainMenu", [content](Runtime& r) { buildMainMenu(r, content); });
}
