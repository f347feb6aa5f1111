/*
 * Builds the interface pieces that menu and level scenes have in common: widget trees plus the
 * manager components that drive them. The larger builders create their widgets with the uiPanel
 * family of helpers, store the pointers in the fields of a manager and return that manager or a
 * bundle of parts. Buttons reach their managers through operation names given as text, so renaming
 * an operation means changing it here too. Dialogs go through shellPanel, which pairs a panel with
 * a dimming blocker that follows its shown state. Siblings draw in the order they are made, so
 * moving a build call can put one widget behind another.
 */
#include "scenes/ShellUi.hpp"

#include <algorithm>

#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/DailyRewardCalendar.hpp"
#include "game/shell/DailyRewardClaim.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/SettingPanelManager.hpp"
#include "game/ui/ActivationEvent.hpp"
#include "game/ui/AnimateBlink.hpp"
#include "game/ui/DeactivationEvent.hpp"
#include "game/ui/ModalPanel.hpp"
#include "game/ui/PanelIntro.hpp"
#include "scenes/UiBuild.hpp"

LoadingPanel* buildLoadingOverlay(Runtime& rt) {
    // Order 100 puts the overlay above canvases with lower orders, such as the splash canvas at 0
    // and the driving interface at 5.
    Object* canvas = uiCanvas(rt, "LoadingCanvas", 100);
    auto* lp = canvas->add<LoadingPanel>();
    // uiFullscreen hides what it makes unless told otherwise. The overlay is therefore built
    // switched off, and so are both logos inside it: showing a logo takes switching on the dialog
    // and the logo itself.
    lp->dialouge = uiFullscreen(rt, "dialouge", canvas, {0.05f, 0.07f, 0.1f, 1});
    UiDef logo;
    logo.size = {420, 180};
    logo.pos = {0, -40};
    logo.active = false;
    logo.color = {0.95f, 0.75f, 0.1f, 1};
    lp->splashLogo = uiPanel(rt, "splashLogo", lp->dialouge, logo);
    lp->splashLogo->get<Image>()->sprite = "splashLogo";
    // One layout serves both logos, so they share a spot and differ only in colour, picture and
    // name text. Showing both would stack them.
    logo.color = {0.2f, 0.6f, 0.95f, 1};
    lp->otherThanSplashLogo = uiPanel(rt, "otherThanSplashLogo", lp->dialouge, logo);
    lp->otherThanSplashLogo->get<Image>()->sprite = "loadingLogo";
    // The logos are drawn boxes: the game's name on them, or the player sees an empty plate.
    UiDef name;
    // Top-left anchor and pivot with the logo's own size make the name's box cover the logo
    // exactly, wherever the logo stands.
    name.anchor = {0, 0};
    name.pivot = {0, 0};
    name.size = logo.size;
    name.color = Color::black();
    uiText(rt, "splashLogoName", lp->splashLogo, "PARKLINE", name, 56);
    name.color = Color::white();
    uiText(rt, "loadingLogoName", lp->otherThanSplashLogo, "PARKLINE", name, 56);
    UiDef t;
    t.pos = {0, 160};
    t.size = {600, 60};
    uiText(rt, "loadingText", lp->dialouge, "LOADING...", t, 36);
    return lp;
}

Text* shellCoinBar(Runtime& rt, Object* canvas, const std::string& labelName, float top) {
    UiDef coins;
    coins.anchor = kTopRight;
    // Anchor and pivot are both at the right edge, so an x of -20 leaves a 20 pixel margin
    // whatever the bar's width.
    coins.pivot = {1, 0};
    coins.pos = {-20, top};
    coins.size = {240, 56};
    coins.color = {0, 0, 0, 0.5f};
    Object* coinBar = uiPanel(rt, "coinBar", canvas, coins);
    UiDef ct;
    ct.anchor = {0, 0};
    ct.pivot = {0, 0};
    ct.size = coins.size;
    ct.color = {0.95f, 0.75f, 0.1f, 1};
    // The offset counts from the bar's centre: with a width of 240, -86 puts the coin's centre 120
    // - 86 = 34 pixels from the left edge.
    shellCoinIcon(rt, coinBar, {-86, 0}, 30);
    return uiText(rt, labelName, coinBar, "0", ct, 30);
}

