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

// A lowering lift laid out at ground level waits up at the deck, where its car comes from.
void CarLift::awake() {
    if (liftDown && obj().localPosition.y <= kDownHeight) obj().localPosition.y = kUpHeight;
}

Vehicle* CarLift::car() const {
    Object* o = carId_ ? rt().byId(carId_) : nullptr;
    return o ? o->get<Vehicle>() : nullptr;
}

// Either way round: a lift has no front. A vehicle longer than the pad (the bus) counts once the
// pad is covered as far as its length allows.
bool CarLift::standsOnPad(const Collider& body) {
    const auto* box = obj().get<BoxCollider>();
    if (!box) return true;
    pad_.rule.maxAngle = 180.0f;
    pad_.measure(*box, body);
    if (pad_.in()) return true;
    GroundRect padRect, carRect;
    if (!groundRectOf(*box, padRect) || !groundRectOf(body, carRect)) return false;
    const float carArea = carRect.size.x * carRect.size.y;
    const float padArea = padRect.size.x * padRect.size.y;
    if (carArea <= padArea || carArea <= 0) return false;
    return pad_.fit.fractionInside >= 0.97f * padArea / carArea;
}

void CarLift::onTriggerStay(Collider& other) {
    if (isCarParked || other.object()->tag != "Car") return;
    Object* root = vehicleRoot(other);
    if (!root || !standsOnPad(other)) return;
    engage(root);
}

void CarLift::onTriggerExit(Collider& other) {
    if (other.object()->tag == "Car") pad_.lost();
}

void CarLift::engage(Object* root) {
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
    d.field("height", obj().localPosition.y);
}
