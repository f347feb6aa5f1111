/*
 * Fills the empty garage panels held by UIManager and puts the vehicles on the turntable, in two
 * calls. buildGarageScreens comes first: it adds sound and camera parts, then the selection
 * screen, the upgrade screen and the purchase show, and returns the VehicleSelection.
 * finishGarageScreens comes after the customization screens: it gives that selection its vehicles
 * if it has none, numbers and prices them, and builds the customize tabs from the part panels it
 * finds. The vehicle's list index ties everything together, as names, prices and upgrade prices
 * are all read by it.
 */
#include "scenes/GarageScreens.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "game/garage/BuyCutsceneManager.hpp"
#include "game/garage/CameraManager.hpp"
#include "game/garage/CarCustomization.hpp"
#include "game/garage/CarID.hpp"
#include "game/garage/CarUpgradation.hpp"
#include "game/garage/GarageCameraLerp.hpp"
#include "game/garage/GarageCatalogue.hpp"
#include "game/garage/GarageOrbit.hpp"
#include "game/garage/UpgradeManager.hpp"
#include "game/garage/UpgradePlusCustomization.hpp"
#include "game/garage/UpgradeRules.hpp"
#include "game/garage/VehicleSelection.hpp"
#include "game/garage/VehicleSelectionAudioManager.hpp"
#include "game/shell/UIManager.hpp"
#include "game/ui/rotate.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"

namespace {
constexpr Color kGreen{0.2f, 0.8f, 0.3f, 1};
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};
constexpr Color kBlue{0.25f, 0.55f, 0.95f, 1};
constexpr Color kTab{0.2f, 0.24f, 0.32f, 1};
// The default backing for plate: black at just over half strength, so that white text stays
// readable over the scene.
constexpr Color kPlate{0, 0, 0, 0.55f};

// A garage screen spans the whole canvas and lets the world show through.
void fullScreen(Object* panel) {
    // Works on a panel that shellPanel has already built. The title is found by name, for example
    // "upgradPanelTitle" for upgradPanel, so the naming there and here must agree; if no child
    // matches, nothing is hidden.
    panel->rect.size = {1280, 720};
    // The top bar already says where the player is.
    for (int i = 0; i < panel->childCount(); ++i)
        if (panel->child(i)->name == panel->name + "Title") panel->child(i)->setActive(false);
    // Clearing the colour is not enough, as a transparent picture can still catch the pointer.
    // With raycastTarget off, taps between the controls go on to what lies behind the panel.
    if (auto* im = panel->get<Image>()) {
        im->color = {0, 0, 0, 0};
        im->raycastTarget = false;
    }
}

// Tab captions read in white on both the dark and the lit tab.
void whiteCaption(Object* button) {
    // The caption may be on the button itself or on a child, so both are tried, the button first.
    // A button with no text at all is left alone.
    Text* t = button->get<Text>();
    if (!t) t = button->getInChildren<Text>(true);
    if (t) t->color = Color::white();
}

// For backings and marks that are looked at, not pressed. The pointer passes through, which
// matters because plates are laid over buttons and across the whole canvas.
Object* plate(Runtime& rt, const std::string& name, Object* parent, Vec2 pos, Vec2 size,
              Color color = kPlate, bool active = true) {
    UiDef d;
    d.pos = pos;
    d.size = size;
    d.color = color;
    d.active = active;
    Object* o = uiPanel(rt, name, parent, d);
    o->get<Image>()->raycastTarget = false;
    return o;
}

// Returns the object and not the Text, because many of the screens' fields hold objects. A caller
// that needs the Text itself asks for it with get<Text>(), as the percentage labels do.
Object* label(Runtime& rt, const std::string& name, Object* parent, const std::string& text,
              Vec2 pos, Vec2 size, int font, bool active = true) {
    UiDef d;
    d.pos = pos;
    d.size = size;
    d.active = active;
    return uiText(rt, name, parent, text, d, font)->object();
}

