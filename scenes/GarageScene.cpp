// The garage "RACING_GAME_GARAGE_demo_02": the screen manager with every garage panel, the
// profile bar, the first-visit profile panel and the profile dialog, the daily reward, the coins
// panel, settings and the purchase fade. The garage screens fill their panels in.
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "game/customization/CustomizationContent.hpp"
#include "game/play/CutsceneManager.hpp"
#include "game/play/LevelScenes.hpp"
#include "game/results/GetThisCar.hpp"
#include "game/results/LevelProgress.hpp"
#include "game/shell/DailyRewardCalendar.hpp"
#include "game/shell/DailyRewardClaim.hpp"
#include "game/shell/FadeInFadeOutManger.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PlayerProfileCustomizationScreen.hpp"
#include "game/shell/PlayerProfileManager.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/UIManager.hpp"
#include "game/shell/UnlockStatic.hpp"
#include "game/ui/rotate.hpp"
#include "scenes/CustomizationScreens.hpp"
#include "scenes/GarageScreens.hpp"
#include "scenes/ModeScreens.hpp"
#include "scenes/ShellContent.hpp"
#include "scenes/ShellScenes.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {
// Green goes on the buttons that confirm or go forward, and on the stat fills; grey goes on those
// that leave or open something to read. GarageScreens.cpp holds its own copy of both values in its
// own unnamed namespace, so a change of shade has to be made in both places.
constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};
constexpr Color kTick{0.2f, 0.85f, 0.3f, 1};

// Returns the panel object, not its Image, so that a caller can stack several pictures on one spot
// and switch between them with setActive. The sprite is set after uiPanel because it belongs to
// the Image that uiPanel puts on the object.
Object* picture(Runtime& rt, const std::string& name, Object* parent, const std::string& sprite,
                Vec2 pos, Vec2 size, bool active = true) {
    UiDef d;
    d.pos = pos;
    d.size = size;
    d.color = Color::white();  // pictures show in their own colours
    d.active = active;
    Object* o = uiPanel(rt, name, parent, d);
    o->get<Image>()->sprite = sprite;
    return o;
}

// Starts hidden and sits in the parent's top right corner, with anchor and pivot both at {1, 0}.
// It ignores the pointer, so a tap on the tick still reaches the button it marks. Callers that
// look the tick up as child 0 depend on it being added before the button's other children.
Object* tickMark(Runtime& rt, const std::string& name, Object* parent, Vec2 size) {
    UiDef d;
    d.anchor = {1, 0};
    d.pivot = {1, 0};
    d.size = size;
    d.color = kTick;
    d.active = false;
    Object* t = uiPanel(rt, name, parent, d);
    t->get<Image>()->raycastTarget = false;
    return t;
}

