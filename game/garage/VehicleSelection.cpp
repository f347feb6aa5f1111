/*
 * Runs the garage's selection screen: it shows one vehicle of the list at a time and sets the
 * widgets by whether that vehicle is owned. onEnable picks the starting vehicle from Prefs, browse
 * moves activeObjectIdx, and Buy, Select and play act on whatever index is current. Ownership and
 * the chosen vehicle are kept in Prefs, while the index browsed to is not saved until a purchase
 * or play. Panels, adverts, camera and the other garage screens are reached through their
 * instances, which are tested for null before use.
 */
#include "game/garage/VehicleSelection.hpp"

#include <algorithm>
#include <cctype>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/customization/CarDecalManager.hpp"
#include "game/customization/CarDecalUIHandler.hpp"
#include "game/customization/CustomKeys.hpp"
#include "game/garage/BuyCutsceneManager.hpp"
#include "game/garage/CameraManager.hpp"
#include "game/garage/GarageUi.hpp"
#include "game/garage/UpgradePlusCustomization.hpp"
#include "game/results/GetThisCar.hpp"
#include "game/shell/FadeInFadeOutManger.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"
#include "game/shell/UIManager.hpp"
#include "game/shell/Wallet.hpp"

namespace K = PrefKeys;
using GarageUi::click;
using GarageUi::show;

