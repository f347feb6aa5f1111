/*
 * Takes one speed reading as the car enters and lets judgeSpeed() turn it into the verdict, which
 * also closes the checker against later entries. Enabling the component prepares the trigger
 * volume and clears the crossed flag.
 */
#include "game/rules/SchoolSpeedLimit.hpp"

#include "engine/Describe.hpp"
#include "game/rules/RuleLog.hpp"

void SchoolSpeedLimit::onEnable() {
    isCarCrossedSchoolSpeedLimit = false;
    makeTrigger();
}

void SchoolSpeedLimit::onTriggerEnter(Collider& other) {
    if (!isCar(other) || isTriggerd) return;
    float v = speedOf(other);
    std::string measure = "entered at " + kmhText(v) + " km/h; the school zone limit is " +
                          kmhText(schoolSpeedLimit) + " km/h";
    // The limit itself is allowed: with the default, 20 km/h keeps the rule and 21 breaks it.
    judgeSpeed(v > schoolSpeedLimit, isCarCrossedSchoolSpeedLimit, TrafficSigns::SchoolSpeedLimit,
               measure, "Have Not Followed School Speed Limit",
               "You Have Followed School Speed Limit");
}

void SchoolSpeedLimit::describe(Describe& d) {
    describeChecker(d);
    d.field("schoolSpeedLimit", schoolSpeedLimit);
    d.field("isCarCrossedSchoolSpeedLimit", isCarCrossedSchoolSpeedLimit);
}