// The first-visit panel: default name, avatar browsing, flags, Okay.
void buildProfilePanel(Runtime& rt, UIManager* ui, Object* canvas, const ShellContent& content,
                       const std::vector<Object*>& profileBarAvatars, Text* profileBarName) {
    ui->playerProfilePanel =
        shellPanel(rt, "playerProfilePanel", canvas, "YOUR PROFILE", {900, 560});
    Object* panel = ui->playerProfilePanel;
    // The manager runs from the start, while its panel waits hidden.
    auto* ppm = rt.create("PlayerProfileManager")->add<PlayerProfileManager>();
    // The avatar pictures all share one spot, so no more than one may be active at a time. Index 0
    // starts shown, and the bar's avatars are built from the same list with the same start, so one
    // index means the same avatar in both places.
    for (size_t i = 0; i < content.avatars.size(); ++i)
        ppm->avatarImages.push_back(picture(rt, "avatarImage" + std::to_string(i), panel,
                                            content.avatars[i], {0, -128}, {140, 140}, i == 0));
    // The operation string names a component type and its method, with an argument after a space
    // where one is needed. It is plain text, so renaming the method without changing the string is
    // not caught by the compiler.
    ppm->leftButton = shellButton(rt, "leftButton", panel, "<", "PlayerProfileManager.leftBtnFun",
                                  {-140, -128}, {70, 70});
    ppm->rightButton = shellButton(rt, "rightButton", panel, ">",
                                   "PlayerProfileManager.rightBtnFun", {140, -128}, {70, 70});
    // The first avatar is the one on show, so there is nothing before it to step back to. This has
    // to stay in line with the i == 0 test above.
    ppm->leftButton->interactable = false;
    UiDef name;
    name.pos = {0, -30};
    name.size = {500, 50};
    ppm->playerNameText = uiText(rt, "playerNameText", panel, "", name, 34);
    // The count comes from the flag sprites alone, yet the loop reads countryNames with the same
    // index, so that list must be at least as long.
    const int n = static_cast<int>(content.flagSprites.size());
    // Each flag carries its country's name on a strip along its foot, inside the button, so the
    // names neither spill onto the row below nor sink into the dark panel.
    for (int i = 0; i < n; ++i) {
        // Five flags to a row, centred on the panel. Flag 7 is in column 2 of row 1, giving x = (2
        // - 2) * 150 = 0 and y = 60 + 84 = 144. The integer division i / 5 picks the row, and the
        // 130 by 76 buttons leave gaps of 20 across and 8 down.
        float x = (i % 5 - 2) * 150.0f, y = 60.0f + (i / 5) * 84.0f;
        Button* b = shellButton(rt, "flag" + std::to_string(i), panel, "",
                                "PlayerProfileManager.BtnOnSelectCountry " + std::to_string(i),
                                {x, y}, {130, 76}, Color::white());
        // The button was made white so that the flag's own colours come through untinted. The
        // index in its operation string is the same i used for the sprite, the name and the place
        // in ppm->flags, so these four must not be reordered separately.
        b->object()->get<Image>()->sprite = content.flagSprites[i];
        tickMark(rt, "flagTick" + std::to_string(i), b->object(), {26, 26});  // child 0
        UiDef strip;
        strip.anchor = kBottom;
        strip.pivot = {0.5f, 1};
        strip.size = {130, 24};
        strip.color = {0, 0, 0, 0.6f};
        Object* stripObj = uiPanel(rt, "flagStrip" + std::to_string(i), b->object(), strip);
        // The strip lies over the foot of the button, so it has to let the pointer through for a
        // tap on the name to select the flag.
        stripObj->get<Image>()->raycastTarget = false;
        UiDef label;
        label.anchor = {0, 0};
        label.pivot = {0, 0};
        label.size = strip.size;
        uiText(rt, "flagName" + std::to_string(i), stripObj, content.countryNames[i], label, 14);
        ppm->flags.push_back(b->object());
    }
    // These two belong to the profile bar on the garage canvas, not to this panel. The manager
    // only gets pointers to them, which is why buildGarage makes the bar before it calls this
    // function.
    ppm->avatarsProfileBar = profileBarAvatars;
    ppm->avatarNameProfileBarTxt = profileBarName;
    shellButton(rt, "okay", panel, "OKAY", "PlayerProfileManager.okay", {0, 230}, {220, 60},
                kGreen);
}