Object* shellCoinIcon(Runtime& rt, Object* parent, Vec2 pos, float size) {
    UiDef d;
    d.pos = pos;
    d.size = {size, size};
    Image* im = uiImage(rt, "coinIcon", parent, d);
    im->sprite = "coin";
    // The picture stays out of mouse hits, so a coin lying over a button or cell does not swallow
    // the press.
    im->raycastTarget = false;
    return im->object();
}

AudioManager* buildAudioManager(Runtime& rt, const std::string& musicClip, bool resultJingles) {
    Object* o = rt.create("AudioManager");
    auto* am = o->add<AudioManager>();
    Object* click = rt.create("soundAudioSource", o);
    am->soundAudioSource = click->add<AudioSource>();
    am->soundAudioSource->clip = "click";
    // With no music clip the field musicAudioSource is not assigned here, and the same holds for
    // the two result sources below without resultJingles. Code that plays them has to allow for
    // that.
    if (!musicClip.empty()) {
        Object* music = rt.create("musicAudioSource", o);
        am->musicAudioSource = music->add<AudioSource>();
        am->musicAudioSource->clip = musicClip;
        am->musicAudioSource->loop = true;
        am->musicAudioSource->playOnAwake = true;
    }
    if (resultJingles) {
        am->winClip = rt.create("winClip", o)->add<AudioSource>();
        am->winClip->clip = "win";
        am->loseClip = rt.create("loseClip", o)->add<AudioSource>();
        am->loseClip->clip = "lose";
    }
    return am;
}

Object* shellPanel(Runtime& rt, const std::string& name, Object* parent, const std::string& title,
                   Vec2 size, bool active, bool modal) {
    // Stays null for a panel that is not modal, which is what skips the linking step further down.
    // The blocker must be made before the panel, under the same parent, to end up behind it.
    Object* blocker = nullptr;
    // Dark enough that the menu below reads as set aside, not as a second set of buttons.
    if (modal) blocker = uiFullscreen(rt, name + "Blocker", parent, {0, 0, 0, 0.6f}, active);
    UiDef d;
    d.size = size;
    d.color = {0.1f, 0.12f, 0.16f, 1};
    d.active = active;
    Object* panel = uiPanel(rt, name, parent, d);
    if (!title.empty()) {
        UiDef t;
        t.anchor = kTop;
        t.pivot = {0.5f, 0};
        t.pos = {0, 16};
        // The title is 40 pixels narrower than the panel and centred, leaving 20 on each side: a
        // 760 wide dialog gets a 720 wide title.
        t.size = {size.x - 40, 50};
        uiText(rt, name + "Title", panel, title, t, 34);
    }
    if (blocker) shellLinkBlocker(blocker, panel);
    addPanelIntro(panel);
    return panel;
}

// Copies the panel's present state to the blocker once, then follows the panel's activation and
// deactivation events. Calling it again for the same panel would add a second pair of listeners.
void shellLinkBlocker(Object* blocker, Object* panel) {
    // The blocker goes with its panel, whoever shows or hides the panel.
    uint64_t id = blocker->id();
    // The listeners keep the blocker's id and look it up at each event, so a blocker that no
    // longer exists is simply not found, where a stored pointer would dangle.
    auto setBlocker = [id](bool on) {
        if (Object* b = Runtime::get().byId(id)) b->setActive(on);
    };
    // A panel built already shown gets its blocker at once, without waiting for an event.
    blocker->setActive(panel->activeSelf());
    markModal(panel);
    panel->add<ActivationEvent>()->m_MyEvent.add([setBlocker] { setBlocker(true); });
    panel->add<DeactivationEvent>()->m_MyEvent.add([setBlocker] { setBlocker(false); });
}

