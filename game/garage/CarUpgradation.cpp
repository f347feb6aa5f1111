/*
 * Sells upgrades for the vehicle currently shown in the garage. Enabling the screen binds
 * upgradeManager to that vehicle; upgradeType then picks a category and fills the dialog, and
 * upgrade passes the current category to buy. A level lives in two places, in the preferences
 * under the car's ID and in the UpgradeManager, and a purchase raises both. Without a bound
 * manager, buy does nothing, so onEnable has to find the vehicle first.
 */
#include "game/garage/CarUpgradation.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/garage/CameraManager.hpp"
#include "game/garage/CarID.hpp"
#include "game/garage/GarageUi.hpp"
#include "game/garage/UpgradeManager.hpp"
#include "game/garage/UpgradeRules.hpp"
#include "game/garage/VehicleSelection.hpp"
#include "game/garage/VehicleSelectionAudioManager.hpp"
#include "game/shell/UIManager.hpp"
#include "game/shell/Wallet.hpp"

using GarageUi::show;

CarUpgradation* CarUpgradation::instance() {
    return firstInstance<CarUpgradation>();
}
void CarUpgradation::awake() {
    claimFirstInstance(this);
}
void CarUpgradation::onDestroy() {
    releaseFirstInstance(this);
}

Object* CarUpgradation::shownVehicle() const {
    auto* vs = VehicleSelection::instance();
    // The index is checked at both ends, so an empty list or an index out of range gives nullptr,
    // and onEnable then leaves the screen without a manager.
    if (!vs || vs->activeObjectIdx < 0 ||
        vs->activeObjectIdx >= static_cast<int>(vs->vehicleList.size()))
        return nullptr;
    return vs->vehicleList[vs->activeObjectIdx];
}

void CarUpgradation::byDefault() {
    auto* vs = VehicleSelection::instance();
    // Without a VehicleSelection the count is 0. onEnable calls this ahead of loadValue, so
    // seeding is done before this screen reads a level.
    UpgradeRules::seedLevels(rt().prefs(), vs ? static_cast<int>(vs->vehicleList.size()) : 0);
}

void CarUpgradation::onEnable() {
    for (Object* tab : footerUpgradeImages) GarageUi::setSprite(tab, unPressedState);
    byDefault();
    Object* car = shownVehicle();
    upgradeManager = car ? car->get<UpgradeManager>() : nullptr;
    if (!upgradeManager) return;
    // upgradeType and buy use currentCarID as the key for stored levels, so it is set before the
    // values are loaded. A vehicle without a CarID keeps the ID its manager already had.
    if (auto* id = car->get<CarID>()) upgradeManager->currentCarID = id->carID;
    upgradeManager->loadValue();
    // Stops at the shorter of the two, so a scene may supply fewer texts than there are
    // categories.
    for (int c = 0; c < kUpgradeCategories && c < static_cast<int>(individualRatioText.size()); ++c)
        GarageUi::setText(individualRatioText[c],
                          UpgradeRules::ratioText(upgradeManager->level(c)));
}

// The dialog is closed with the screen, so the next visit starts with no category open.
void CarUpgradation::onDisable() {
    show(upgradeDialouge, false);
}

void CarUpgradation::animateFill(int level) {
    if (!fillUpgradeImage) return;
    // Owner and name identify the running fill. Cancelling it first keeps two tweens from driving
    // the bar at once when purchases follow quickly.
    rt().tweens.cancel(this, "fillUpgradeImage");
    TweenSpec t;
    t.duration = lerpSpeed;
    // One level is a fifth of the bar: level 3 fills it to 0.6 and level 5 to 1.0.
    rt().tweens.fillTo(this, "fillUpgradeImage", fillUpgradeImage, level * 0.2f, t);
}