// Returns the fill and not the background, because the fill is what the screens change. The
// background is its parent, named with "Bg" at the end. The fill is 4 smaller each way, so a 260
// by 16 bar holds a 256 by 12 fill with a border of 2.
Image* bar(Runtime& rt, const std::string& name, Object* parent, Vec2 pos, Vec2 size, Color color) {
    Object* bg = plate(rt, name + "Bg", parent, pos, size, {0.15f, 0.15f, 0.2f, 1});
    UiDef f;
    f.size = {size.x - 4, size.y - 4};
    f.color = color;
    Image* im = uiImage(rt, name, bg, f);
    im->fillMethod = Image::FillMethod::Horizontal;
    im->fillAmount = 0;
    im->raycastTarget = false;
    return im;
}

// The stand: the vehicle templates the levels drive, each made a model that stays put.
std::vector<Object*> templateStand(Runtime& rt, Object* turntable) {
    std::vector<Object*> list;
    // Counts up until a number has no template, so the numbering must have no gaps: with Car_0,
    // Car_1 and Car_3 the stand holds two vehicles. Stopping instead of skipping keeps the list
    // index equal to the number in the template's name.
    for (int i = 0;; ++i) {
        const std::string path = "VPC_Cars/Car_" + std::to_string(i);
        if (!rt.hasTemplate(path)) break;
        Object* car = rt.instantiate(path, turntable);
        if (!car) break;
        // All the models start hidden because they share one spot; whoever holds the list decides
        // which one to show.
        car->setActive(false);
        // These are the drivable vehicles, so what would move them is turned off: a kinematic body
        // is not moved by forces or gravity, and the disabled Vehicle does not drive.
        if (auto* rb = car->get<Rigidbody>()) rb->isKinematic = true;
        if (auto* veh = car->get<Vehicle>()) veh->setEnabled(false);
        // A template may bring its own driving display and camera, which would compete with the
        // garage's. Either may be missing, so each is checked.
        for (const char* part : {"VehicleCanvas", "VehicleCamera"})
            if (Object* o = car->findChild(part)) o->setActive(false);
        car->localPosition = {0, 0, 0};
        list.push_back(car);
    }
    return list;
}

// A plain stand when there are no vehicle templates: one shape per vehicle, named by its list
// index.
std::vector<Object*> plainStand(Runtime& rt, Object* turntable, const GarageCatalogue& c) {
    std::vector<Object*> list;
    for (int i = 0; i < c.count(); ++i) {
        // The catalogue's sizes and colours must each have at least count() entries. For a length
        // of 5 the windshield sits 0.6 ahead of the middle and is 0.8 deep, so it keeps its
        // proportions on every car.
        const float W = c.sizes[i].x, L = c.sizes[i].y;
        Object* car = worldShape(rt, "garageCar" + std::to_string(i), turntable, {0, 0.5f, 0}, 0,
                                 Shape::Kind::Box, {W, L}, c.colors[i], 3);
        worldShape(rt, "Windshield", car, {0, 0, L * 0.12f}, 0, Shape::Kind::Box,
                   {W * 0.8f, L * 0.16f}, {0.15f, 0.2f, 0.28f, 1}, 4);
        // Only the first car is visible at the start, in step with the selection screen, which
        // opens with the first name.
        car->setActive(i == 0);
        list.push_back(car);
    }
    return list;
}

