/*
 * Runs the garage dialogue in which the shown vehicle is earned through counted videos, and hands
 * over an announced vehicle when the component is enabled. The dialogue works on carIndex, taken
 * from VehicleSelection when it opens; the price, the name, the stat bars and the video count are
 * looked up by it. The count is kept in the preferences under one key per vehicle, so closing the
 * dialogue loses nothing. A finished video comes back through a one-time callback, raises the
 * count and, at the target, writes the ownership flag and refreshes the garage.
 */
#include "game/results/GetThisCar.hpp"

#include <string>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/garage/StatBars.hpp"
#include "game/garage/UpgradePlusCustomization.hpp"
#include "game/garage/UpgradeRules.hpp"
#include "game/garage/VehicleSelection.hpp"
#include "game/results/CarUnlockWork.hpp"
#include "game/results/Format.hpp"
#include "game/results/RewardOnce.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/UIManager.hpp"

namespace K = PrefKeys;

namespace {
Prefs& prefs() {
    return rt().prefs();
}
// An unset widget is skipped, so callers need no null check of their own.
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
void click() {
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
}
void makeInteractable(Object* o) {
    if (o)
        if (auto* b = o->get<Button>()) b->interactable = true;
}
}  // namespace

GetThisCar* GetThisCar::instance() {
    return firstInstance<GetThisCar>();
}
void GetThisCar::awake() {
    claimFirstInstance(this);
}
void GetThisCar::onDestroy() {
    releaseFirstInstance(this);
}

// The garage opens: a vehicle announced on the result screen is given now.
void GetThisCar::onEnable() {
    if (CarUnlockWork::IsUnlocked) {
        // Cleared before the grant, so that the next enable does not give the same vehicle again.
        CarUnlockWork::IsUnlocked = false;
        AfterGetThisCarNoThanksPanelComplete(CarUnlockWork::CarNum);
    }
}

// Works on its argument and not on carIndex, because the dialogue need not have been opened when
// onEnable calls this. Ownership is written even without a VehicleSelection; only the selection
// and the garage's widgets depend on it.
void GetThisCar::AfterGetThisCarNoThanksPanelComplete(int carindex) {
    auto* vs = VehicleSelection::instance();
    if (vs) prefs().setInt(K::SelectedVehicleIndex, carindex);
    std::string key = K::getThisCarKey(carindex);
    // This is the same stored count that the videos raise: a stored 0 becomes 1.
    prefs().setFloat(key, prefs().getFloat(key) + 1.0f);
    prefs().setInt(K::vehicleOwnedKey(carindex), 1);
    if (auto* ui = UIManager::instance()) makeInteractable(ui->playButton);
    if (vs) {
        show(vs->buyButton, false);
        show(vs->lockImage, false);
        vs->buyCutscene();
        vs->UpdateLeftRight();
    }
    show(dialouge, false);
}

void GetThisCar::openDialouge() {
    click();
    show(dialouge, true);
    // All pictures go off first, so the one from an earlier opening does not stay visible beside
    // the new one.
    for (Object* o : carImages) show(o, false);
    auto* vs = VehicleSelection::instance();
    // Without a VehicleSelection the dialogue falls back to vehicle 0. The lists below may be
    // shorter than the index, so each is checked by itself.
    carIndex = vs ? vs->activeObjectIdx : 0;
    if (carIndex >= 0 && carIndex < static_cast<int>(carImages.size()))
        show(carImages[carIndex], true);
    if (vs) {
        if (carPrice && carIndex >= 0 && carIndex < static_cast<int>(vs->prices.size()))
            carPrice->text = std::to_string(vs->prices[carIndex]);
        if (carNameTxt && carIndex >= 0 && carIndex < static_cast<int>(vs->vehiclesName.size()))
            carNameTxt->text = vs->vehiclesName[carIndex];
    }
    // The text shows what is left: with a target of 3 and 1 stored it reads "2 VIDEO".
    if (noOfVideosCountText)
        noOfVideosCountText->text =
            floatText(watchVideoCount - prefs().getFloat(K::getThisCarKey(carIndex))) + " VIDEO";
    // From here on update() refreshes the percentages; until then it returns at once.
    isDialougeOpen = true;
    stats();
}

// The same values and the same pairing of bars and base values as the garage's own stat bars.
void GetThisCar::stats() {
    auto* up = UpgradePlusCustomization::instance();
    // A vehicle without an entry in carSpecs keeps this default, so the bars still get their
    // targets.
    CarSpecs spec;
    if (up && carIndex >= 0 && carIndex < static_cast<int>(up->carSpecs.size()))
        spec = up->carSpecs[carIndex];
    const UpgradeRules::Bars bars = UpgradeRules::barTargets(prefs(), carIndex, spec);
    StatBars::fill(this, {turboFillBar, brakeFillBar, engineFillBar, suspensionFillBar}, bars,
                   1.0f);
}