// The second child of the upgrade button (its coin mark) has nothing to say at the top level.
void CarUpgradation::showFull(int index) {
    GarageUi::setInteractable(upgradeButton, false);
    GarageUi::setText(upgradeAmount, "FULL");
    if (upgradeButton && upgradeButton->childCount() > 1) show(upgradeButton->child(1), false);
    GarageUi::setText(upgradeRatio, "5/5");
    // upgradeType passes -1 here because onEnable has already written the category's own ratio
    // text; buy passes the category, whose text has just gone out of date.
    if (index >= 0 && index < static_cast<int>(individualRatioText.size()))
        GarageUi::setText(individualRatioText[index], "5/5");
}

void CarUpgradation::upgradeType(int type) {
    if (type < 0 || type >= kUpgradeCategories) return;
    GarageUi::click();
    currentUpgradeTypeIndex = type;
    if (fillUpgradeImage) {
        // The tween goes before the reset, or it would write its own value over the 0 on its next
        // step. Starting from 0 makes the bar grow from empty for the newly chosen category.
        rt().tweens.cancel(this, "fillUpgradeImage");
        fillUpgradeImage->fillAmount = 0;
    }
    // Hiding the dialog before showing it makes it open afresh even when another category was
    // already on display.
    show(upgradeDialouge, false);
    show(upgradeDialouge, true);
    for (int i = 0; i < static_cast<int>(upgradeTypeImages.size()); ++i)
        show(upgradeTypeImages[i], i == type);
    for (int i = 0; i < static_cast<int>(footerUpgradeImages.size()); ++i)
        GarageUi::setSprite(footerUpgradeImages[i], i == type ? pressedState : unPressedState);
    GarageUi::setText(upgradeThingText, UpgradeRules::title(type));
    const int id = upgradeManager ? upgradeManager->currentCarID : 0;
    const int level = UpgradeRules::storedLevel(rt().prefs(), id, type);
    if (level >= kMaxUpgradeLevel) {
        showFull(-1);
    } else {
        // The button and its coin mark are switched back on explicitly, because showFull may have
        // turned them off for the category viewed before.
        GarageUi::setInteractable(upgradeButton, true);
        show(upgradeAmount, true);
        if (upgradeButton && upgradeButton->childCount() > 1) show(upgradeButton->child(1), true);
        GarageUi::setText(upgradeRatio, UpgradeRules::ratioText(level));
        if (upgradeManager)
            GarageUi::setText(upgradeAmount,
                              std::to_string(UpgradeRules::nextPrice(
                                  upgradeManager->unitPrice(type), upgradeManager->level(type))));
    }
    animateFill(level);
}

void CarUpgradation::upgrade() {
    switch (currentUpgradeTypeIndex) {
        case Turbo:
            UpgradeTurbo();
            break;
        case Suspension:
            UpgradeSuspension();
            break;
        case Brake:
            UpgradeBrake();
            break;
        case Engine:
            UpgradeEngine();
            break;
        // Nitro shares the default branch, so an index outside the other four categories also buys
        // nitro.
        default:
            UpgradeNitro();
            break;
    }
}
void CarUpgradation::UpgradeTurbo() {
    buy(Turbo);
}
void CarUpgradation::UpgradeSuspension() {
    buy(Suspension);
}
void CarUpgradation::UpgradeBrake() {
    buy(Brake);
}
void CarUpgradation::UpgradeEngine() {
    buy(Engine);
}
void CarUpgradation::UpgradeNitro() {
    buy(Nitro);
}

