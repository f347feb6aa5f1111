/*
 * Watches a car from entry to exit and reports one verdict. The first stay callback at or below
 * kStopKmh reports success and sets off the pedestrians; an exit without that success reports
 * failure. slowest_ feeds the failure text and has no part in the decision.
 */
#include "game/rules/StopSign.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/RuleLog.hpp"
#include "game/rules/ZebraCrossingPeople.hpp"

void StopSign::onEnable() {
    isCarStoped = false;
    makeTrigger();
}

void StopSign::onTriggerEnter(Collider& other) {
    // A new entry restarts the minimum, so a slower earlier pass does not show up in the text.
    if (isCar(other)) slowest_ = speedOf(other);
}

void StopSign::onTriggerStay(Collider& other) {
    if (isTriggerd || !isCar(other)) return;
    float v = speedOf(other);
    // A negative value means no speed was seen yet; std::min would otherwise keep the -1.
    slowest_ = slowest_ < 0 ? v : std::min(slowest_, v);
    if (v > kStopKmh || isCarStoped) return;
    // Once set, later stay calls end before reporting again and the exit no longer counts as a
    // failure.
    isCarStoped = true;
    if (auto* p = panel())
        p->showAccomplishedNotification("You Followed Stop Sign", TrafficSigns::Stop);
    followed(TrafficSigns::Stop, "slowed to " + kmhText(v) +
                                     " km/h in the stop zone; the sign asks " + "for " +
                                     kmhText(kStopKmh) + " km/h or below");
    if (zebraCrossing) zebraCrossing->startMoving();
}

void StopSign::onTriggerExit(Collider& other) {
    if (isTriggerd || isCarStoped || !isCar(other)) return;
    isTriggerd = true;
    if (auto* p = panel()) p->showAlertNotification("Not Followed Stop Sign", TrafficSigns::Stop);
    float slowest = slowest_ < 0 ? speedOf(other) : slowest_;
    broken(TrafficSigns::Stop, "slowed only to " + kmhText(slowest) +
                                   " km/h in the stop zone and left at " + kmhText(speedOf(other)) +
                                   " km/h; the sign asks for " + kmhText(kStopKmh) +
                                   " km/h or below");
}

void StopSign::describe(Describe& d) {
    describeChecker(d);
    d.field("isCarStoped", isCarStoped);
    d.field("zebraCrossing", zebraCrossing);
}
