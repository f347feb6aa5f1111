#include "game/play/RotatingPlatform.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "game/play/GamePlayManager.hpp"

void RotatingPlatform::awake() {
    if (!anim) anim = obj().get<Animator>();
    if (anim) anim->stateLengths[kState] = seconds;
}

void RotatingPlatform::onTriggerEnter(Collider& other) {
    if (carried || other.object()->tag != "Car") return;
    Object* car = nullptr;
    if (auto* gpm = GamePlayManager::instance()) car = gpm->playerCar;
    if (!car)
        for (Object* o = other.object(); o && !car; o = o->parent())
            if (o->get<Vehicle>()) car = o;
    if (!car) return;
    carried = true;
    carId_ = car->id();
    carParentId_ = car->parent() ? car->parent()->id() : 0;
    car->setParent(object(), true);
    if (auto* rb = car->get<Rigidbody>()) {
        rb->setVelocity({0, 0, 0});
        rb->setAngularVelocity(0);
        rb->setKinematic(true);
    }
    if (auto* sphere = obj().get<CircleCollider>()) sphere->setEnabled(false);
    if (anim) anim->play(kState);
    // The turn itself: the platform's own animation, as a tween it owns.
    const Quat start = obj().localRotation;
    TweenSpec spec;
    spec.duration = seconds;
    spec.ease = Ease::InOutSine;
    spec.onComplete = [this] { RotaionComplete(); };
    uint64_t self = obj().id();
    rt().tweens.floatTo(this, "turn", 0.0f, turnDegrees, spec, [self, start](float deg) {
        if (Object* o = Runtime::get().byId(self)) o->localRotation = Quat::yaw(deg) * start;
    });
}

void RotatingPlatform::RotaionComplete() {
    Object* car = carId_ ? rt().byId(carId_) : nullptr;
    if (!car) return;
    car->setParent(carParentId_ ? rt().byId(carParentId_) : nullptr, true);
    if (auto* rb = car->get<Rigidbody>()) rb->setKinematic(false);
}

void RotatingPlatform::describe(Describe& d) {
    d.field("turnDegrees", turnDegrees);
    d.field("seconds", seconds);
    d.field("carried", carried);
    d.op("RotaionComplete", [this] { RotaionComplete(); });
}