// The profile dialog: name field, avatar chooser, flag list with names, terms tick box.
PlayerProfileCustomizationScreen* buildProfileDialog(Runtime& rt, Object* canvas,
                                                     const ShellContent& content, Text* outsideName,
                                                     Image* outsideFlag, Image* outsideAvatar,
                                                     Object* cameraObj) {
    // The screen spans the whole canvas from its top left corner and stays active, so it is made
    // fully transparent and deaf to the pointer. Otherwise it would cover the garage or swallow
    // its taps while the dialog is closed.
    UiDef screenDef;
    screenDef.anchor = {0, 0};
    screenDef.pivot = {0, 0};
    screenDef.size = {1280, 720};
    screenDef.color = {0, 0, 0, 0};
    // Shown with the garage: each start fills the profile bar from the stored profile and
    // brings the dialog up by itself until it has been accepted once.
    screenDef.active = true;
    Object* screen = uiPanel(rt, "profileScreen", canvas, screenDef);
    screen->get<Image>()->raycastTarget = false;
    // The component sits on the screen and not on ProfileDialoge, which is its child. Hiding the
    // dialog therefore leaves the component active.
    auto* pcs = screen->add<PlayerProfileCustomizationScreen>();
    pcs->CameraObj = cameraObj;
    pcs->playerIcon = content.avatars;
    pcs->countryNames = content.countryNames;
    pcs->CountryFlags = content.flagSprites;
    // The three outside widgets are on the profile bar, on another canvas. They must be built
    // before this call, and they show the stored profile while the dialog itself is closed.
    pcs->PlayerNameTxt = outsideName;
    pcs->SelectedFlag = outsideFlag;
    pcs->selectedAvatar = outsideAvatar;

    pcs->ProfileDialoge = shellPanel(rt, "ProfileDialoge", screen, "PROFILE", {1000, 620});
    Object* dlg = pcs->ProfileDialoge;
    // Needs at least one avatar in the content, since front() has no defined result on an empty
    // vector.
    pcs->pPlayerIcon =
        picture(rt, "pPlayerIcon", dlg, content.avatars.front(), {-330, -140}, {150, 150})
            ->get<Image>();
    // The two arrows call the same method and differ only in the argument: 0 on the button that
    // goes back, 1 on the one that goes on. They are stored in that order, previous first.
    pcs->orgProfileBtnHandlers.push_back(
        shellButton(rt, "previousAvatar", dlg, "<",
                    "PlayerProfileCustomizationScreen.SetPlayerAvatar 0", {-450, -140}, {60, 60})
            ->object());
    pcs->orgProfileBtnHandlers.push_back(
        shellButton(rt, "nextAvatar", dlg, ">",
                    "PlayerProfileCustomizationScreen.SetPlayerAvatar 1", {-210, -140}, {60, 60})
            ->object());
    UiDef label;
    label.pos = {150, -200};
    label.size = {500, 44};
    pcs->PlayerName =
        uiText(rt, "PlayerName", dlg, PlayerProfileCustomizationScreen::kDefaultName, label, 28);
    UiDef field;
    field.pos = {150, -140};
    field.size = {500, 56};
    field.color = {0.95f, 0.95f, 0.95f, 1};
    // The input field is added to the plain panel's own object, so the pale panel serves as its
    // background and the two are shown, hidden and moved together.
    Object* fieldObj = uiPanel(rt, "playerNameIF", dlg, field);
    pcs->playerNameIF = fieldObj->add<InputField>();
    pcs->playerNameIF->placeholder = "ENTER YOUR NAME";

    const int n = static_cast<int>(content.flagSprites.size());
    for (int i = 0; i < n; ++i) {
        // Same five-column layout as the first-visit panel, only wider. Entry 7 lands at x = 0, y
        // = 90, and the outer columns at -370 and 370. The 175 by 80 entries leave a gap of 10
        // both ways.
        float x = (i % 5 - 2) * 185.0f, y = 0.0f + (i / 5) * 90.0f;
        Button* entry =
            shellButton(rt, "flagHolder" + std::to_string(i), dlg, "",
                        "PlayerProfileCustomizationScreen.BtnOnSelectCountry " + std::to_string(i),
                        {x, y}, {175, 80}, {0.25f, 0.3f, 0.4f, 1});
        Object* e = entry->object();
        // The numbered children are a fixed order: tick, frame, flag, country name. Adding a child
        // between them, or giving the button a caption that becomes a child, would shift the
        // indexes. The flag gets no sprite and the name no text here; the component was handed
        // both lists above.
        tickMark(rt, "tick", e, {24, 24});  // child 0
        UiDef bg;
        // Zero size and zero alpha make the frame invisible; what matters is that it takes index
        // 1, so that the flag stays at 2 and the name at 3.
        bg.size = {0, 0};
        bg.color = {0, 0, 0, 0};
        uiPanel(rt, "frame", e, bg);  // child 1
        UiDef flag;
        flag.anchor = {0, 0.5f};
        flag.pivot = {0, 0.5f};
        flag.pos = {8, 0};
        flag.size = {60, 40};
        uiPanel(rt, "flag", e, flag)->get<Image>()->raycastTarget = false;  // child 2
        UiDef name;
        name.anchor = {0, 0.5f};
        name.pivot = {0, 0.5f};
        name.pos = {72, 0};
        name.size = {100, 60};
        uiText(rt, "countryName", e, "", name, 16);  // child 3
        // Holder i carries i in its operation string as well, so the order of this list has to
        // follow the order of the flag sprites.
        pcs->flagHolder.push_back(e);
    }

    Button* check =
        shellButton(rt, "CheckBtn", dlg, "", "PlayerProfileCustomizationScreen.checkFunc",
                    {-400, 240}, {50, 50}, {0.95f, 0.95f, 0.95f, 1});
    pcs->CheckBtn = check->object();
    // The tick is as large as the box, so although it is pinned to the corner it covers the box
    // completely. Hidden means the terms are not accepted yet.
    tickMark(rt, "checkTick", pcs->CheckBtn, {50, 50});  // the box's first child
    shellButton(rt, "VisitWeb", dlg, "TERMS", "PlayerProfileCustomizationScreen.VisitWeb",
                {-250, 240}, {180, 50}, kGrey);
    pcs->AcceptBtn =
        shellButton(rt, "AcceptBtn", dlg, "ACCEPT",
                    "PlayerProfileCustomizationScreen.AcceptProfile", {60, 240}, {200, 60}, kGreen);
    // Starts locked to agree with the hidden tick. If one of the two starting states changes, the
    // other has to change with it.
    pcs->AcceptBtn->interactable = false;
    shellButton(rt, "AcceptProfileCustom", dlg, "SAVE",
                "PlayerProfileCustomizationScreen.AcceptProfileCustom", {300, 240}, {200, 60},
                kGreen);
    // The caller needs the component back to give it the daily reward panel.
    return pcs;
}

