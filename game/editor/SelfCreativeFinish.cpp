/*
 * Measures the player's car against this object's box on each trigger step and starts the parked
 * cutscene once it is in.
 */
#include "game/editor/SelfCreativeFinish.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "game/editor/SelfCreativeMode.hpp"

void SelfCreativeFinish::onTriggerStay(Collider& other) {
    if (reached || other.object()->tag != "Car") return;
    auto* box = obj().get<BoxCollider>();
    if (!box) return;
    bay.measure(*box, other);
    if (!bay.in()) return;
    // Set before the call, so later steps with the car still inside return early.
    reached = true;
    if (auto* m = SelfCreativeMode::instance()) m->startParkedCutscene();
}

void SelfCreativeFinish::onTriggerExit(Collider& other) {
    if (other.object()->tag == "Car") bay.lost();
}

void SelfCreativeFinish::describe(Describe& d) {
    d.field("reached", reached);
    bay.describe(d);
}
