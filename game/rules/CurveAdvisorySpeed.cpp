/*
 * Judges the speed of a collider as it leaves the curve, and words the measurement that goes with
 * the verdict.
 */
#include "game/rules/CurveAdvisorySpeed.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Vehicle.hpp"
#include "game/rules/RuleLog.hpp"

void CurveAdvisorySpeed::onEnable() {
    isCarCrossedCurveSpeedLimit = false;
    makeTrigger();
}

void CurveAdvisorySpeed::onTriggerExit(Collider& other) {
    // Once isTriggerd is set, later exits are not judged.
    if (isTriggerd) return;
    float v = speedOf(other);
    std::string measure = "left the curve at " + kmhText(v) + " km/h; under the " +
                          kmhText(curveSpeedLimit) + " curve sign the course allows " +
                          kmhText(curveSpeedLimit * 0.5f) + " km/h or below";
    // Whatever leaves first decides; say so when it was not the player's car.
    Rigidbody* rb = other.attachedRigidbody();
    // A collider may have no rigidbody, so that is tested before looking for a Vehicle on it.
    if (!(rb && rb->object()->get<Vehicle>()))
        measure += " (judged as " + other.object()->name + " left the curve)";
    // Doubling the speed tests it against half the sign: at 40, leaving at 20 km/h gives 40 and
    // passes, while 21 gives 42 and is over.
    judgeSpeed(v * 2.0f > curveSpeedLimit, isCarCrossedCurveSpeedLimit,
               TrafficSigns::curveSpeedLimit, measure);
}

void CurveAdvisorySpeed::describe(Describe& d) {
    describeChecker(d);
    d.field("curveSpeedLimit", curveSpeedLimit);
    d.field("isCarCrossedCurveSpeedLimit", isCarCrossedCurveSpeedLimit);
}
