/*
 * Burns and refills the nitro of the Vehicle on the same object. fire saves the acceleration and
 * top speed and raises them, update counts the burn down or refills the charge, and endBurn writes
 * the saved figures back. They count only while burning is true, and a change made to those two
 * vehicle fields during a burn is lost when it ends.
 */
#include "game/garage/NitroBoost.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"

void NitroBoost::describe(Describe& d) {
    d.field("boost", boost);
    d.field("seconds", seconds);
    d.field("recharge", recharge);
    d.field("burning", burning);
    d.field("charge", charge);
    d.field("nitroButton", nitroButton);
    d.op("fire", [this] { fire(); });
}

void NitroBoost::fire() {
    Vehicle* v = obj().get<Vehicle>();
    // Refusing a second burn also protects the saved figures: saving again mid-burn would make the
    // raised ones permanent.
    if (!v || burning || charge < 1.0f || !v->controlEnabled || !v->engineOn) return;
    burning = true;
    timeLeft_ = seconds;
    baseAcceleration_ = v->acceleration;
    baseTopSpeed_ = v->maxSpeedKmh;
    // With a boost of 0.6, a top speed of 100 becomes 160 until the burn ends.
    v->acceleration = baseAcceleration_ * (1.0f + boost);
    v->maxSpeedKmh = baseTopSpeed_ * (1.0f + boost);
    charge = 0.0f;
}

void NitroBoost::endBurn() {
    if (!burning) return;
    burning = false;
    if (Vehicle* v = obj().get<Vehicle>()) {
        v->acceleration = baseAcceleration_;
        v->maxSpeedKmh = baseTopSpeed_;
    }
}

void NitroBoost::update() {
    const float dt = rt().clock.deltaTime;
    Vehicle* v = obj().get<Vehicle>();
    if (v && v == Vehicle::active() && v->readPlayerInput && rt().input.wasPressed(Key::N)) fire();
    if (burning) {
        timeLeft_ -= dt;
        // Taking control away (a finished level, a cutscene) puts the flame out at once.
        if (timeLeft_ <= 0 || (v && !v->controlEnabled)) endBurn();
    } else if (charge < 1.0f) {
        // A recharge of 8 adds 0.125 per second; the floor of 0.01 keeps a zero recharge from
        // dividing by zero.
        charge = std::min(1.0f, charge + dt / std::max(recharge, 0.01f));
    }
    if (nitroFill)
        if (auto* im = nitroFill->get<Image>()) im->fillAmount = burning ? 0.0f : charge;
    if (nitroButton)
        if (auto* b = nitroButton->get<Button>()) b->interactable = !burning && charge >= 1.0f;
}

// A vehicle put away mid-burn keeps its own figures.
void NitroBoost::onDisable() {
    endBurn();
}
