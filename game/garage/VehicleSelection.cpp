#include "game/garage/VehicleSelection.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/UIManager.hpp"

VehicleSelection* VehicleSelection::instance() {
    return firstInstance<VehicleSelection>();
}
void VehicleSelection::awake() {
    claimFirstInstance(this);
}
void VehicleSelection::onDestroy() {
    releaseFirstInstance(this);
}

void VehicleSelection::describe(Describe& d) {
    d.field("vehicleList", vehicleList);
    d.field("prices", prices);
    d.field("playButton", playButton);
    d.field("buyButton", buyButton);
    d.field("lockImage", lockImage);
    d.field("decalPallete", decalPallete);
    d.field("activeObjectIdx", activeObjectIdx);
    d.op("UpdateLeftRight", [this] { UpdateLeftRight(); });
    d.op("Buy", [this] { Buy(); });
    d.op("buyCutscene", [this] { buyCutscene(); });
    d.op("play", [this] { play(); });
}

// The garage shows the vehicle the player last chose.
void VehicleSelection::start() {
    activeObjectIdx = rt().prefs().getInt(PrefKeys::SelectedVehicleIndex);
}

void VehicleSelection::play() {
    auto* rv = RemoteValues::Instance;
    if (rv) {
        rv->LogPlayButton();
        rv->LogVehicle_Selected();
    }
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
    Prefs& p = rt().prefs();
    UIManager* ui = UIManager::instance();
    if (p.getInt(PrefKeys::PlayAd) != 0) {
        if (rv) {
            rv->GarageSelection_Interstitial_Ad();
            rv->Hide_VehicleSelection_Banner_Ad();
            rv->Show_ModeSelection_Banner_Ad();
        }
        if (ui && ui->selectVehiclePanel) ui->selectVehiclePanel->setActive(false);
        p.setInt(PrefKeys::SelectedVehicleIndex, activeObjectIdx);
        if (ui && ui->ModePanel) ui->ModePanel->setActive(true);
        return;
    }
    p.setInt(PrefKeys::PlayAd, 1);
    p.setFloat(PrefKeys::selectedLevel0, 0.0f);
    if (rv) rv->LogModeNSelectedLevel("1", 1);
    p.setInt(PrefKeys::SelectedVehicleIndex, activeObjectIdx);
    if (auto* lp = LoadingPanel::instance())
        lp->LoadScene("Pro Parking");
    else
        rt().loadScene("Pro Parking");
}

// The garage's own steps land here with the garage screen.
void VehicleSelection::UpdateLeftRight() {}
void VehicleSelection::Buy() {}
void VehicleSelection::buyCutscene() {}
