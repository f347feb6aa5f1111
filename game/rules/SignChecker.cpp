/*
 * Supplies the steps the checkers build on: recognising the car, reading its speed, and reporting
 * to the panel and the log. judgeSpeed() combines them for speed rules, closing the checker first
 * and then ending in a single broken or kept verdict.
 */
#include "game/rules/SignChecker.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Vehicle.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/RuleLog.hpp"

float SignChecker::speedOf(const Collider& other) {
    Vehicle* v = nullptr;
    if (Rigidbody* rb = other.attachedRigidbody()) v = rb->object()->get<Vehicle>();
    // A collider without a vehicle of its own borrows the active one; with none at all the speed
    // reads as 0.
    if (!v) v = Vehicle::active();
    return v ? v->speedKmh : 0.0f;
}

bool SignChecker::isCar(const Collider& other) {
    return other.object()->tag == "Car";
}

void SignChecker::makeTrigger() {
    if (auto* box = object()->get<BoxCollider>()) box->isTrigger = true;
}

DrivingAcademyNotification* SignChecker::panel() {
    return DrivingAcademyNotification::instance();
}

void SignChecker::countFollowed() {
    if (auto* p = panel()) p->noOfRulesFollowed += 1;
}

void SignChecker::verdict(TrafficSigns sign, bool kept, const std::string& why) {
    recordVerdict(*this, sign, kept, why);
}

void SignChecker::judgeSpeed(bool over, bool& crossed, TrafficSigns sign,
                             const std::string& measure, const char* alert, const char* praise) {
    isTriggerd = true;
    if (over && !crossed) {
        crossed = true;
        // A missing panel or a null text skips only the note; the verdict below is still logged.
        if (auto* p = panel(); p && alert) p->showAlertNotification(alert, sign);
        broken(sign, measure);
        return;
    }
    // Only the kept path raises a panel tally here.
    countFollowed();
    if (auto* p = panel(); p && praise) p->showAccomplishedNotification(praise, sign);
    followed(sign, measure);
}

void SignChecker::describeChecker(Describe& d) {
    d.field("isTriggerd", isTriggerd);
}