// Checks, pays, raises the level and refreshes the dialog, in that order. At stored level 2, the
// price is worked out for level 2, the stored level becomes 3, and the bar runs on to 0.6 if the
// manager's level was 2 as well.
void CarUpgradation::buy(int category) {
    if (!upgradeManager) return;
    Prefs& p = rt().prefs();
    const int id = upgradeManager->currentCarID;
    const int stored = UpgradeRules::storedLevel(p, id, category);
    // Comes before the payment, so a category already at the top costs nothing.
    if (stored > kMaxUpgradeLevel - 1) return;
    // A reference into the manager: the increment below changes the vehicle's own level, and the
    // later price and ratio texts read the new value.
    int& level = upgradeManager->level(category);
    const int unit = upgradeManager->unitPrice(category);
    currentUpgradationPrice = UpgradeRules::nextPrice(unit, level);
    UIManager* ui = UIManager::instance();
    // A failed payment leaves both levels untouched and opens the not-enough panel. Nothing may be
    // stored above this point, or the upgrade would be given away.
    if (!Wallet::spend(p, currentUpgradationPrice)) {
        if (ui) show(ui->notEnoughPanel, true);
        return;
    }
    UpgradeRules::storeLevel(p, id, category, stored + 1);
    level += 1;
    // nextPrice is asked again with the raised level, so the button now shows the cost of the
    // following step.
    GarageUi::setText(upgradeAmount,
                      UpgradeRules::groupedThousands(UpgradeRules::nextPrice(unit, level)));
    GarageUi::setText(upgradeRatio, UpgradeRules::ratioText(level));
    if (category < static_cast<int>(individualRatioText.size()))
        GarageUi::setText(individualRatioText[category], UpgradeRules::ratioText(level));
    animateFill(level);
    // Runs after the price and ratio texts are written, because at the top level "FULL" has to
    // replace the price just shown.
    if (UpgradeRules::storedLevel(p, id, category) == kMaxUpgradeLevel) showFull(category);
    // The coins were taken by Wallet::spend above, so the earnings display is refreshed after it.
    if (ui) ui->updateEarning();
    if (auto* audio = VehicleSelectionAudioManager::instance()) {
        // Indexed by category, so the clips must stay in the order turbo, suspension, brake,
        // engine, nitro that the category values follow.
        const std::string* clips[kUpgradeCategories] = {
            &audio->turboUpgradeAudioClip, &audio->suspensionUpgradeAudioClip,
            &audio->brakeUpgradeAudioClip, &audio->engingUpgradeAudioClip,
            &audio->nitroUpgradeAudioClip};
        audio->Click(*clips[category]);
    }
}

void CarUpgradation::Back() {
    GarageUi::click();
    if (auto* cm = CameraManager::instance())
        cm->moveCameraTo(cm->startCamPosition, cm->startLookAt, 4.0f);
    if (auto* ui = UIManager::instance()) {
        show(ui->selectVehiclePanel, true);
        show(ui->upgradPanel, false);
    }
}

void CarUpgradation::describe(Describe& d) {
    d.field("upgradeDialouge", upgradeDialouge);
    d.field("fillUpgradeImage", fillUpgradeImage);
    d.field("lerpSpeed", lerpSpeed);
    d.field("upgradeTypeImages", upgradeTypeImages);
    d.field("upgradeThingText", upgradeThingText);
    d.field("upgradeRatio", upgradeRatio);
    d.field("upgradeAmount", upgradeAmount);
    d.field("upgradeButton", upgradeButton);
    d.field("footerUpgradeImages", footerUpgradeImages);
    d.field("individualRatioText", individualRatioText);
    d.field("currentUpgradeTypeIndex", currentUpgradeTypeIndex);
    d.field("currentUpgradationPrice", currentUpgradationPrice);
    d.field("upgradeManager", upgradeManager);
    d.op("byDefault", [this] { byDefault(); });
    d.opInt("upgradeType", [this](int t) { upgradeType(t); });
    d.op("upgrade", [this] { upgrade(); });
    d.op("UpgradeTurbo", [this] { UpgradeTurbo(); });
    d.op("UpgradeSuspension", [this] { UpgradeSuspension(); });
    d.op("UpgradeBrake", [this] { UpgradeBrake(); });
    d.op("UpgradeEngine", [this] { UpgradeEngine(); });
    d.op("UpgradeNitro", [this] { UpgradeNitro(); });
    d.op("Back", [this] { Back(); });
}