// Every vehicle on the stand knows its place in the list and its upgrade prices.
void fitManagers(const std::vector<Object*>& vehicles, const GarageCatalogue& c) {
    // Stops at the shorter of the two lists. With twelve vehicles and ten catalogue entries, the
    // last two get no number and no prices here.
    for (int i = 0; i < static_cast<int>(vehicles.size()) && i < c.count(); ++i) {
        Object* car = vehicles[i];
        // A template may already carry these components. They are reused when present, so that no
        // vehicle ends up with two, but the number and the prices are overwritten in either case.
        auto* id = car->get<CarID>();
        if (!id) id = car->add<CarID>();
        id->carID = i;
        auto* up = car->get<UpgradeManager>();
        if (!up) up = car->add<UpgradeManager>();
        // The row is the vehicle and the column the category. Each price is picked by its
        // category's name, so the order of the categories can change without mixing up these
        // fields.
        up->turboUpgradeUnitPrice = c.unitPrices[i][Turbo];
        up->suspensionUpgradeUnitPrice = c.unitPrices[i][Suspension];
        up->brakeUpgradeUnitPrice = c.unitPrices[i][Brake];
        up->engineUpgradeUnitPrice = c.unitPrices[i][Engine];
        up->nitroUpgradeUnitPrice = c.unitPrices[i][Nitro];
    }
}