// A null button passes through untouched, so the call can wrap a builder's result without a check
// of its own.
Button* withIcon(Button* b, const std::string& icon) {
    if (b) b->icon = icon;
    return b;
}

// Keeps the centre anchor and pivot of UiDef, so pos runs from the parent's centre to the button's
// centre, with positive y further down.
Button* shellButton(Runtime& rt, const std::string& name, Object* parent, const std::string& label,
                    const std::string& op, Vec2 pos, Vec2 size, Color color) {
    UiDef d;
    d.pos = pos;
    d.size = size;
    d.color = color;
    return uiButton(rt, name, parent, label, op, d);
}

SettingPanelManager* buildSettingsDialog(Runtime& rt, Object* canvas) {
    // The manager sits on its own object beside the dialog. The dialog is built hidden, and hiding
    // it does not switch off the manager's object.
    Object* holder = rt.createUi("SettingPanelManager", canvas);
    auto* spm = holder->add<SettingPanelManager>();
    spm->dialouge = shellPanel(rt, "dialouge", canvas, "SETTINGS", {760, 600});
    Object* dlg = spm->dialouge;

    // One preview per scheme, shown one at a time between the arrows.
    const char* schemes[] = {"BUTTONS", "STEERING WHEEL", "JOYSTICK"};
    // The index k ties together the caption, the picture controlsPreview0 to controlsPreview2 and
    // the place in spm->controls. Adding or moving a scheme means keeping these in step, along
    // with the loop's count. The previews are all built shown on one spot, so picking the visible
    // one is left to the manager.
    for (int k = 0; k < 3; ++k) {
        UiDef p;
        p.pos = {0, -110};
        p.size = {300, 130};
        p.color = Color::white();  // the preview is drawn in its own colours
        Object* prev = uiPanel(rt, "controls" + std::to_string(k), dlg, p);
        prev->get<Image>()->sprite = std::string("controlsPreview") + std::to_string(k);
        UiDef t;
        // Bottom anchor and bottom pivot put the caption's lower edge 4 pixels above the
        // preview's, inside the picture.
        t.anchor = kBottom;
        t.pivot = {0.5f, 1};
        t.pos = {0, -4};
        t.size = {p.size.x, 34};
        uiText(rt, "controlsLabel" + std::to_string(k), prev, schemes[k], t, 24);
        spm->controls.push_back(prev);
    }
    shellButton(rt, "LeftClick", dlg, "<", "SettingPanelManager.LeftClick", {-220, -110}, {70, 70});
    shellButton(rt, "RightClick", dlg, ">", "SettingPanelManager.RightClick", {220, -110},
                {70, 70});

    // Each toggle look is a button that switches to the other state.
    spm->musicOn = shellButton(rt, "musicOn", dlg, "MUSIC: ON", "SettingPanelManager.MusicOFF",
                               {-170, 30}, {280, 60})
                       ->object();
    // Lies exactly over the ON look. The label tells the present state and the operation names the
    // state a press leads to, so MUSIC: OFF is bound to MusicON. The other pairs work the same
    // way.
    spm->musicOff = shellButton(rt, "musicOff", dlg, "MUSIC: OFF", "SettingPanelManager.MusicON",
                                {-170, 30}, {280, 60}, {0.6f, 0.6f, 0.6f, 1})
                        ->object();
    spm->flipOffBtn = shellButton(rt, "flipOffBtn", dlg, "SIDE: LEFT",
                                  "SettingPanelManager.FlipControlOn", {170, 30}, {280, 60})
                          ->object();
    spm->flipOnBtn = shellButton(rt, "flipOnBtn", dlg, "SIDE: RIGHT",
                                 "SettingPanelManager.FlipControlOFF", {170, 30}, {280, 60})
                         ->object();
    // One look of each pair starts hidden, so the dialog as built reads music on and side left.
    // With both shown, the later one would cover the other.
    spm->flipOnBtn->setActive(false);
    spm->musicOff->setActive(false);

    spm->sensorsOnBtn = shellButton(rt, "sensorsOnBtn", dlg, "SENSORS: ON",
                                    "SettingPanelManager.SensorsOFF", {-170, 110}, {280, 60})
                            ->object();
    spm->sensorsOffBtn =
        shellButton(rt, "sensorsOffBtn", dlg, "SENSORS: OFF", "SettingPanelManager.SensorsON",
                    {-170, 110}, {280, 60}, {0.6f, 0.6f, 0.6f, 1})
            ->object();
    spm->cameraChaseBtn = shellButton(rt, "cameraChaseBtn", dlg, "CAMERA: CHASE",
                                      "SettingPanelManager.CameraTop", {170, 110}, {280, 60})
                              ->object();
    spm->cameraTopBtn = shellButton(rt, "cameraTopBtn", dlg, "CAMERA: TOP",
                                    "SettingPanelManager.CameraChase", {170, 110}, {280, 60})
                            ->object();
    // The second row starts as sensors on and chase camera.
    spm->sensorsOffBtn->setActive(false);
    spm->cameraTopBtn->setActive(false);

    shellButton(rt, "SaveSettings", dlg, "SAVE", "SettingPanelManager.SaveSettings", {-130, 220},
                {220, 64}, {0.2f, 0.8f, 0.3f, 1});
    shellButton(rt, "CancelSettings", dlg, "CANCEL", "SettingPanelManager.CancelSettings",
                {130, 220}, {220, 64}, {0.85f, 0.3f, 0.25f, 1});
    return spm;
}

