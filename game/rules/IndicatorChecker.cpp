/*
 * Decides a turn checkpoint by polling the vehicle's indicator for as long as the car overlaps the
 * volume. The stay handler logs a kept verdict once the wanted side is lit, and the exit handler
 * logs a broken one if that never happened. Both go through isTrigger, so whichever comes first
 * closes the checkpoint. Later exits only reset the indicators and their buttons.
 */
#include "game/rules/IndicatorChecker.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/RuleLog.hpp"

namespace {
const char* stateName(int s) {
    switch (s) {
        case Vehicle::IndicatorRight:
            return "the right indicator on";
        case Vehicle::IndicatorLeft:
            return "the left indicator on";
        case Vehicle::IndicatorAll:
            return "the hazard lights on";
        default:
            return "no indicator on";
    }
}
void unlit(Object* button, const std::string& sprite) {
    if (!button) return;
    if (auto* img = button->get<Image>()) img->sprite = sprite;
}
}  // namespace

// Prefers the vehicle on the collider's own rigidbody and falls back to the active one. The result
// can still be null, so both handlers test it.
Vehicle* IndicatorChecker::vehicleOf(const Collider& other) {
    if (Rigidbody* rb = other.attachedRigidbody())
        if (auto* v = rb->object()->get<Vehicle>()) return v;
    return Vehicle::active();
}

void IndicatorChecker::onTriggerStay(Collider& other) {
    if (!isCar(other) || isTrigger) return;
    Vehicle* v = vehicleOf(other);
    if (!v) return;
    const bool left = currentIndicatorType == IndicatorType::LeftTurn;
    const int wanted = left ? Vehicle::IndicatorLeft : Vehicle::IndicatorRight;
    // Only the exact side passes: hazard lights or the opposite indicator leave the checkpoint
    // open, and the test repeats on the next stay call.
    if (v->indicator != wanted) return;
    isTrigger = true;
    const TrafficSigns sign = left ? TrafficSigns::LeftTurn : TrafficSigns::RightTurn;
    if (auto* p = panel())
        p->showAccomplishedNotification(
            left ? "You Followed Left Indicator" : "You Followed Right Indicator", sign);
    followed(sign, std::string("put the ") + (left ? "left" : "right") +
                       " indicator on before the turn, at " + kmhText(v->speedKmh) + " km/h");
}

void IndicatorChecker::onTriggerExit(Collider& other) {
    if (!isCar(other)) return;
    Vehicle* v = vehicleOf(other);
    if (!isTrigger) {
        // Missed: the checkpoint closes without counting anything.
        isTrigger = true;
        const bool left = currentIndicatorType == IndicatorType::LeftTurn;
        broken(left ? TrafficSigns::LeftTurn : TrafficSigns::RightTurn,
               std::string("reached the turn with ") + stateName(v ? v->indicator : 0) + "; the " +
                   (left ? "left" : "right") + " indicator must be on before it");
    }
    // The reset runs after either verdict. It has to follow the broken report, which reads the
    // indicator state that setIndicator clears.
    if (!v) return;
    unlit(v->rightIndicatorButton, v->rightIndicatorOffSprite);
    unlit(v->leftIndicatorButton, v->leftIndicatorOffSprite);
    v->setIndicator(Vehicle::IndicatorOff);
}

void IndicatorChecker::describe(Describe& d) {
    describeChecker(d);
    d.field("isTrigger", isTrigger);
    d.opInt("setIndicatorType", [this](int t) {
        currentIndicatorType = t == 1 ? IndicatorType::LeftTurn : IndicatorType::RightTurn;
    });
}
