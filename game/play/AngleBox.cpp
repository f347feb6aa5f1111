#include "game/play/AngleBox.hpp"

#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"

void AngleBox::start() {
    // The vehicle and its camera are created by the level run in the same frame; give it a moment.
    rt().scheduler.invoke(this, "takeCamera", 0.1f, [this] { cam = VehicleCamera::active(); });
}

void AngleBox::onTriggerStay(Collider& other) {
    if (!cam || other.object()->tag != "Car") return;
    cam->turnRequest = true;
    cam->turnAngle = angleValue;
}

void AngleBox::onTriggerExit(Collider& other) {
    if (!cam || other.object()->tag != "Car") return;
    cam->turnRequest = false;
}

void AngleBox::describe(Describe& d) {
    d.field("cam", cam);
    d.field("angleValue", angleValue);
}