// Lays out the vehicle browser and wires the exit, coins and privacy pop-ups. These panels and the
// play button must already be set in ui, and vehicleList is left empty for finishGarageScreens.
VehicleSelection* buildSelection(Runtime& rt, UIManager* ui, const GarageCatalogue& c) {
    Object* panel = ui->selectVehiclePanel;
    fullScreen(panel);
    // The screen's first child: the group the fly-in fades up.
    Object* group = plate(rt, "selectionGroup", panel, {0, 0}, {1280, 720}, {0, 0, 0, 0});
    // One CanvasGroup fades everything parented to this group. The loading cover is hung on the
    // panel instead, so it keeps its full strength while the group fades.
    group->add<CanvasGroup>();
    auto* vs = panel->add<VehicleSelection>();
    // Names and prices are matched to the vehicles by index, so the list that is filled in later
    // has to keep the catalogue's order.
    vs->vehiclesName = c.names;
    vs->prices = c.prices;
    vs->playButton = ui->playButton;
    plate(rt, "namePlate", group, {0, -205}, {520, 64});
    // An empty catalogue gives an empty label instead of reading names[0].
    vs->vehiclesNameText = label(rt, "vehiclesNameText", group, c.names.empty() ? "" : c.names[0],
                                 {0, -205}, {500, 60}, 40);
    vs->leftArrow = shellButton(rt, "leftArrow", group, "<", "VehicleSelection.leftClick",
                                {-250, 0}, {70, 110}, kTab)
                        ->object();
    vs->rightArrow = shellButton(rt, "rightArrow", group, ">", "VehicleSelection.rightClick",
                                 {250, 0}, {70, 110}, kTab)
                         ->object();
    // The OWNED and LOCKED plates occupy the same place, so just one may be active. OWNED starts
    // visible and LOCKED hidden.
    vs->owned = plate(rt, "owned", group, {0, -150}, {160, 36}, kGreen);
    label(rt, "ownedText", vs->owned, "OWNED", {0, 0}, {160, 36}, 22);
    vs->lockImage =
        plate(rt, "lockImage", group, {0, -150}, {160, 36}, {0.8f, 0.2f, 0.2f, 1}, false);
    label(rt, "lockText", vs->lockImage, "LOCKED", {0, 0}, {160, 36}, 22);
    // The price sits with the buy button: what the button takes is what the label says.
    vs->buyButton = shellButton(rt, "buyButton", group, "", "VehicleSelection.Buy", {470, 300},
                                {260, 80}, {0.95f, 0.75f, 0.1f, 1})
                        ->object();
    vs->buyButton->setActive(false);
    UiDef coin;
    coin.anchor = {0, 0.5f};
    coin.pos = {40, 0};
    coin.size = {40, 40};
    uiPanel(rt, "buyCoin", vs->buyButton, coin)->get<Image>()->sprite = "coin";
    vs->carPrice = label(rt, "carPrice", vs->buyButton, "0", {20, 0}, {180, 60}, 32);
    // GET IT NOW and ONE VIDEO share one rectangle and open the same dialog; only the caption
    // differs. Both start hidden, and at most one should be shown.
    vs->getItNow = shellButton(rt, "getItNow", group, "GET IT NOW", "GetThisCar.openDialouge",
                               {470, 130}, {260, 64}, kBlue)
                       ->object();
    vs->OneVideo = shellButton(rt, "OneVideo", group, "ONE VIDEO", "GetThisCar.openDialouge",
                               {470, 130}, {260, 64}, kBlue)
                       ->object();
    vs->getItNow->setActive(false);
    vs->OneVideo->setActive(false);
    // Covers the whole screen once switched on, because it is added to the panel after the group
    // and so lies over it.
    vs->loading = plate(rt, "loading", panel, {0, 0}, {1280, 720}, {0.05f, 0.07f, 0.1f, 1}, false);

    // Stat bars and the ways on to the upgrade and customization screens.
    Object* statsObj = rt.createUi("upgradePlusCustomization", group);
    statsObj->rect.size = {1280, 720};
    auto* stats = statsObj->add<UpgradePlusCustomization>();
    // These specs feed the stat bars below. The component has its own object inside the group, and
    // the UPGRADE and CUSTOMIZE buttons reach it through its type name in their operations.
    stats->carSpecs = c.carSpecs;
    plate(rt, "statsPlate", group, {-470, -20}, {300, 250});
    const char* names[] = {"TURBO", "BRAKE", "ENGINE", "SUSPENSION"};
    const char* fields[] = {"turbo", "brake", "engine", "suspension"};
    // The arrays hold the addresses of the component's fields, so one loop can build four rows and
    // fill eight pointers. All four arrays must list the stats in the same order.
    Image** fills[] = {&stats->turboFillBar, &stats->brakeFillBar, &stats->engineFillBar,
                       &stats->suspensionFillBar};
    Text** texts[] = {&stats->turboPercentageTxt, &stats->brakePercentageTxt,
                      &stats->enginePercentageTxt, &stats->suspensionPercentageTxt};
    for (int k = 0; k < 4; ++k) {
        // Rows are 58 apart: the first label is at -110 and the last at -110 + 174 = 64, with its
        // bar 24 lower at 88. The plate behind runs from -145 to 105, so a fifth row would stick
        // out below it.
        float y = -110.0f + 58.0f * k;
        label(rt, std::string(fields[k]) + "Name", group, names[k], {-530, y}, {170, 26}, 18);
        *texts[k] = label(rt, std::string(fields[k]) + "PercentageTxt", group, "0 %", {-400, y},
                          {100, 26}, 18)
                        ->get<Text>();
        *fills[k] =
            bar(rt, std::string(fields[k]) + "FillBar", group, {-470, y + 24}, {260, 16}, kGreen);
    }
    // The two ways on from the stat bars, one under the other at the right of the stand.
    shellButton(rt, "openUpgrades", group, "UPGRADE", "UpgradePlusCustomization.upgrade",
                {470, -80}, {240, 64}, kBlue);
    shellButton(rt, "customizeButton", group, "CUSTOMIZE", "UpgradePlusCustomization.customize",
                {470, 0}, {240, 64}, kBlue);
    shellButton(rt, "exitButton", group, "EXIT", "VehicleSelection.Back", {-540, 300}, {160, 60},
                kGrey);

    // The exit dialogue, the coins warning and the privacy notice.
    shellButton(rt, "exitYes", ui->exitPanel, "QUIT GAME", "VehicleSelection.exitYes", {-150, 60},
                {240, 64}, {0.85f, 0.3f, 0.3f, 1});
    shellButton(rt, "exitNo", ui->exitPanel, "STAY", "VehicleSelection.exitNo", {150, 60},
                {240, 64}, kGreen);
    shellButton(rt, "exitToMenu", ui->exitPanel, "MAIN MENU", "VehicleSelection.exitBack", {0, 150},
                {240, 60}, kGrey);
    shellButton(rt, "rateUs", ui->exitPanel, "RATE US", "VehicleSelection.rateUsYes", {-150, -40},
                {200, 56}, kBlue);
    shellButton(rt, "moreApps", ui->exitPanel, "MORE GAMES", "VehicleSelection.moreApps",
                {150, -40}, {200, 56}, kBlue);
    // This panel and the exit and privacy panels were made by buildGarage and are only given their
    // buttons here, which is why the positions are relative to those panels and not to the screen.
    shellButton(rt, "notEnoughOkButton", ui->notEnoughPanel, "OK",
                "VehicleSelection.notEnoughOkButton", {0, 120}, {200, 60}, kGreen);
    // The word after the method is its argument, the name of the tick plate created just below.
    // The two spellings must match for the tick to be found. The plate ignores the pointer, so a
    // second tap on a ticked box still reaches the button.
    Button* tickBox = shellButton(rt, "privacyTickBox", ui->privacyPolicyPanel, "",
                                  "VehicleSelection.checkPrivacyPolicy privacyTick", {-200, 30},
                                  {50, 50}, {0.95f, 0.95f, 0.95f, 1});
    plate(rt, "privacyTick", tickBox->object(), {0, 0}, {34, 34}, kGreen, false);
    label(rt, "privacyTickText", ui->privacyPolicyPanel, "I ACCEPT THE POLICY", {40, 30}, {360, 40},
          22);
    shellButton(rt, "privacyRead", ui->privacyPolicyPanel, "OPEN POLICY",
                "VehicleSelection.gotoLink", {-150, 200}, {220, 56}, kGrey);
    shellButton(rt, "acceptPrivacyPolicy", ui->privacyPolicyPanel, "ACCEPT",
                "VehicleSelection.acceptPrivacyPolicy", {150, 200}, {220, 56}, kGreen);
    return vs;
}

