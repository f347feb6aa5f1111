/*
 * Runs the step between choosing a vehicle and working on it: it shows the chosen vehicle's stats
 * and leads to the upgrade screen, the customize screen or back to the selection. Enabling it
 * schedules stats, which starts the bar tweens, and update then copies the moving bars into the
 * percentage labels. The buttons switch panels and send the camera to the matching viewpoint; the
 * UI and camera managers are tested separately, so one still works when the other is absent.
 */
#include "game/garage/UpgradePlusCustomization.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/garage/CameraManager.hpp"
#include "game/garage/GarageUi.hpp"
#include "game/garage/StatBars.hpp"
#include "game/garage/UpgradeRules.hpp"
#include "game/garage/VehicleSelection.hpp"
#include "game/shell/UIManager.hpp"

using GarageUi::show;

UpgradePlusCustomization* UpgradePlusCustomization::instance() {
    return firstInstance<UpgradePlusCustomization>();
}
void UpgradePlusCustomization::awake() {
    claimFirstInstance(this);
}
void UpgradePlusCustomization::onDestroy() {
    releaseFirstInstance(this);
}

void UpgradePlusCustomization::onEnable() {
    // The stats wait for kStatsDelay, so the bars and labels show their earlier fill until then.
    rt().scheduler.invoke(this, "stats", kStatsDelay, [this] { stats(); });
}

void UpgradePlusCustomization::stats() {
    auto* vs = VehicleSelection::instance();
    Prefs& p = rt().prefs();
    // Seeding comes before barTargets, which works from the same prefs. Without a selection screen
    // the count is 0 and the index below falls back to 0.
    UpgradeRules::seedLevels(p, vs ? static_cast<int>(vs->vehicleList.size()) : 0);
    const int i = vs ? vs->activeObjectIdx : 0;
    // An index outside carSpecs gives a spec of zeros instead of reading past the list.
    const CarSpecs spec =
        i >= 0 && i < static_cast<int>(carSpecs.size()) ? carSpecs[i] : CarSpecs{};
    const UpgradeRules::Bars bars = UpgradeRules::barTargets(p, i, spec);
    turbo = bars.turbo - spec.suspension;
    brake = bars.brake - spec.turbo;
    engine = bars.engine - spec.brake;
    suspension = bars.suspension - spec.suspension;
    // The order turbo, brake, engine, suspension is fixed by StatBars; update must pass bars and
    // labels in that order as well, or a label would show another bar's figure.
    StatBars::fill(this, {turboFillBar, brakeFillBar, engineFillBar, suspensionFillBar}, bars,
                   kBarSeconds);
}

void UpgradePlusCustomization::update() {
    StatBars::showPercents(
        {turboPercentageTxt, brakePercentageTxt, enginePercentageTxt, suspensionPercentageTxt},
        {turboFillBar, brakeFillBar, engineFillBar, suspensionFillBar});
}

void UpgradePlusCustomization::upgrade() {
    auto* cm = CameraManager::instance();
    // Orbiting is switched off before the camera is sent to the part view, here and in customize.
    if (cm) cm->setOrbit(false);
    if (auto* ui = UIManager::instance()) {
        show(ui->upgradPanel, true);
        show(ui->selectVehiclePanel, false);
    }
    if (cm) cm->moveCameraTo(cm->upgradeCarCamPosition, cm->carUpgradeLookAt, 3.5f);
    GarageUi::click();
}

void UpgradePlusCustomization::customize() {
    auto* cm = CameraManager::instance();
    if (cm) cm->setOrbit(false);
    GarageUi::click();
    if (cm) cm->moveCameraTo(cm->customizeCarCamPosition, cm->carCustomizeLookAt, 3.0f);
    if (auto* ui = UIManager::instance()) {
        show(ui->customizePanel, true);
        show(ui->selectVehiclePanel, false);
    }
}

void UpgradePlusCustomization::Back() {
    if (auto* ui = UIManager::instance()) {
        show(ui->selectVehiclePanel, true);
        show(ui->upgradePlusCustomizationPanel, false);
    }
    if (auto* cm = CameraManager::instance())
        cm->moveCameraTo(cm->startCamPosition, cm->startLookAt, 4.0f);
    GarageUi::click();
}

void UpgradePlusCustomization::callFlyAnimate() {
    UIManager* ui = UIManager::instance();
    // The fade works on the panel's first child, so an empty panel has nothing to fade and
    // child(0) must not be asked for.
    if (!ui || !ui->selectVehiclePanel || ui->selectVehiclePanel->childCount() == 0) return;
    Object* first = ui->selectVehiclePanel->child(0);
    auto* group = first->get<CanvasGroup>();
    // The group is added on the first call and found again on later ones, so repeated calls do not
    // stack components.
    if (!group) group = first->add<CanvasGroup>();
    // A fade in: the widgets come up from nothing, also when they were never faded out.
    rt().tweens.cancel(this, "callFlyAnimate");
    // Set after the cancel, so a second call during a fade starts again from 0 with no older tween
    // still writing alpha.
    group->alpha = 0.0f;
    TweenSpec t;
    t.duration = 1.0f;
    rt().tweens.alphaTo(this, "callFlyAnimate", group, 1.0f, t);
}

void UpgradePlusCustomization::describe(Describe& d) {
    d.field("turboFillBar", turboFillBar);
    d.field("brakeFillBar", brakeFillBar);
    d.field("engineFillBar", engineFillBar);
    d.field("suspensionFillBar", suspensionFillBar);
    d.field("turboPercentageTxt", turboPercentageTxt);
    d.field("brakePercentageTxt", brakePercentageTxt);
    d.field("enginePercentageTxt", enginePercentageTxt);
    d.field("suspensionPercentageTxt", suspensionPercentageTxt);
    d.field("turbo", turbo);
    d.field("brake", brake);
    d.field("engine", engine);
    d.field("suspension", suspension);
    d.op("stats", [this] { stats(); });
    d.op("upgrade", [this] { upgrade(); });
    d.op("customize", [this] { customize(); });
    d.op("Back", [this] { Back(); });
    d.op("callFlyAnimate", [this] { callFlyAnimate(); });
}