void GetThisCar::update() {
    if (!isDialougeOpen) return;
    // Both lists run turbo, brake, engine, suspension, as in stats(); a new bar has to take the
    // same place in each.
    StatBars::showPercents(
        {turboPercentageTxt, brakePercentageTxt, enginePercentageTxt, suspensionPercentageTxt},
        {turboFillBar, brakeFillBar, engineFillBar, suspensionFillBar});
}

// Nothing is counted here: the count rises only in the reward callback, and an offline press has
// no effect.
void GetThisCar::WatchVideoGetCar() {
    if (!rt().device().online()) return;
    if (auto* rv = RemoteValues::Instance)
        rv->UnlockTrialCar_Rewarded_Ad(
            rewardOnce(this, &GetThisCar::AfterGetThisCarWatchVideoComplete));
}

// Adds one video to the count of carIndex. With a target of 3, a stored 0 becomes 1 and the text
// reads "2 VIDEO(s)"; a stored 2 becomes 3 and the vehicle is given.
void GetThisCar::AfterGetThisCarWatchVideoComplete() {
    auto* vs = VehicleSelection::instance();
    if (vs) prefs().setInt(K::SelectedVehicleIndex, vs->activeObjectIdx);
    std::string key = K::getThisCarKey(carIndex);
    float count = prefs().getFloat(key) + 1.0f;
    prefs().setFloat(key, count);
    // The floats are compared exactly. Counts rise in whole steps, so the target has to be a whole
    // number: 3 is met, 2.5 would not be.
    if (count != watchVideoCount) {
        if (noOfVideosCountText)
            noOfVideosCountText->text = floatText(watchVideoCount - count) + " VIDEO(s)";
        return;
    }
    prefs().setInt(K::vehicleOwnedKey(carIndex), 1);
    showOwnedInGarage();
}

// The caller writes the ownership flag first; this part only brings the widgets in line with it
// and hides the dialogue.
void GetThisCar::showOwnedInGarage() {
    auto* vs = VehicleSelection::instance();
    if (vs) show(vs->playButton, true);
    if (auto* ui = UIManager::instance()) makeInteractable(ui->playButton);
    if (vs) {
        show(vs->decalPallete, true);
        show(vs->buyButton, false);
        show(vs->lockImage, false);
        vs->buyCutscene();
        vs->UpdateLeftRight();
    }
    show(dialouge, false);
}

// The purchase is left to VehicleSelection; neither price nor balance is checked here.
void GetThisCar::BuyWithCoins() {
    if (auto* vs = VehicleSelection::instance()) vs->Buy();
}

// Takes over the vehicle now active in the garage, but neither shows nor hides the dialogue.
void GetThisCar::openDialougeOut() {
    click();
    if (auto* vs = VehicleSelection::instance()) carIndex = vs->activeObjectIdx;
}

void GetThisCar::closeDialouge() {
    isDialougeOpen = false;
    click();
    show(dialouge, false);
}

void GetThisCar::describe(Describe& d) {
    d.field("dialouge", dialouge);
    d.field("carImages", carImages);
    d.field("carNameTxt", carNameTxt);
    d.field("carPrice", carPrice);
    d.field("noOfVideosCountText", noOfVideosCountText);
    d.field("turboFillBar", turboFillBar);
    d.field("brakeFillBar", brakeFillBar);
    d.field("engineFillBar", engineFillBar);
    d.field("suspensionFillBar", suspensionFillBar);
    d.field("turboPercentageTxt", turboPercentageTxt);
    d.field("brakePercentageTxt", brakePercentageTxt);
    d.field("enginePercentageTxt", enginePercentageTxt);
    d.field("suspensionPercentageTxt", suspensionPercentageTxt);
    d.field("watchVideoCount", watchVideoCount);
    d.field("isDialougeOpen", isDialougeOpen);
    d.field("carIndex", carIndex);
    // The operations capture the raw this pointer, so they must not be called once the component
    // is gone.
    d.op("openDialouge", [this] { openDialouge(); });
    d.op("openDialougeOut", [this] { openDialougeOut(); });
    d.op("closeDialouge", [this] { closeDialouge(); });
    d.op("WatchVideoGetCar", [this] { WatchVideoGetCar(); });
    d.op("AfterGetThisCarWatchVideoComplete", [this] { AfterGetThisCarWatchVideoComplete(); });
    d.opInt("AfterGetThisCarNoThanksPanelComplete",
            [this](int i) { AfterGetThisCarNoThanksPanelComplete(i); });
    d.op("BuyWithCoins", [this] { BuyWithCoins(); });
    d.op("stats", [this] { stats(); });
}