// Builds a row of category tabs and one dialog that they share. The index k means the same
// category in the tab's operation, its level text and its icon, so the three lists must be filled
// in the same order.
void buildUpgradeScreen(Runtime& rt, UIManager* ui) {
    Object* panel = ui->upgradPanel;
    fullScreen(panel);
    auto* cu = panel->add<CarUpgradation>();
    cu->lerpSpeed = 0.6f;
    label(rt, "upgradeHint", panel, "CHOOSE WHAT TO UPGRADE", {330, 142}, {460, 40}, 24);
    for (int k = 0; k < kUpgradeCategories; ++k) {
        Button* tab =
            shellButton(rt, "footerUpgradeImage" + std::to_string(k), panel, UpgradeRules::title(k),
                        "CarUpgradation.upgradeType " + std::to_string(k),
                        {-480.0f + 240.0f * k, 205}, {220, 80}, Color::white());
        // The picture's name is read from the component just added, so the tabs start out with its
        // own idea of an unpressed tab. The button is white so that the picture is not tinted.
        tab->object()->get<Image>()->sprite = cu->unPressedState;
        whiteCaption(tab->object());
        // The tab's caption sits high so the level reads below it.
        if (Object* caption = tab->object()->childCount() > 0 ? tab->object()->child(0) : nullptr)
            caption->rect.anchoredPosition = {0, -14};
        // The tab's place in this list equals the number in its operation, so it must be pushed in
        // loop order, once per category.
        cu->footerUpgradeImages.push_back(tab->object());
        cu->individualRatioText.push_back(label(rt, "individualRatioText" + std::to_string(k),
                                                tab->object(), "1/5", {0, 20}, {200, 30}, 20));
    }
    Object* dlg =
        plate(rt, "upgradeDialouge", panel, {330, -60}, {470, 350}, {0.08f, 0.1f, 0.13f, 1}, false);
    cu->upgradeDialouge = dlg;
    // One letter for each category, in the order of the category numbers. The loop below reads up
    // to kUpgradeCategories, so a new category needs a new letter here.
    const char* icons[] = {"T", "S", "B", "E", "N"};
    for (int k = 0; k < kUpgradeCategories; ++k) {
        // The icons share one spot and all start hidden, so the dialog can show the one that
        // belongs to the chosen category.
        Object* icon = plate(rt, "upgradeTypeImage" + std::to_string(k), dlg, {-170, -125},
                             {80, 80}, kBlue, false);
        label(rt, "icon", icon, icons[k], {0, 0}, {80, 80}, 44);
        cu->upgradeTypeImages.push_back(icon);
    }
    cu->upgradeThingText = label(rt, "upgradeThingText", dlg, "", {40, -125}, {300, 50}, 36);
    cu->fillUpgradeImage = bar(rt, "fillUpgradeImage", dlg, {0, -40}, {400, 30}, kGreen);
    cu->upgradeRatio = label(rt, "upgradeRatio", dlg, "", {0, 10}, {200, 40}, 30);
    Button* buy = shellButton(rt, "upgradeButton", dlg, "UPGRADE", "CarUpgradation.upgrade",
                              {0, 120}, {300, 90});
    // The caption moves up by 20 to free the lower half of the button, where the coin and the
    // price sit at y = 20. The check covers a button that keeps its caption on itself and has no
    // child.
    if (Object* caption = buy->object()->childCount() > 0 ? buy->object()->child(0) : nullptr)
        caption->rect.anchoredPosition = {0, -20};
    cu->upgradeButton = buy->object();
    UiDef coin;
    coin.pos = {-60, 20};
    coin.size = {34, 34};
    // Has to be created after the caption and before the amount, because the child index follows
    // the order of creation.
    Object* coinMark =
        uiPanel(rt, "upgradeCoin", buy->object(), coin);  // the button's second child
    coinMark->get<Image>()->sprite = "coin";
    coinMark->get<Image>()->raycastTarget = false;
    cu->upgradeAmount = label(rt, "upgradeAmount", buy->object(), "", {30, 20}, {160, 40}, 28);
    Button* back = shellButton(rt, "upgradeBack", panel, "BACK", "CarUpgradation.Back",
                               {-520, -212}, {160, 60}, kGrey);
    // Gives the button a second operation, so that one tap both leaves the upgrade screen and
    // starts the fly-in on the selection side.
    back->bind("UpgradePlusCustomization.callFlyAnimate");
}

