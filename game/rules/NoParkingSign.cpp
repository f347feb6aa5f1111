/*
 * Judges a pass through the zone from speeds sampled on entry and on every stay call. The first
 * sample slow enough to be parking closes the sign with a broken verdict, and exits after that
 * count nothing. Otherwise the exit counts the pass and reports the slowest sample.
 */
#include "game/rules/NoParkingSign.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/RuleLog.hpp"

void NoParkingSign::onEnable() {
    isCarParked = false;
    makeTrigger();
}

void NoParkingSign::onTriggerEnter(Collider& other) {
    if (isCar(other)) slowest_ = speedOf(other);
}

void NoParkingSign::onTriggerStay(Collider& other) {
    if (!isCar(other) || isTriggerd) return;
    float v = speedOf(other);
    // A negative slowest_ means no sample yet; taking the minimum with -1 would keep -1 for the
    // whole pass.
    slowest_ = slowest_ < 0 ? v : std::min(slowest_, v);
    // Exactly 2 km/h is already parked, while 2.1 km/h still passes.
    if (v > kParkedKmh || isCarParked) return;
    isCarParked = isTriggerd = true;
    if (auto* p = panel()) {
        p->showPanelty(kPenalty);
        p->showAlertNotification("Parking Not Allowed Here!", TrafficSigns::NoParking);
    }
    broken(TrafficSigns::NoParking, "stopped (" + kmhText(v) + " km/h) in the no-parking zone, " +
                                        std::to_string(kPenalty) + " points off; keep moving " +
                                        "faster than " + kmhText(kParkedKmh) + " km/h here");
}

void NoParkingSign::onTriggerExit(Collider& other) {
    if (!isCar(other) || isTriggerd || isCarParked) return;
    // Each pass without stopping counts; the sign never closes itself for it.
    countFollowed();
    followed(TrafficSigns::NoParking, "drove through without stopping, slowest " +
                                          kmhText(slowest_ < 0 ? speedOf(other) : slowest_) +
                                          " km/h; stopping here means " + kmhText(kParkedKmh) +
                                          " km/h or below");
    // Forgets this pass, so its low speed cannot show up in the next one's report.
    slowest_ = -1;
}

void NoParkingSign::describe(Describe& d) {
    describeChecker(d);
    d.field("isCarParked", isCarParked);
}
