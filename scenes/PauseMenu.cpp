/*
 * Builds the pause dialog of a level scene and connects it to the components behind it. The
 * widgets are created here and their pointers stored in the fields of SettingPanelManager,
 * PauseSettings and SettingManager. Presses go the other way, through operation strings such as
 * "PauseSettings.SetControls 1", which name a class, a method and sometimes an argument. The
 * compiler does not check those strings, so a renamed method has to be changed here by hand. One
 * DrivingControls is shared by the first two components, so it is found or made before either
 * needs it.
 */
#include "scenes/PauseMenu.hpp"

#include <string>

#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/DrivingControls.hpp"
#include "game/shell/PauseSettings.hpp"
#include "game/shell/SettingManager.hpp"
#include "game/shell/SettingPanelManager.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {
constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr Color kRed{0.85f, 0.3f, 0.25f, 1};
// Marks the OFF half of the sensor, sound and music toggles, and also plain secondary buttons such
// as BACK.
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};

// Makes a transparent caption strip that starts hidden. The text has the strip's own size and
// hangs from its top left corner, so switching the strip on or off takes the caption with it. Only
// x varies: callers pass the x of a hand button, which puts the strip right under that button, as
// y grows downwards.
Object* sidePanel(Runtime& rt, const std::string& name, Object* parent, const std::string& label,
                  float x) {
    UiDef d;
    d.pos = {x, -34};
    d.size = {180, 36};
    d.color = {0, 0, 0, 0};
    d.active = false;
    Object* o = uiPanel(rt, name, parent, d);
    UiDef t;
    t.anchor = {0, 0};
    t.pivot = {0, 0};
    t.size = d.size;
    t.color = {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    uiText(rt, name + "Text", o, label, t, 18);
    return o;
}
}  // namespace