// The customization screen: a row of tabs under the top bar, its back first, then the five framed
// tabs and a tab for each further part panel the customization layouts placed. The open panel
// lies along the foot of the screen, so the car stays clear between the two.
void fitCustomizeScreen(Runtime& rt, UIManager* ui) {
    // Must run after the part panels have been placed, since it makes a tab only for those it
    // finds. Without a customize panel it does nothing.
    Object* panel = ui->customizePanel;
    if (!panel) return;
    fullScreen(panel);
    auto* cc = panel->add<CarCustomization>();
    // The place in the vector and the slot are separate things: the first decides the index in
    // allButtons, the second only where the tab is drawn. The name is null for the further tabs,
    // which get one made from their caption.
    struct Tab {
        const char* name;
        const char* caption;
        std::string op;
        int slot;  // place in the row: the paint, open by default, comes first
    };
    // PAINT is fourth in the list but has slot 0, so it is drawn first and still has index 3 in
    // allButtons. To move a tab on the screen, change its slot and leave the order of the entries
    // alone.
    std::vector<Tab> tabs = {{"tabFRONT", "FRONT", "CarCustomization.FrontBumper", 1},
                             {"tabREAR", "REAR", "CarCustomization.RearBumper", 2},
                             {"tabSPOILER", "SPOILER", "CarCustomization.Spoiler", 3},
                             {"tabPAINT", "PAINT", "CarCustomization.carColor", 0},
                             {"tabWHEELS", "WHEELS", "CarCustomization.Wheel", 4}};
    const std::pair<const char*, const char*> others[] = {{"wingsPanel", "WINGS"},
                                                          {"sidePanelPanel", "SIDES"},
                                                          {"roofScoopPanel", "ROOF"},
                                                          {"neonPanel", "NEON"}};
    // The part panels are siblings of the customize panel, so they are looked for from its parent.
    // With no parent, or no panel of that name, the tab is skipped.
    Object* canvas = panel->parent();
    for (const auto& [panelName, caption] : others) {
        Object* other = canvas ? canvas->findChild(panelName) : nullptr;
        if (!other) continue;
        // Taken before the push, so it is the index this panel is about to get. If the sides panel
        // is missing, wings, roof and neon become 0, 1 and 2, and neither the operations nor the
        // row has a hole.
        const int k = static_cast<int>(cc->otherPanels.size());
        tabs.push_back({nullptr, caption, "CarCustomization.OtherPart " + std::to_string(k),
                        CarCustomization::WheelTab + 1 + k});
        cc->otherPanels.push_back(other);
    }
    const float width = 116, pitch = 124, y = -222;     // just under the top bar
    // Centres the row with the back button included. With nine tabs the back button is at -124 * 9
    // / 2 = -558 and the last tab at -558 + 124 * 9 = 558. Its outer edge is then at 616, still
    // inside the half width of 640; a tenth tab would pass it.
    const float first = -(pitch * tabs.size()) * 0.5f;  // the back takes the first place
    Button* back = shellButton(rt, "customizeBack", panel, "BACK", "CarCustomization.Back",
                               {first, y}, {width, 44}, kGrey);
    back->bind("UpgradePlusCustomization.callFlyAnimate");
    for (size_t k = 0; k < tabs.size(); ++k) {
        // The further tabs have no name of their own, so WINGS becomes "tabWINGS", in the pattern
        // of the five fixed ones.
        const std::string name = tabs[k].name ? tabs[k].name : std::string("tab") + tabs[k].caption;
        Button* tab =
            shellButton(rt, name, panel, tabs[k].caption, tabs[k].op,
                        {first + pitch * (tabs[k].slot + 1), y}, {width, 44}, Color::white());
        tab->object()->get<Image>()->sprite = cc->unpressedState;
        whiteCaption(tab->object());
        // Pushed in vector order and not in slot order, so an index into allButtons does not tell
        // where the tab stands in the row.
        cc->allButtons.push_back(tab->object());
    }
}

