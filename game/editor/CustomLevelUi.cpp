/*
 * Holds the driving interface's buttons for other components to find through instance(), and
 * completes the set from a vehicle on request.
 */
#include "game/editor/CustomLevelUi.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"

CustomLevelUi* CustomLevelUi::instance() {
    return firstInstance<CustomLevelUi>();
}
void CustomLevelUi::awake() {
    claimFirstInstance(this);
}
void CustomLevelUi::onDestroy() {
    releaseFirstInstance(this);
}

void CustomLevelUi::describe(Describe& d) {
    d.field("rearCamButton", rearCamButton);
    d.field("frontCamButton", frontCamButton);
    d.field("leftIndicatorButton", leftIndicatorButton);
    d.field("rightIndicatorButton", rightIndicatorButton);
    d.field("dashBopard", dashBopard);
    d.field("controllerButtons", controllerButtons);
    d.field("skipButton", skipButton);
}

void CustomLevelUi::takeFromVehicle(Object* car) {
    // A null car falls back to the active vehicle.
    Vehicle* v = car ? car->get<Vehicle>() : Vehicle::active();
    if (!v) return;
    // Only empty fields are filled, so a layout's choice wins and repeat calls keep what is
    // already set. The camera and skip buttons are left alone.
    if (!leftIndicatorButton) leftIndicatorButton = v->leftIndicatorButton;
    if (!rightIndicatorButton) rightIndicatorButton = v->rightIndicatorButton;
    if (!dashBopard) dashBopard = v->gauges;
    if (!controllerButtons) controllerButtons = v->controlButtons;
}