// The garage's panels fill the room between the top bar and the bottom row.
constexpr Vec2 kGaragePanelSize{900, 496};
// Added to the centred position, this places the panel between its neighbours on the 720 high
// canvas: the top edge is 360 + 12 - 248 = 124, just under the profile bar that ends at 120, and
// the bottom edge is 620, where the play button begins. Change the size and the drop together.
constexpr float kGaragePanelDrop = 12;

// Only y is overwritten; x stays where shellPanel put it. The panel is handed back so the call can
// wrap its construction.
Object* garagePanel(Object* panel) {
    panel->rect.anchoredPosition.y = kGaragePanelDrop;
    return panel;
}

// The garage's screens, laid out empty for their own screens to fill.
Object* hiddenPanel(Runtime& rt, const std::string& name, Object* canvas,
                    const std::string& title) {
    // The two trailing false arguments are the only difference from popup, which leaves them at
    // their defaults.
    return garagePanel(shellPanel(rt, name, canvas, title, kGaragePanelSize, false, false));
}

// The garage's pop-ups hold off the screen below them.
Object* popup(Runtime& rt, const std::string& name, Object* canvas, const std::string& title) {
    return garagePanel(shellPanel(rt, name, canvas, title, kGaragePanelSize));
}

// Builds the whole scene in one pass, and the order matters. The UIManager comes early because
// each step stores its panels there, the profile bar precedes the dialogs that point into it, and
// the garage and customization builders run near the end, when the panels they fill exist.
void buildGarage(Runtime& rt, const ShellContent& content) {
    // Camera rig: the object two levels above the garage camera is the whole rig.
    Object* rigRoot = rt.create("garageCamRig");
    Object* pivot = rt.create("garageCamPivot", rigRoot);
    Object* garageCam = rt.create("garageCam", pivot);
    garageCam->localPosition = {0, 20, 0};
    garageCam->add<Camera>()->height = 18;
    Object* carRig = rt.create("carCameraRig");
    // Vehicles are parented to this object later, so turning it turns them. The rotate added below
    // does not start out running: buildGarageScreens finds it by type name and disables it before
    // the build ends.
    Object* turntable = rt.create("turntable");
    auto* shape = turntable->add<Shape>();
    shape->kind = Shape::Kind::Circle;
    shape->size = {9, 9};
    shape->color = {0.3f, 0.3f, 0.35f, 1};
    // The shown vehicle turns slowly on its stand.
    turntable->add<rotate>()->axis = {0, 12, 0};

    // The last argument stacks the canvases: garage 0, overlay 10, settings 20, fade 50. The gaps
    // leave room for another layer without renumbering.
    Object* canvas = uiCanvas(rt, "GarageCanvas", 0);
    // This group covers only what is under the garage canvas. The overlay, settings and fade
    // canvases are separate objects, so changing its alpha leaves them as they are.
    auto* group = canvas->add<CanvasGroup>();
    Object* uiObj = rt.create("UIManager");
    auto* ui = uiObj->add<UIManager>();
    uiObj->add<UnlockStatic>();
    ui->uiCanvasGroup = group;
    ui->garageCam = garageCam;
    ui->carCameraRig = carRig;

    // Top bar: profile, coins, settings, shop, back to the menu; below the banner strip, above
    // the panels.
    UiDef bar;
    bar.anchor = kTopLeft;
    bar.pivot = {0, 0};
    bar.pos = {16, 60};
    bar.size = {360, 60};
    bar.color = {0, 0, 0, 0.5f};
    Object* profileBar = uiPanel(rt, "profileBar", canvas, bar);
    std::vector<Object*> barAvatars;
    for (size_t i = 0; i < content.avatars.size(); ++i) {
        UiDef a;
        a.anchor = {0, 0.5f};
        a.pivot = {0, 0.5f};
        a.pos = {8, 0};
        a.size = {48, 48};
        a.active = i == 0;
        Object* av = uiPanel(rt, "avatarsProfileBar" + std::to_string(i), profileBar, a);
        av->get<Image>()->sprite = content.avatars[i];
        barAvatars.push_back(av);
    }
    UiDef nameDef;
    nameDef.anchor = {0, 0.5f};
    nameDef.pivot = {0, 0.5f};
    nameDef.pos = {66, -12};
    nameDef.size = {200, 30};
    Text* barName = uiText(rt, "avatarNameProfileBarTxt", profileBar, "", nameDef, 24);
    // One definition is reused for two texts, with only the position changed, so they sit one
    // above the other in the 60 high bar. They are separate on purpose: the upper one is given to
    // PlayerProfileManager and the lower one to the profile dialog.
    nameDef.pos = {66, 15};
    Text* playerNameTxt = uiText(rt, "PlayerNameTxt", profileBar, "", nameDef, 18);
    UiDef flagDef;
    flagDef.anchor = {1, 0.5f};
    flagDef.pivot = {1, 0.5f};
    flagDef.pos = {-8, 0};
    flagDef.size = {56, 36};
    Image* selectedFlag = uiImage(rt, "SelectedFlag", profileBar, flagDef);
    // The dialog gets the first picture of the bar, which is also element 0 of the list
    // PlayerProfileManager receives. Both components therefore reach the same Image.
    Image* selectedAvatar = barAvatars.empty() ? nullptr : barAvatars.front()->get<Image>();
    // A transparent button as large as the bar, added after the pictures and texts so that it lies
    // over them and a tap anywhere on the bar opens the profile.
    shellButton(rt, "profileButton", profileBar, "", "PlayerProfileCustomizationScreen.OpenProfile",
                {0, 0}, {360, 60}, {0, 0, 0, 0});

    ui->earning = shellCoinBar(rt, canvas, "earning", 62);
    // A centre at y = -270 and a height of 52 put this row at 64 to 116 on the canvas, within the
    // 60 to 120 band of the profile bar. Anything taller would run into the banner strip or the
    // panels.
    ui->settingButton = shellButton(rt, "settingButton", canvas, "SETTINGS",
                                    "SettingPanelManager.OpenSettingPanel", {270, -270}, {180, 52})
                            ->object();
    ui->shopBtn = shellButton(rt, "shopBtn", canvas, "SHOP", "UnlockStatic.openShopPanel",
                              {85, -270}, {160, 52})
                      ->object();
    shellButton(rt, "backButton", canvas, "MENU", "VehicleSelection.exitBack", {-90, -270},
                {160, 52}, kGrey);
    ui->playButton = shellButton(rt, "playButton", canvas, "PLAY", "VehicleSelection.play",
                                 {470, 300}, {260, 80}, kGreen)
                         ->object();

    // The garage screens' panels, laid out empty: each is filled by its own screen.
    ui->selectVehiclePanel = hiddenPanel(rt, "selectVehiclePanel", canvas, "");
    // This is the screen the garage opens on, so it is the one switched on here. Its background is
    // cleared and ignores the pointer, so that the vehicle behind it can be seen and reached.
    ui->selectVehiclePanel->setActive(true);
    ui->selectVehiclePanel->get<Image>()->color = {0, 0, 0, 0};
    ui->selectVehiclePanel->get<Image>()->raycastTarget = false;
    ui->upgradePlusCustomizationPanel =
        hiddenPanel(rt, "upgradePlusCustomizationPanel", canvas, "GARAGE");
    // buildUpgradeScreen and fitCustomizeScreen later hide the titles of the upgrade and customize
    // panels, and find them as the panel's name followed by "Title". The name given here is
    // therefore more than a label.
    ui->customizePanel = hiddenPanel(rt, "customizePanel", canvas, "CUSTOMIZE");
    ui->upgradPanel = hiddenPanel(rt, "upgradPanel", canvas, "UPGRADE");
    ui->playerStatsPanel = hiddenPanel(rt, "playerStatsPanel", canvas, "STATS");
    ui->spoilerPanel = hiddenPanel(rt, "spoilerPanel", canvas, "SPOILERS");
    ui->wheelPanel = hiddenPanel(rt, "wheelPanel", canvas, "WHEELS");
    ui->screenColorPanel = hiddenPanel(rt, "screenColorPanel", canvas, "PAINT");
    ui->frontBumperPanel = hiddenPanel(rt, "frontBumperPanel", canvas, "FRONT BUMPERS");
    ui->rearBumperPanel = hiddenPanel(rt, "rearBumperPanel", canvas, "REAR BUMPERS");
    ui->ModePanel = hiddenPanel(rt, "ModePanel", canvas, "MODES");
    ui->modeSelectionPanel = hiddenPanel(rt, "modeSelectionPanel", canvas, "SELECT MODE");
    ui->lessonPanel = hiddenPanel(rt, "lessonPanel", canvas, "LESSONS");
    ui->parkingLevelsPanel = hiddenPanel(rt, "parkingLevelsPanel", canvas, "PARKING LEVELS");
    ui->licensePanel = hiddenPanel(rt, "licensePanel", canvas, "LICENSE");
    ui->notEnoughPanel = popup(rt, "notEnoughPanel", canvas, "NOT ENOUGH COINS");
    ui->watchVideoUnlockLevelPanel =
        popup(rt, "watchVideoUnlockLevelPanel", canvas, "UNLOCK LEVEL");
    ui->exitPanel = popup(rt, "exitPanel", canvas, "LEAVE THE GARAGE?");
    ui->privacyPolicyPanel = popup(rt, "privacyPolicyPanel", canvas, "PRIVACY POLICY");
    // Kept at y = 120 because buildSelection adds more to this same panel: the tick box and its
    // text at 30 and a row of buttons at 200. With a height of 60 this button runs from 90 to 150
    // and touches neither.
    shellButton(rt, "privacyLink", ui->privacyPolicyPanel, "READ POLICY",
                "UnlockStatic.applyPrivacyPolicy", {0, 120}, {240, 60}, kGrey);
    // Not the welcome built below: this panel goes to the UIManager, while CutsceneManager gets
    // its own shade and box.
    ui->cutscenePanel = hiddenPanel(rt, "cutscenePanel", canvas, "WELCOME TO THE GARAGE");
    // The garage-entry cutscene: a welcome over the garage below the top bar, dimmed and held off
    // until its play control closes it, so no screen of the garage opens underneath it. The top
    // bar (profile, shop, settings) stays in reach.
    Object* cutsceneObj = rt.create("CutsceneManager");
    auto* cutscene = cutsceneObj->add<CutsceneManager>();
    UiDef dim;
    dim.anchor = {0, 0};
    dim.pivot = {0, 0};
    // Starts at the same 124 as the garage panels and reaches the foot of the canvas, as 124 + 596
    // = 720. It takes the pointer, unlike the cleared screens, and that is what holds the garage
    // off.
    dim.pos = {0, 124};
    dim.size = {1280, 596};
    dim.color = {0, 0, 0, 0.55f};
    dim.active = false;
    cutscene->cutsceneGarageEnter = uiPanel(rt, "cutsceneGarageEnter", canvas, dim);
    UiDef enter;
    enter.size = {560, 130};
    enter.color = {0.08f, 0.1f, 0.14f, 0.95f};
    // A child of the shade, so that showing or hiding the shade takes the text and the button
    // along.
    Object* box = uiPanel(rt, "cutsceneGarageEnterBox", cutscene->cutsceneGarageEnter, enter);
    UiDef welcome;
    welcome.anchor = kTop;
    welcome.pivot = {0.5f, 0};
    welcome.pos = {0, 12};
    welcome.size = {540, 36};
    uiText(rt, "cutsceneGarageEnterText", box, "WELCOME TO THE GARAGE", welcome, 26);
    shellButton(rt, "playCutscene", box, "ENTER", "CutsceneManager.playCutscene", {0, 28},
                {200, 50}, kGreen);
    cutscene->cutsceneCamera = rt.create("cutsceneCamera");
    // This call is handed ui and not the canvas, so the mode, lesson, level and license panels
    // have to be stored there before it.
    buildModeScreens(rt, ui);

    UiDef scroll;
    scroll.anchor = kBottom;
    scroll.pivot = {0.5f, 1};
    scroll.pos = {0, -12};
    scroll.size = {700, 20};
    scroll.color = {0.2f, 0.2f, 0.25f, 1};
    ui->horizontalScrollBar = uiPanel(rt, "horizontalScrollBar", canvas, scroll);
    ui->horizontalScroll = ui->horizontalScrollBar->add<Scrollbar>();
    UiDef demo;
    // Built so that nothing of it can be seen: one unit in size, transparent and deaf to the
    // pointer. What is left of use is its fillAmount, which starts at 0.
    demo.size = {1, 1};
    demo.active = true;
    demo.color = {0, 0, 0, 0};
    ui->demoImage = uiImage(rt, "demoImage", canvas, demo);
    ui->demoImage->fillMethod = Image::FillMethod::Horizontal;
    ui->demoImage->fillAmount = 0;
    ui->demoImage->raycastTarget = false;

    // The get-this-car dialog: gives the vehicle announced on the result screen as the garage
    // opens, and offers the shown vehicle for videos or coins.
    Object* gtcObj = rt.create("GetThisCar");
    auto* gtc = gtcObj->add<GetThisCar>();
    gtc->dialouge = popup(rt, "getThisCarDialouge", canvas, "GET THIS CAR");
    // Eleven pictures, car0 to car10, stacked on one spot and all hidden until one is chosen. The
    // number is fixed here and does not follow content.garage, so another picture means raising
    // the limit.
    for (int i = 0; i < 11; ++i)
        gtc->carImages.push_back(picture(rt, "getThisCarImage" + std::to_string(i), gtc->dialouge,
                                         "car" + std::to_string(i), {-220, -60}, {260, 130},
                                         false));
    UiDef line;
    line.size = {360, 40};
    line.pos = {200, -120};
    gtc->carNameTxt = uiText(rt, "carNameTxt", gtc->dialouge, "", line, 28);
    line.pos = {200, -70};
    gtc->carPrice = uiText(rt, "carPrice", gtc->dialouge, "", line, 24);
    line.pos = {200, -20};
    gtc->noOfVideosCountText = uiText(rt, "noOfVideosCountText", gtc->dialouge, "", line, 24);
    // The three arrays run in parallel: entry k of each belongs to the same stat. They hold the
    // addresses of the dialog's fields, so the loop can store the widgets it makes straight into
    // them. Reordering one array alone would put a value under the wrong bar.
    const char* bars[] = {"turbo", "brake", "engine", "suspension"};
    Image** fills[] = {&gtc->turboFillBar, &gtc->brakeFillBar, &gtc->engineFillBar,
                       &gtc->suspensionFillBar};
    Text** percents[] = {&gtc->turboPercentageTxt, &gtc->brakePercentageTxt,
                         &gtc->enginePercentageTxt, &gtc->suspensionPercentageTxt};
    for (int k = 0; k < 4; ++k) {
        UiDef bg;
        // Rows are 36 apart, so the last one has its centre at 60 + 108 = 168 and ends at 178,
        // just above the buttons, which begin at 210 - 30 = 180. A fifth stat would not fit
        // without moving them.
        bg.pos = {-60, 60.0f + 36.0f * k};
        bg.size = {300, 20};
        bg.color = {0.2f, 0.2f, 0.25f, 1};
        Object* barBg = uiPanel(rt, std::string(bars[k]) + "FillBarBg", gtc->dialouge, bg);
        UiDef f;
        // Four less than the background each way, which leaves a border of 2 all round the fill.
        f.size = {296, 16};
        f.color = kGreen;
        *fills[k] = uiImage(rt, std::string(bars[k]) + "FillBar", barBg, f);
        (*fills[k])->fillMethod = Image::FillMethod::Horizontal;
        (*fills[k])->fillAmount = 0;
        UiDef t;
        t.pos = {160, 60.0f + 36.0f * k};
        t.size = {120, 30};
        *percents[k] = uiText(rt, std::string(bars[k]) + "PercentageTxt", gtc->dialouge, "", t, 20);
    }
    shellButton(rt, "WatchVideoGetCar", gtc->dialouge, "VIDEO", "GetThisCar.WatchVideoGetCar",
                {-230, 210}, {200, 60}, kGreen);
    shellButton(rt, "BuyWithCoins", gtc->dialouge, "BUY", "GetThisCar.BuyWithCoins", {0, 210},
                {200, 60});
    shellButton(rt, "closeDialouge", gtc->dialouge, "CLOSE", "GetThisCar.closeDialouge", {230, 210},
                {200, 60}, kGrey);

    // Coins panel with the free-coins video.
    ui->shopPanel = popup(rt, "shopPanel", canvas, "COINS");
    // The 300 is caption text only. The operation carries no amount, so the sum paid is decided in
    // UnlockStatic and the two have to be changed together.
    shellButton(rt, "showVideo", ui->shopPanel, "FREE 300 (VIDEO)", "UnlockStatic.showVideo",
                {0, 0}, {320, 70}, kGreen);
    shellButton(rt, "closeShopPanel", ui->shopPanel, "BACK", "UnlockStatic.closeShopPanel",
                {0, 140}, {220, 60}, kGrey);

    // Daily reward, opened by the cadence of the screen manager.
    Object* overCanvas = uiCanvas(rt, "GarageOverlayCanvas", 10);
    DailyRewardDef daily;
    daily.name = "dailyRewardPanel";
    ui->dailyRewardPanel = buildDailyRewardPanel(rt, overCanvas, content.dailyPrizes, daily).panel;

    // Profile: the profile bar opens the dialog's screen; the first visit opens the panel.
    Object* profileCam = rt.create("CameraObj");
    profileCam->add<Animator>();
    PlayerProfileCustomizationScreen* dialog = buildProfileDialog(
        rt, overCanvas, content, playerNameTxt, selectedFlag, selectedAvatar, profileCam);
    // The same panel is known to the UIManager and to the dialog, so either of them can open it.
    // It has to be built before this line.
    dialog->DailyReward = ui->dailyRewardPanel;
    buildProfilePanel(rt, ui, overCanvas, content, barAvatars, barName);

    // Settings and the loading picture.
    Object* settingsCanvas = uiCanvas(rt, "SettingsCanvas", 20);
    buildSettingsDialog(rt, settingsCanvas);
    // Found by name, so this must follow buildSettingsDialog and the name must match the one given
    // there.
    ui->settingPanel = settingsCanvas->findChild("dialouge");
    ui->loadingPanel = uiFullscreen(rt, "loadingPanel", settingsCanvas, {0.05f, 0.07f, 0.1f, 1});

    // The purchase fade, above everything but the scene-change overlay.
    Object* fadeCanvas = uiCanvas(rt, "FadeCanvas", 50);
    Object* faderObj = rt.create("FadeInFadeOutManger");
    auto* fader = faderObj->add<FadeInFadeOutManger>();
    // The two full-screen pictures start at opposite ends, fadeIn fully clear and fadeOut fully
    // black.
    fader->fadeIn = uiFullscreen(rt, "fadeIn", fadeCanvas, {0, 0, 0, 0})->get<Image>();
    fader->fadeOut = uiFullscreen(rt, "fadeOut", fadeCanvas, {0, 0, 0, 1})->get<Image>();
    Object* purchaseCutscene = rt.create("purchaseCutscene");
    // This child has to be the first one: buildBuyShow takes child 0 of purchaseCutscene as its
    // set and hangs the show's camera, lights, cover and banner on it. It starts inactive so that
    // none of that shows yet.
    rt.create("purchaseCutsceneCamera", purchaseCutscene)->setActive(false);
    fader->purchaseCutscene = purchaseCutscene;

    // Filled by position, so the order must follow the members as GarageStage declares them.
    const GarageStage stage{canvas, turntable, garageCam, purchaseCutscene};
    VehicleSelection* selection = buildGarageScreens(rt, ui, stage, content.garage);
    // Without a registered CustomizationContent the part screens are left out and the garage is
    // still built. When there is one, this has to run between the two garage calls: it needs the
    // selection, and finishGarageScreens looks for the part panels it placed.
    if (const auto* fittings = rt.service<CustomizationContent>())
        buildCustomizationScreens(rt, ui, canvas, selection, *fittings);
    finishGarageScreens(rt, ui, stage, content.garage, selection);

    buildLoadingOverlay(rt);
    buildAudioManager(rt, "garageMusic");
}
}  // namespace

void registerGarageScene(Runtime& rt, const ShellContent& content) {
    // The lambda keeps its own copy of the content, since the scene is built later, when the
    // caller's object may be gone, and may be built again. Changes made to the caller's content
    // after this call do not reach the scene.
    rt.registerScene("RACING_GAME_GARAGE_demo_02",
                     [content](Runtime& r) { buildGarage(r, content); });
}