// Prepares the show that plays after a purchase. The manager and its animator go on
// purchaseCutscene itself, the things to be seen on a child, so that the child can be switched off
// while the manager stays in place.
void buildBuyShow(Runtime& rt, Object* purchaseCutscene) {
    if (!purchaseCutscene) return;
    auto* anim = purchaseCutscene->add<Animator>();
    // The length is stored under the manager's own constant, so the state it plays and the state
    // timed here stay the same one.
    anim->stateLengths[BuyCutsceneManager::kState] = 5.0f;
    purchaseCutscene->add<BuyCutsceneManager>()->anim = anim;
    // The set: a close camera over the stand, a turning ring of lights, the cover that lifts off
    // the new car (its third child, put away as the show starts) and the banner.
    Object* set = purchaseCutscene->childCount() > 0 ? purchaseCutscene->child(0)
                                                     : rt.create("purchaseSet", purchaseCutscene);
    // The order of creation decides the child numbers: camera 0, ring 1, cover 2. Since the cover
    // is found as the third child, anything new in the set has to be added after it, as the banner
    // is.
    Object* camObj = rt.create("showCamera", set);
    camObj->localPosition = {0, 12, 0};
    // A quarter turn about x makes the camera look straight down on the stand from 12 above it.
    camObj->localRotation = Quat::euler(90, 0, 0);
    auto* cam = camObj->add<Camera>();
    cam->height = 11;
    cam->depth = 4;
    Object* ring = worldShape(rt, "lightRing", set, {0, 0, 0}, 0, Shape::Kind::Circle, {11, 11},
                              {1, 0.85f, 0.2f, 0.35f}, 1);
    ring->add<rotate>()->axis = {0, 90, 0};
    // Six lamps 60 degrees apart, each 5.2 from the middle. Lamp 0 is straight along z; lamp 1 has
    // z = 2.6 and stands about 4.5 to the side. They are children of the ring, so its rotate
    // component carries them round.
    for (int k = 0; k < 6; ++k)
        worldShape(rt, "lamp" + std::to_string(k), ring, Quat::yaw(k * 60.0f).rotate({0, 0, 5.2f}),
                   0, Shape::Kind::Circle, {0.8f, 0.8f}, {1, 1, 0.7f, 1}, 5);
    worldShape(rt, "carCover", set, {0, 0, 0}, 0, Shape::Kind::Box, {2.8f, 6.0f},
               {0.35f, 0.35f, 0.4f, 1}, 6);
    Object* banner = worldShape(rt, "newCarBanner", set, {0, 0, 4.4f}, 0, Shape::Kind::Box,
                                {7, 1.3f}, {0.1f, 0.6f, 0.25f, 1}, 6);
    banner->get<Shape>()->label = "NEW CAR!";
    // Done last, when everything hangs on the set: this one switch hides the lights, the cover and
    // the banner and keeps the show's camera from drawing until the purchase.
    set->setActive(false);
}
}  // namespace

