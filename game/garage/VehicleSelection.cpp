#include "game/garage/VehicleSelection.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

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
}

// The garage's own steps land here with the garage screen.
void VehicleSelection::UpdateLeftRight() {}
void VehicleSelection::Buy() {}
void VehicleSelection::buyCutscene() {}