Object* buildPauseMenu(Runtime& rt, Object* canvas) {
    (void)canvas;  // the menu draws above the level interface on a canvas of its own
    Object* menuCanvas = uiCanvas(rt, "PauseCanvas", 30);
    // The manager sits on a holder beside the dialog, not on the dialog, so hiding the dialog does
    // not deactivate its own manager.
    Object* holder = rt.createUi("SettingPanelManager", menuCanvas);
    auto* spm = holder->add<SettingPanelManager>();
    spm->dialouge = shellPanel(rt, "dialouge", menuCanvas, "PAUSED", {1000, 640});
    Object* dlg = spm->dialouge;

    // Reuses the scene's driving controls where they exist; a second set would leave the menu
    // changing controls the level does not use.
    auto* controls = rt.findObjectOfType<DrivingControls>(true);
    if (!controls) controls = rt.create("MobileButtons")->add<DrivingControls>();
    spm->MobileButtons = controls;

    UiDef coins;
    coins.anchor = kTopRight;
    coins.pivot = {1, 0};
    coins.pos = {-24, 20};
    coins.size = {200, 44};
    coins.color = {0.95f, 0.75f, 0.1f, 1};
    spm->gamePlayPauseEarning = uiText(rt, "gamePlayPauseEarning", dlg, "0", coins, 28);
    // Child of the balance text, so the icon moves and hides with it.
    shellCoinIcon(rt, spm->gamePlayPauseEarning->object(), {-60, 0}, 30);

    // The pause settings live on an object that is shown from the start, so they evaluate when
    // the level starts even though their panel waits inside the hidden menu.
    Object* psObj = rt.create("PauseSettings");
    auto* ps = psObj->add<PauseSettings>();
    // Must be added before the sensor and camera buttons are made: they are stored through a
    // pointer fetched from this object further down.
    psObj->add<SettingManager>();
    ps->MobileButtons = controls;

    const char* schemes[] = {"BUTTONS", "WHEEL", "JOYSTICK"};
    // The three lists are filled in step, so index k means the same scheme in each and in the
    // operation's argument. For k = 2 the button is JOYSTICK at x = 200, calling SetControls 2,
    // with the names controlNormal2 and controlHighlighted2.
    for (int k = 0; k < 3; ++k) {
        Button* b = shellButton(rt, "controlsButtons" + std::to_string(k), dlg, schemes[k],
                                "PauseSettings.SetControls " + std::to_string(k),
                                {-200.0f + k * 200, -185}, {180, 70}, {0.8f, 0.8f, 0.85f, 1});
        ps->controlsButtons.push_back(b->object());
        ps->ControlNormal.push_back("controlNormal" + std::to_string(k));
        ps->ControlHighLighted.push_back("controlHighlighted" + std::to_string(k));
    }
    // One row: the two hands, then the driving aids, each aid toggle the button that switches to
    // the other state.
    const Vec2 hand{220, 60};
    const float handY = -80;
    // Kept as an Image, unlike the toggles below, which are kept as objects to be shown or hidden.
    ps->LeftHandButton =
        shellButton(rt, "LeftHandButton", dlg, "LEFT HAND", "PauseSettings.LeftSideSelect",
                    {-360, handY}, hand, {1, 1, 1, 1})
            ->object()
            ->get<Image>();
    ps->RightHandButton =
        shellButton(rt, "RightHandButton", dlg, "RIGHT HAND", "PauseSettings.RightSideSelect",
                    {-120, handY}, hand, {1, 1, 1, 1})
            ->object()
            ->get<Image>();
    ps->LeftSidePanel = sidePanel(rt, "LeftSidePanel", dlg, "LEFT-HAND LAYOUT", -360);
    ps->RightSidePanel = sidePanel(rt, "RightSidePanel", dlg, "RIGHT-HAND LAYOUT", -120);
    // Shares its place with the layout strip of the same side, so the two overlap if both are
    // shown.
    ps->leftSideJetControl = sidePanel(rt, "leftSideJetControl", dlg, "", -360);
    ps->rightSideJetControl = sidePanel(rt, "rightSideJetControl", dlg, "", -120);
    auto* aids = psObj->get<SettingManager>();
    // The label tells the present state and the operation asks for the opposite one, so the ON
    // button calls SensorsOFF. Both halves of a pair share one position, and just one may be
    // active at a time.
    aids->sensorsOnBtn = shellButton(rt, "sensorsOnBtn", dlg, "SENSORS: ON",
                                     "SettingManager.SensorsOFF", {120, handY}, hand)
                             ->object();
    aids->sensorsOffBtn = shellButton(rt, "sensorsOffBtn", dlg, "SENSORS: OFF",
                                      "SettingManager.SensorsON", {120, handY}, hand, kGrey)
                              ->object();
    aids->cameraChaseBtn = shellButton(rt, "cameraChaseBtn", dlg, "CAMERA: CHASE",
                                       "SettingManager.CameraTop", {360, handY}, hand)
                               ->object();
    aids->cameraTopBtn = shellButton(rt, "cameraTopBtn", dlg, "CAMERA: TOP",
                                     "SettingManager.CameraChase", {360, handY}, hand)
                             ->object();
    // The menu starts out showing sensors on and the chase camera.
    aids->sensorsOffBtn->setActive(false);
    aids->cameraTopBtn->setActive(false);

    // Steering sensitivity: a bar between two press-and-hold buttons.
    UiDef barBg;
    barBg.pos = {0, 65};
    barBg.size = {400, 30};
    barBg.color = {0.2f, 0.2f, 0.25f, 1};
    Object* bar = uiPanel(rt, "SteeringBar", dlg, barBg);
    UiDef fill;
    fill.anchor = {0, 0};
    fill.pivot = {0, 0};
    fill.size = barBg.size;
    fill.color = {0.95f, 0.75f, 0.1f, 1};
    ps->SteeringFill = uiImage(rt, "SteeringFill", bar, fill);
    // Draws a share of the width instead of resizing the image: at one half, 200 of the 400 units
    // show.
    ps->SteeringFill->fillMethod = Image::FillMethod::Horizontal;
    // Lets presses pass through the fill, which is only a display.
    ps->SteeringFill->raycastTarget = false;
    // The buttons are 60 wide and centred 250 from the middle, so their inner edges at 220 stay 20
    // clear of the bar, which ends at 200.
    ps->SteerLeft = shellButton(rt, "SteerLeft", dlg, "-", "", {-250, 65}, {60, 60});
    ps->SteerRight = shellButton(rt, "SteerRight", dlg, "+", "", {250, 65}, {60, 60});
    UiDef sensLabel;
    sensLabel.pos = {0, 22};
    sensLabel.size = {400, 30};
    uiText(rt, "sensitivityLabel", dlg, "STEERING SENSITIVITY", sensLabel, 18);

    // Toggle looks: each is the button that switches to the other state.
    // One row of five equal buttons across the dialog.
    const Vec2 row{184, 56};
    // Buttons 184 wide at a step of 196 leave gaps of 12. The outer centres at 392 put the row's
    // ends at 484, inside the dialog's half width of 500; a sixth button would not fit.
    const float rowY = 165, step = 196;
    ps->SoundOn = shellButton(rt, "SoundOn", dlg, "SOUND: ON", "PauseSettings.soundOff",
                              {-2 * step, rowY}, row)
                      ->object();
    ps->SoundOff = shellButton(rt, "SoundOff", dlg, "SOUND: OFF", "PauseSettings.soundOn",
                               {-2 * step, rowY}, row, kGrey)
                       ->object();
    ps->MusicOn =
        shellButton(rt, "MusicOn", dlg, "MUSIC: ON", "PauseSettings.musicOff", {-step, rowY}, row)
            ->object();
    ps->MusicOff = shellButton(rt, "MusicOff", dlg, "MUSIC: OFF", "PauseSettings.musicOn",
                               {-step, rowY}, row, kGrey)
                       ->object();
    ps->SoundOff->setActive(false);
    ps->MusicOff->setActive(false);
    withIcon(shellButton(rt, "ShopShow", dlg, "COINS", "PauseSettings.ShopShow", {0, rowY}, row),
             "coin");
    shellButton(rt, "VisitWeb", dlg, "PRIVACY", "PauseSettings.VisitWeb", {step, rowY}, row, kGrey);
    shellButton(rt, "moreApps", dlg, "MORE GAMES", "PauseSettings.moreApps", {2 * step, rowY}, row,
                kGrey);

    withIcon(shellButton(rt, "resumeButton", dlg, "RESUME", "GamePlayManager.resume", {-375, 260},
                         {220, 64}, kGreen),
             "play");
    withIcon(shellButton(rt, "restartButton", dlg, "RESTART", "GamePlayManager.restart",
                         {-125, 260}, {220, 64}),
             "restart");
    // Goes to TriggeringManager, while the other three buttons of this row go to GamePlayManager.
    shellButton(rt, "giveUpButton", dlg, "GIVE UP", "TriggeringManager.pauseLevelFail", {125, 260},
                {220, 64}, kGrey);
    withIcon(shellButton(rt, "homeButton", dlg, "HOME", "GamePlayManager.mainMenu", {375, 260},
                         {220, 64}, kRed),
             "home");

    // Parented to the menu canvas, not the dialog, so it can be shown whether or not the dialog
    // is.
    ps->ShopPanel = shellPanel(rt, "ShopPanel", menuCanvas, "COINS", {600, 360});
    UiDef earn;
    earn.pos = {0, -40};
    earn.size = {400, 60};
    earn.color = {0.95f, 0.75f, 0.1f, 1};
    ps->earningDisplayText = uiText(rt, "earningDisplayText", ps->ShopPanel, "0", earn, 40);
    shellCoinIcon(rt, ps->earningDisplayText->object(), {-90, 0}, 40);
    withIcon(shellButton(rt, "FreeCashAd", ps->ShopPanel, "FREE CASH", "PauseSettings.FreeCashAd",
                         {-120, 100}),
             "video");
    withIcon(shellButton(rt, "ShopClose", ps->ShopPanel, "BACK", "PauseSettings.ShopClose",
                         {120, 100}, {200, 60}, kGrey),
             "back");

    if (!rt.findObjectOfType<AudioManager>(true)) buildAudioManager(rt, "levelMusic");
    return dlg;
}
