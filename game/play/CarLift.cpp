#include "game/play/CarLift.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"

namespace {
Object* vehicleRoot(Collider& other) {
    for (Object* o = other.object(); o; o = o->parent())
        if (o->get<Vehicle>()) return o;
    return nullptr;
}
}  // namespace

Vehicle* CarLift::car() const {
    Object* o = carId_ ? rt().byId(carId_) : nullptr;
    return o ? o->get<Vehicle>() : nullptr;
}

void CarLift::onTriggerEnter(Collider& other) {
    if (isCarParked || other.object()->tag != "Car") return;
    Object* root = vehicleRoot(other);
    if (!root) return;
    if (auto* box = obj().get<BoxCollider>()) box->setEnabled(false);
    isCarParked = true;
    carId_ = root->id();
    TweenSpec spec;
    spec.ease = Ease::InOutSine;
    if (liftUp) {
        if (auto* rb = root->get<Rigidbody>()) rb->drag = kHoldDrag;
        spec.duration = kUpSeconds;
        spec.onComplete = [this] {
            if (Vehicle* v = car())
                if (auto* rb = v->body()) rb->drag = kFreeDrag;
        };
        Vec3 to = obj().localPosition;
        to.y = kUpHeight;
        rt().tweens.localMoveTo(this, "liftUp", object(), to, spec);
    }
    if (liftDown) {
        holdHandBrake = true;
        spec.duration = kDownSeconds;
        spec.onComplete = [this] {
            holdHandBrake = false;
            if (Vehicle* v = car()) v->controls.handBrake = false;
        };
        Vec3 to = obj().localPosition;
        to.y = kDownHeight;
        rt().tweens.localMoveTo(this, "liftDown", object(), to, spec);
    }
}

// Before the car reads its controls in the same step, whatever else pressed them.
void CarLift::fixedUpdate() {
    if (!holdHandBrake) return;
    if (Vehicle* v = car()) v->controls.handBrake = true;
}

void CarLift::describe(Describe& d) {
    d.field("liftUp", liftUp);
    d.field("liftDown", liftDown);
    d.field("isCarParked", isCarParked);
    d.field("holdHandBrake", holdHandBrake);
}