// Needs the panels in ui and the turntable and camera in stage. The returned selection has no
// vehicles yet and has to be passed on to finishGarageScreens.
VehicleSelection* buildGarageScreens(Runtime& rt, UIManager* ui, const GarageStage& stage,
                                     const GarageCatalogue& catalogue) {
    auto* audio = rt.create("VehicleSelectionAudioManager");
    // The source is added before the manager on the same object, so it is already there when the
    // manager is created and told to use the garage clips.
    audio->add<AudioSource>();
    audio->add<VehicleSelectionAudioManager>()->useGarageClips();

    Object* cam = stage.garageCam;
    // The target starts at the camera's own position, so the camera has nowhere to glide to until
    // someone gives it a new target.
    cam->add<GarageCameraLerp>()->currentTarget = cam->position();
    auto* orbit = cam->add<GarageOrbit>();
    orbit->turntable = stage.turntable;
    // Orbiting and the idle spin both turn the same turntable, so both start switched off and
    // neither works against the other. The spin is looked up by type name and may be missing.
    orbit->setEnabled(false);
    if (Component* spin = stage.turntable->getByTypeName("rotate")) spin->setEnabled(false);
    auto* cm = rt.create("CameraManager")->add<CameraManager>();
    cm->defaultCam = cam;

    VehicleSelection* vs = buildSelection(rt, ui, catalogue);
    buildUpgradeScreen(rt, ui);
    buildBuyShow(rt, stage.purchaseCutscene);
    return vs;
}

void finishGarageScreens(Runtime& rt, UIManager* ui, const GarageStage& stage,
                         const GarageCatalogue& catalogue, VehicleSelection* selection) {
    // A missing selection means there is nothing to finish, so the customize tabs are not built
    // either.
    if (!selection) return;
    // Vehicles already in the list are kept. Otherwise the templates are tried first and the plain
    // shapes only when no template was found, so a single template is enough to leave the plain
    // stand out, however many entries the catalogue has.
    if (selection->vehicleList.empty()) selection->vehicleList = templateStand(rt, stage.turntable);
    if (selection->vehicleList.empty())
        selection->vehicleList = plainStand(rt, stage.turntable, catalogue);
    // Comes after both ways of filling the list, so that template models and plain shapes alike
    // get their number and prices.
    fitManagers(selection->vehicleList, catalogue);
    fitCustomizeScreen(rt, ui);
}