namespace {
Prefs& prefs() {
    return rt().prefs();
}
std::string upper(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

VehicleSelection* VehicleSelection::instance() {
    return firstInstance<VehicleSelection>();
}
void VehicleSelection::awake() {
    rt().audio.setMasterVolume(1.0f);
    // Must pair with the release in onDestroy, so that instance() does not hand out a destroyed
    // component.
    claimFirstInstance(this);
}
void VehicleSelection::onDestroy() {
    releaseFirstInstance(this);
}

void VehicleSelection::start() {
    // Puts time back to normal speed, in case the scene before left it paused or slowed.
    rt().clock.timeScale = 1.0f;
    rt().device().keepAwake(true);
    if (auto* ui = UIManager::instance()) ui->updateEarning();
    if (auto* rv = RemoteValues::Instance) {
        rv->Hide_LoadingScreen_SquareBanner_Ad();
        rv->Show_VehicleSelection_Banner_Ad();
    }
}

// The screen always opens on the vehicle the player last bought or drove, not the last one
// browsed.
void VehicleSelection::onEnable() {
    show(playButton, true);
    rt().audio.setMasterVolume(1.0f);
    // Vehicle 0 is granted at every opening, so a new player has something to drive and the
    // fallback to index 0 lands on an owned vehicle.
    prefs().setInt(K::vehicleOwnedKey(0), 1);
    int index = prefs().getInt(K::SelectedVehicleIndex);
    if (index < 0 || index >= count()) index = 0;  // a stale index from an older vehicle list
    // All are hidden first, so exactly one is left visible whatever the scene had switched on.
    for (Object* v : vehicleList) show(v, false);
    // With an empty list the index is 0 and count() is 0, so nothing is shown.
    if (index < count()) show(vehicleList[index], true);
    // Set before UpdateLeftRight, which reads the index for both the owned state and the arrows.
    activeObjectIdx = index;
    applyDecal(index);
    show(lockImage, false);
    show(buyButton, false);
    show(owned, true);
    // Decides the lock, buy, owned and play widgets again from the stored flag, so it overrides
    // the owned look set just above if the saved vehicle is not owned.
    UpdateLeftRight();
    // The key "startRotate" is what onDisable cancels by; the two strings must stay the same.
    rt().scheduler.invoke(this, "startRotate", kStartRotateDelay, [this] { startRotate(); });
}

// A screen that takes over within the orbit's delay keeps the orbit off.
void VehicleSelection::onDisable() {
    rt().scheduler.cancel(this, "startRotate");
}

bool VehicleSelection::isOwned(int index) const {
    return prefs().getInt(K::vehicleOwnedKey(index)) == 1;
}

// Repaints from the stored paint choice for this vehicle, which also undoes a colour that was only
// being previewed.
void VehicleSelection::applyDecal(int index) {
    if (auto* decals = CarDecalManager::instance())
        decals->ChangeColor(CustomKeys::equippedItem(prefs(), PartKind::Paint, index));
}

// Brings the widgets in line with activeObjectIdx without changing it, so it can be called again
// after a purchase or any change of index.
void VehicleSelection::UpdateLeftRight() {
    if (isOwned(activeObjectIdx)) {
        show(lockImage, false);
        show(buyButton, false);
        show(owned, true);
        show(playButton, true);
    } else {
        show(lockImage, true);
        show(owned, false);
        show(buyButton, true);
        show(playButton, false);
    }
    // The arrows are the only guard against browsing past either end.
    GarageUi::setInteractable(leftArrow, activeObjectIdx > 0);
    // count() is a signed int, so an empty list gives 0 < -1 and the arrow is off; an unsigned
    // size would wrap round and leave it on.
    GarageUi::setInteractable(rightArrow, activeObjectIdx < count() - 1);
}

void VehicleSelection::leftClick() {
    browse(-1);
}
void VehicleSelection::rightClick() {
    browse(+1);
}

// Moves one place along the list and does not wrap at the ends. The old vehicle is hidden and
// repainted first, then the index changes, then the widgets, palette and stat bars are refreshed
// for the new one.
void VehicleSelection::browse(int step) {
    int next = activeObjectIdx + step;
    if (next < 0 || next >= count()) return;  // a press the arrows should have refused
    if (activeObjectIdx >= 0 && activeObjectIdx < count())
        show(vehicleList[activeObjectIdx], false);
    // A decal only previewed on the vehicle left behind is dropped.
    applyDecal(activeObjectIdx);
    // The index moves only now, because hiding the vehicle and restoring its paint above need the
    // old value, while everything below needs the new one.
    activeObjectIdx = next;
    UpdateLeftRight();
    show(vehicleList[activeObjectIdx], true);
    // The names are a separate list that may be shorter than vehicleList; a vehicle without a name
    // leaves the former text standing.
    if (activeObjectIdx < static_cast<int>(vehiclesName.size()))
        GarageUi::setText(vehiclesNameText, upper(vehiclesName[activeObjectIdx]));
    const bool have = prefs().getInt(K::vehicleOwnedKey(activeObjectIdx)) != 0;
    if (have) {
        show(lockImage, false);
        show(owned, true);
        show(buyButton, false);
    } else {
        show(lockImage, true);
        show(owned, false);
        show(buyButton, true);
        EvenAndOddNumber();
        if (activeObjectIdx < static_cast<int>(prices.size()))
            GarageUi::setText(carPrice, std::to_string(prices[activeObjectIdx]));
    }
    show(playButton, have);
    show(decalPallete, have);
    auto* decals = CarDecalUIHandler::instance();
    if (decals) {
        // Both purchase buttons belong to a colour picked on the vehicle before, so they are put
        // away.
        show(decals->buyWithCoinsButton, false);
        show(decals->buyWithVideoButton, false);
        decals->updateColorPalleteUI();
    }
    // Follows the index change, so that the bars are worked out for the vehicle now shown.
    if (auto* up = UpgradePlusCustomization::instance()) up->stats();
    if (decals) {
        decals->resetColorSlider();
        decals->updateColorPalleteUI();
    }
    click();
}

// Chooses one of two offers by index: vehicle 3 shows OneVideo, vehicle 4 shows getItNow, and
// never both.
void VehicleSelection::EvenAndOddNumber() {
    const bool odd = activeObjectIdx % 2 != 0;
    show(OneVideo, odd);
    show(getItNow, !odd);
}

void VehicleSelection::Buy() {
    const int price = activeObjectIdx >= 0 && activeObjectIdx < static_cast<int>(prices.size())
                          ? prices[activeObjectIdx]
                          : 0;
    GetThisCar* offer = GetThisCar::instance();
    UIManager* ui = UIManager::instance();
    // The balance test alone is not enough: spend must also return true before anything is
    // granted, so a refused payment falls to the not-enough branch.
    if (Wallet::balance() >= static_cast<float>(price) && Wallet::spend(price)) {
        show(decalPallete, true);
        if (offer) show(offer->dialouge, false);
        show(playButton, true);
        updateEarning();
        // Written after the payment and before UpdateLeftRight below, which reads this flag and
        // would otherwise lock the new vehicle again.
        prefs().setInt(K::vehicleOwnedKey(activeObjectIdx), 1);
        if (ui) GarageUi::setInteractable(ui->playButton, true);
        show(buyButton, false);
        show(lockImage, false);
        show(owned, true);
        buyCutscene();
        // Makes the purchase the selected vehicle at once, so the screen reopens on it even if the
        // player never presses play.
        prefs().setInt(K::SelectedVehicleIndex, activeObjectIdx);
        UpdateLeftRight();
        if (auto* rv = RemoteValues::Instance)
            rv->LogRewardEvent(static_cast<float>(price),
                               "unlock_car_by_coin" + std::to_string(activeObjectIdx));
    } else {
        // Nothing is stored on this path; the offer dialogue closes to make way for the not-enough
        // panel.
        if (offer) show(offer->dialouge, false);
        if (ui) show(ui->notEnoughPanel, true);
    }
    updateEarning();
    click();
}

void VehicleSelection::buyCutscene() {
    // Clears this component's waiting calls, such as the orbit start, so they cannot cut into the
    // sequence. It has to come before the invoke below, which it would otherwise cancel as well.
    rt().scheduler.cancelAll(this);
    UIManager* ui = UIManager::instance();
    if (ui) show(ui->selectVehiclePanel, false);
    rt().scheduler.invoke(this, "hideCutsceneThings", kHideCutsceneDelay,
                          [this] { hideCutsceneThings(); });
    auto* fader = FadeInFadeOutManger::instance();
    if (fader) fader->fadeInFadeOut(0.5f, 0.75f, 0.7f);
    // The coin display stays up for now; hideCutsceneThings takes it away when the cutscene
    // begins.
    if (ui && ui->earning && ui->earning->object()->parent())
        show(ui->earning->object()->parent(), true);
}

// Second half of buyCutscene, run by the scheduler after kHideCutsceneDelay. It turns the garage
// camera off before the cutscene starts, then hides the settings button and the coin display.
void VehicleSelection::hideCutsceneThings() {
    UIManager* ui = UIManager::instance();
    // Disables the Camera component alone, so the object and whatever else it carries stay active.
    if (ui && ui->garageCam)
        if (auto* cam = ui->garageCam->getByTypeName("Camera")) cam->setEnabled(false);
    if (auto* cut = BuyCutsceneManager::instance()) cut->playCutScne();
    if (ui) {
        show(ui->settingButton, false);
        if (ui->earning && ui->earning->object()->parent())
            show(ui->earning->object()->parent(), false);
    }
}

void VehicleSelection::startRotate() {
    if (auto* cm = CameraManager::instance()) cm->setOrbit(true);
}

// Leads to customizing the shown vehicle. The orbit is stopped before the camera is sent to its
// new place, and the panels swap even when there is no camera manager.
void VehicleSelection::Select() {
    auto* cm = CameraManager::instance();
    if (cm) cm->setOrbit(false);
    click();
    if (cm) cm->moveCameraTo(cm->customizeCarCamPosition, cm->carCustomizeLookAt, 3.0f);
    if (auto* ui = UIManager::instance()) {
        show(ui->customizePanel, true);
        show(ui->selectVehiclePanel, false);
    }
}

// The first press ever goes straight into a level; later ones open the mode panel. Either way the
// shown vehicle is stored as the selected one. Ownership is not tested here: the play button is
// hidden for locked vehicles.
void VehicleSelection::play() {
    auto* rv = RemoteValues::Instance;
    if (rv) {
        rv->LogPlayButton();
        rv->LogVehicle_Selected();
    }
    click();
    Prefs& p = prefs();
    UIManager* ui = UIManager::instance();
    // PlayAd is 0 until the first press has passed below, so this branch serves the second press
    // onwards.
    if (p.getInt(K::PlayAd) != 0) {
        if (rv) {
            rv->GarageSelection_Interstitial_Ad();
            rv->Hide_VehicleSelection_Banner_Ad();
            rv->Show_ModeSelection_Banner_Ad();
        }
        if (ui && ui->selectVehiclePanel) ui->selectVehiclePanel->setActive(false);
        p.setInt(K::SelectedVehicleIndex, activeObjectIdx);
        if (ui && ui->ModePanel) ui->ModePanel->setActive(true);
        return;
    }
    // Marks the first run as used, which sends later presses to the mode panel.
    p.setInt(K::PlayAd, 1);
    p.setFloat(K::selectedLevel0, 0.0f);
    if (rv) rv->LogModeNSelectedLevel("1", 1);
    p.setInt(K::SelectedVehicleIndex, activeObjectIdx);
    // Scene changes go through the loading panel when there is one and load directly otherwise;
    // exitBack does the same.
    if (auto* lp = LoadingPanel::instance())
        lp->LoadScene("Pro Parking");
    else
        rt().loadScene("Pro Parking");
}

void VehicleSelection::updateEarning() {
    if (auto* ui = UIManager::instance()) ui->updateEarning();
}

// Asks before quitting: this opens the exit panel, NO and exitNo close it, YES and exitYes quit.
void VehicleSelection::Back() {
    click();
    if (auto* ui = UIManager::instance()) show(ui->exitPanel, true);
}
void VehicleSelection::NO() {
    click();
    if (auto* ui = UIManager::instance()) show(ui->exitPanel, false);
}
void VehicleSelection::exitNo() {
    NO();
}
void VehicleSelection::YES() {
    click();
    rt().device().quit();
}
void VehicleSelection::exitYes() {
    click();
    if (auto* ui = UIManager::instance()) show(ui->exitPanel, false);
    rt().device().quit();
}

// Leaves for the main menu, unlike Back, which offers to quit. The advert calls come before the
// load, as the scene change ends this screen.
void VehicleSelection::exitBack() {
    if (auto* rv = RemoteValues::Instance) {
        rv->Back_GarageToMainMenu_Interstitial_Ad();
        rv->Hide_VehicleSelection_Banner_Ad();
        rv->Show_LoadingScreen_SquareBanner_Ad();
    }
    click();
    show(loading, true);
    if (auto* lp = LoadingPanel::instance())
        lp->LoadScene("MainMenu");
    else
        rt().loadScene("MainMenu");
}

// Shows the policy only while it has not been accepted; applyPrivacyPolicy opens it regardless of
// the flag.
void VehicleSelection::privacyPolicy() {
    if (prefs().getInt(K::privacy) != 0) return;
    if (auto* ui = UIManager::instance()) show(ui->privacyPolicyPanel, true);
}
void VehicleSelection::applyPrivacyPolicy() {
    click();
    if (auto* ui = UIManager::instance()) show(ui->privacyPolicyPanel, true);
}
void VehicleSelection::checkPrivacyPolicy(Object* tick) {
    click();
    // Flips the tick's own switch. activeSelf is read because a hidden parent would make an
    // effective state false whatever the tick holds.
    if (tick) tick->setActive(!tick->activeSelf());
}
void VehicleSelection::acceptPrivacyPolicy() {
    click();
    // The stored flag keeps privacyPolicy() from asking again; the opening cutscene follows
    // acceptance.
    prefs().setInt(K::privacy, 1);
    if (auto* ui = UIManager::instance()) {
        show(ui->privacyPolicyPanel, false);
        ui->Cutscene();
    }
}
void VehicleSelection::gotoLink() {
    click();
    Shell::openSettingAddress("privacyPolicyUrl");
}
void VehicleSelection::rateUsYes() {
    click();
    // The address is two settings joined with nothing between them, so the prefix must end where
    // the package id begins.
    Shell::openAddress(Shell::settingText("storeAppPrefix") + Shell::settingText("packageId"),
                       "store listing");
}
// The developer never gave this one an address: it opens nothing.
void VehicleSelection::moreApps() {
    click();
}

void VehicleSelection::notEnoughOkButton() {
    if (auto* ui = UIManager::instance()) show(ui->notEnoughPanel, false);
    click();
}

// Registers the fields and operations under text names. Those strings are separate from the C++
// names, so renaming a member does not rename its entry here.
void VehicleSelection::describe(Describe& d) {
    d.field("vehicleList", vehicleList);
    d.field("prices", prices);
    d.field("vehiclesNameText", vehiclesNameText);
    d.field("carPrice", carPrice);
    d.field("leftArrow", leftArrow);
    d.field("rightArrow", rightArrow);
    d.field("lockImage", lockImage);
    d.field("owned", owned);
    d.field("buyButton", buyButton);
    d.field("getItNow", getItNow);
    d.field("OneVideo", OneVideo);
    d.field("playButton", playButton);
    d.field("decalPallete", decalPallete);
    d.field("loading", loading);
    d.field("activeObjectIdx", activeObjectIdx);
    d.op("leftClick", [this] { leftClick(); });
    d.op("rightClick", [this] { rightClick(); });
    d.op("UpdateLeftRight", [this] { UpdateLeftRight(); });
    d.op("EvenAndOddNumber", [this] { EvenAndOddNumber(); });
    d.op("Buy", [this] { Buy(); });
    d.op("buyCutscene", [this] { buyCutscene(); });
    d.op("hideCutsceneThings", [this] { hideCutsceneThings(); });
    d.op("Select", [this] { Select(); });
    d.op("play", [this] { play(); });
    d.op("updateEarning", [this] { updateEarning(); });
    d.op("startRotate", [this] { startRotate(); });
    d.op("Back", [this] { Back(); });
    d.op("YES", [this] { YES(); });
    d.op("NO", [this] { NO(); });
    d.op("exitYes", [this] { exitYes(); });
    d.op("exitNo", [this] { exitNo(); });
    d.op("exitBack", [this] { exitBack(); });
    d.op("privacyPolicy", [this] { privacyPolicy(); });
    d.op("applyPrivacyPolicy", [this] { applyPrivacyPolicy(); });
    // A text operation can't carry a pointer, so the tick is looked up by name; checkPrivacyPolicy
    // ignores a null result.
    d.opString("checkPrivacyPolicy",
               [this](const std::string& name) { checkPrivacyPolicy(rt().find(name, true)); });
    d.op("acceptPrivacyPolicy", [this] { acceptPrivacyPolicy(); });
    d.op("gotoLink", [this] { gotoLink(); });
    d.op("rateUsYes", [this] { rateUsYes(); });
    d.op("moreApps", [this] { moreApps(); });
    d.op("notEnoughOkButton", [this] { notEnoughOkButton(); });
}
