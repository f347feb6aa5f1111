/*
 * Measures a car against its own entry speed. The first entry fixes carSpeed, the stay callbacks
 * look for half of it, and reaching that reports success and starts the pedestrians. Leaving
 * before then reports failure, with slowest_ used for the explanation.
 */
#include "game/rules/YieldSign.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/RuleLog.hpp"
#include "game/rules/ZebraCrossingPeople.hpp"

void YieldSign::onEnable() {
    isCarStopedOrYield = false;
    makeTrigger();
}

void YieldSign::onTriggerEnter(Collider& other) {
    // isEnter holds on to the first entry, so coming back in more slowly does not lower the speed
    // to be halved.
    if (isEnter || !isCar(other)) return;
    carSpeed = speedOf(other);
    isEnter = true;
}

void YieldSign::onTriggerStay(Collider& other) {
    if (!isCar(other) || isTriggerd) return;
    float v = speedOf(other);
    slowest_ = slowest_ < 0 ? v : std::min(slowest_, v);
    // Entering at 40 asks for 20 or less. Until an entry is recorded, the default of 20 asks for
    // 10.
    if (v > carSpeed * 0.5f || isCarStopedOrYield) return;
    // Either flag is enough to keep the exit from reporting a failure; isTriggerd also ends later
    // stay calls at the top.
    isCarStopedOrYield = isTriggerd = true;
    if (auto* p = panel())
        p->showAccomplishedNotification("You Followed Yield Sign", TrafficSigns::Yield);
    followed(TrafficSigns::Yield, "slowed to " + kmhText(v) + " km/h after entering at " +
                                      kmhText(carSpeed) + " km/h; yielding means half the entry " +
                                      "speed, " + kmhText(carSpeed * 0.5f) + " km/h or below");
    if (zebraCrossing) zebraCrossing->startMoving();
}

void YieldSign::onTriggerExit(Collider& other) {
    if (!isCar(other) || isTriggerd || isCarStopedOrYield) return;
    isTriggerd = true;
    if (auto* p = panel()) p->showAlertNotification("Not Followed Yield Sign", TrafficSigns::Yield);
    // If no stay callback supplied a speed, the exit speed stands in for the minimum.
    float slowest = slowest_ < 0 ? speedOf(other) : slowest_;
    broken(TrafficSigns::Yield, "entered at " + kmhText(carSpeed) + " km/h and slowed only to " +
                                    kmhText(slowest) + " km/h; yielding means half the entry " +
                                    "speed, " + kmhText(carSpeed * 0.5f) + " km/h or below");
}

void YieldSign::describe(Describe& d) {
    describeChecker(d);
    d.field("isCarStopedOrYield", isCarStopedOrYield);
    d.field("isEnter", isEnter);
    d.field("carSpeed", carSpeed);
    d.field("zebraCrossing", zebraCrossing);
}