// The calendar and the claim are two components on the panel object. The calendar gets the prizes,
// the claim button and the timer text; the claim gets the day markers and the reward popup, and
// points to the calendar.
DailyRewardParts buildDailyRewardPanel(Runtime& rt, Object* canvas, const std::vector<int>& prizes,
                                       const DailyRewardDef& def) {
    constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};
    constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};
    DailyRewardParts parts;
    parts.panel = shellPanel(rt, def.name, canvas, "DAILY REWARD", {980, 560});
    Object* panel = parts.panel;
    auto* calendar = panel->add<DailyRewardCalendar>();
    calendar->prizes = prizes;
    auto* claim = panel->add<DailyRewardClaim>();
    claim->calendar = calendar;
    claim->dailyRewardPanel = panel;
    parts.claim = claim;

    UiDef page;
    page.size = {940, 300};
    page.pos = {0, -40};
    page.color = {0, 0, 0, 0};
    parts.days = uiPanel(rt, "dailyRewardChild", panel, page);
    const int n = static_cast<int>(prizes.size());
    // Cells shrink once 120 pixels each would exceed 900 in total: 7 prizes keep 120, since 900 /
    // 7 is about 128, while 10 prizes get 90. The test on n avoids dividing by zero for an empty
    // list.
    const float w = n > 0 ? std::min(120.0f, 900.0f / n) : 120.0f;
    for (int d = 0; d < n; ++d) {
        UiDef day;
        // Centres the row on the page with gaps of 8. For 7 prizes the step is 128, so day 1
        // stands at (0 - 3) * 128 = -384, day 4 at 0 and day 7 at 384.
        day.pos = {(d - (n - 1) / 2.0f) * (w + 8), 0};
        day.size = {w, 150};
        day.color = {0.25f, 0.3f, 0.4f, 1};
        Object* cell = uiPanel(rt, "day" + std::to_string(d + 1), parts.days, day);
        UiDef t;
        t.anchor = {0.5f, 0};
        t.pivot = {0.5f, 0};
        t.pos = {0, 8};
        t.size = {w, 36};
        uiText(rt, "dayTitle" + std::to_string(d + 1), cell, "DAY " + std::to_string(d + 1), t, 20);
        // The title's layout is reused for the amount, so anchor, pivot and position must all be
        // reset; width and height carry over.
        t.anchor = {0.5f, 0.5f};
        t.pivot = {0.5f, 0.5f};
        t.pos = {0, 20};
        uiText(rt, "dayAmount" + std::to_string(d + 1), cell, std::to_string(prizes[d]), t, 24);
        shellCoinIcon(rt, cell, {0, -12}, 30);
        UiDef mark;
        mark.size = {w - 10, 140};
        mark.color = {0.2f, 0.8f, 0.3f, 0.55f};
        mark.active = false;
        // Pushed in day order, so dayMarkers[0] belongs to day 1. As the cell's last child a shown
        // marker covers the title, amount and coin, which its alpha of 0.55 lets through.
        claim->dayMarkers.push_back(uiPanel(rt, "dayMarker" + std::to_string(d + 1), cell, mark));
    }
    // A glow that pulses behind the claim button, so the day's prize is hard to miss.
    auto* blink = panel->add<AnimateBlink>();
    // Both glow boxes are 240 by 84 behind a 220 by 64 button with the same centre, so a 10 pixel
    // rim shows. Made after the button, they would cover it.
    UiDef glow;
    glow.pos = {-250, 200};
    glow.size = {240, 84};
    glow.color = {0.95f, 0.85f, 0.3f, 0.8f};
    blink->onObject = uiPanel(rt, "claimGlowOn", panel, glow);
    glow.color = {0.95f, 0.85f, 0.3f, 0.25f};
    blink->closeObject = uiPanel(rt, "claimGlowOff", panel, glow);
    // The calendar holds the pointer to this button, though the press goes to DailyRewardClaim.
    calendar->claimButton = shellButton(rt, "claimButton", panel, "CLAIM", "DailyRewardClaim.Claim",
                                        {-250, 200}, {220, 64}, kGreen);
    calendar->claimButton->icon = "coin";
    UiDef timer;
    timer.pos = {-250, 140};
    timer.size = {300, 40};
    calendar->timerText = uiText(rt, "timerText", panel, "", timer, 24);
    shellButton(rt, "OnWatchDailytRewardDouble", panel, "2X (VIDEO)",
                "DailyRewardClaim.WatchDoubled", {0, 200}, {220, 64})
        ->icon = "video";
    parts.close = shellButton(rt, "OnDailyRewardNoThanks", panel, "NO THANKS", def.closeOp,
                              {250, 200}, {220, 64}, kGrey);
    // With an empty closeOp uiButton bound nothing, so the press gets its action here. Hiding the
    // panel also takes its blocker away through the deactivation event.
    if (def.closeOp.empty()) parts.close->addListener([panel] { panel->setActive(false); });

    if (def.secondPage) {
        // The page is a child of the reward panel, so it cannot be seen while that panel is
        // hidden. Its buttons name MainMenu operations, which ties this option to the menu.
        parts.secondPage = shellPanel(rt, "dailyRewardSec", panel, "", {940, 300});
        shellButton(rt, "OnRewardNoThanks", parts.secondPage, "COLLECT",
                    "MainMenu.OnRewardNoThanks", {-130, 100})
            ->icon = "coin";
        shellButton(rt, "OnRewardNoThanksDouble", parts.secondPage, "COLLECT 2X",
                    "MainMenu.OnRewardNoThanksDouble", {130, 100})
            ->icon = "video";
    }

    // A child of the canvas and not of the reward panel, so it can be shown while that panel is
    // hidden.
    claim->coinRewardPanel = shellPanel(rt, "coinRewardPanel", canvas, "REWARD", {420, 260});
    UiDef amt;
    amt.size = {380, 80};
    claim->rewardAmountText = uiText(rt, "rewardAmountText", claim->coinRewardPanel, "0", amt, 56);
    shellCoinIcon(rt, claim->coinRewardPanel, {-130, 0}, 48);
    Object* fx = rt.createUi("collectEffect", claim->coinRewardPanel);
    claim->collectEffect = fx->add<ParticleEffect>();
    claim->collectEffect->color = {0.95f, 0.75f, 0.1f, 1};
    return parts;
}
