/*
 * Tells a reverse entry from a nose-first one by which collider of a body comes in. The rear
 * sensor settles the guard at once, while another collider only marks its body as pending. A mark
 * that survives until fixedUpdate becomes a broken verdict and switches the parent's box off.
 */
#include "game/rules/ReverseParkingChecker.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/RuleLog.hpp"

namespace {
// Colliders on one rigidbody share its object's id, which lets the rear sensor be matched with the
// body that entered before it.
uint64_t bodyOf(const Collider& c) {
    if (Rigidbody* rb = c.attachedRigidbody()) return rb->object()->id();
    return c.object()->id();
}
}  // namespace

BoxCollider* ReverseParkingChecker::parentBox() const {
    Object* parent = object()->parent();
    return parent ? parent->get<BoxCollider>() : nullptr;
}

void ReverseParkingChecker::setParentBox(bool on) {
    spotEnabled_ = on;
    if (BoxCollider* box = parentBox()) box->setEnabled(on);
}

void ReverseParkingChecker::onTriggerEnter(Collider& other) {
    if (reversedIn_) return;
    uint64_t body = bodyOf(other);
    if (other.object()->tag == "ReverseCollider") {
        if (body == noseIn_) return;  // the tail of a car already nosing in
        pendingNose_ = 0;
        reversedIn_ = true;
        // An earlier nose-first entry may have left the bay's box off, so it is switched on again
        // before the guard retires.
        setParentBox(true);
        if (auto* own = object()->get<BoxCollider>()) own->setEnabled(false);
        guardOn_ = false;
        followed(TrafficSigns::Revers,
                 "reversed into the bay; this bay must be entered in reverse");
        return;
    }
    // A body already judged is not marked again, so its other colliders cannot bring a second
    // verdict.
    if (body != noseIn_) pendingNose_ = body;
}

void ReverseParkingChecker::fixedUpdate() {
    if (!pendingNose_ || reversedIn_) return;
    noseIn_ = pendingNose_;
    pendingNose_ = 0;
    if (auto* p = panel()) p->showAlertReverseNotification("REVERSE PARKING SPOT");
    setParentBox(false);
    broken(TrafficSigns::Revers, "drove in nose first; this bay must be entered in reverse");
}

void ReverseParkingChecker::onTriggerExit(Collider& other) {
    if (!isCar(other)) return;
    if (bodyOf(other) == noseIn_) noseIn_ = 0;
    // A car that leaves before the next fixedUpdate gets no verdict.
    if (bodyOf(other) == pendingNose_) pendingNose_ = 0;
    setParentBox(true);
}

void ReverseParkingChecker::describe(Describe& d) {
    d.field("reversedIn", reversedIn_);
    d.field("spotEnabled", spotEnabled_);
    d.field("guardEnabled", guardOn_);
}
