/*
 * Judges a single moment, the car's exit from the trigger that onEnable sets up. The exit speed
 * goes to judgeSpeed with the flag, the measure and both verdict texts, unless isTriggerd is
 * already set.
 */
#include "game/rules/SpeedLimitSign.hpp"

#include "engine/Describe.hpp"
#include "game/rules/RuleLog.hpp"

void SpeedLimitSign::onEnable() {
    isCarCrossedSpeedLimit = false;
    makeTrigger();
}

void SpeedLimitSign::onTriggerExit(Collider& other) {
    if (!isCar(other) || isTriggerd) return;
    float v = speedOf(other);
    // The course judges with a margin below the posted number.
    std::string measure = "left the zone at " + kmhText(v) + " km/h; under the " +
                          kmhText(speedLimit) + " sign the course allows " +
                          kmhText(speedLimit / 1.3f) + " km/h or below";
    // With a limit of 80, leaving at 61 gives 79.3 and is not over, while 62 gives 80.6 and is.
    judgeSpeed(v * 1.3f > speedLimit, isCarCrossedSpeedLimit, TrafficSigns::SpeedLimit80, measure,
               "You Have Crossed Speed Limit", "You Have Followed Speed 80 Limit");
}

void SpeedLimitSign::describe(Describe& d) {
    describeChecker(d);
    d.field("speedLimit", speedLimit);
    d.field("isCarCrossedSpeedLimit", isCarCrossedSpeedLimit);
}
