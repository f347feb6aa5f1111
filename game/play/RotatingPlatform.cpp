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

void RotatingPlatform::onTriggerStay(Collider& other) {
    if (carried || other.object()->tag != "Car") return;
    Object* car = nullptr;
    if (auto* gpm = GamePlayManager::instance()) car = gpm->playerCar;
    if (!car)
        for (Object* o = other.object(); o && !car; o = o->parent())
            if (o->get<Vehicle>()) car = o;
    if (!car) return;
    // The trigger covers the inner half of the pad: the car is taken once its middle is on the pad.
    if (const auto* sphere = obj().get<CircleCollider>()) {
        const Vec3 d = car->position() - obj().position();
        const float pad = sphere->radius * 2;
        if (d.x * d.x + d.z * d.z > pad * pad) return;
    }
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
    // The turn itself: the platform's own animation, as a tween it owns. The car rolled on at
    // the rim; the turntable draws it to the middle as it turns, so it turns about itself and
    // leaves facing the way the turn was laid out for.
    const Quat start = obj().localRotation;
    const Vec3 from = car->localPosition;
    const float turn = turnDegrees;
    TweenSpec spec;
    spec.duration = seconds;
    spec.ease = Ease::InOutSine;
    spec.onComplete = [this] { RotaionComplete(); };
    uint64_t self = obj().id(), carId = carId_;
    const bool centre = centreCar;
    rt().tweens.floatTo(this, "turn", 0.0f, turn, spec, [=](float deg) {
        Runtime& r = Runtime::get();
        if (Object* o = r.byId(self)) o->localRotation = Quat::yaw(deg) * start;
        Object* c = centre ? r.byId(carId) : nullptr;
        if (!c || c->parent() != r.byId(self)) return;
        const float t = turn != 0 ? clamp01(deg / turn) : 1.0f;
        c->localPosition = {from.x * (1 - t), from.y, from.z * (1 - t)};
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
    d.field("centreCar", centreCar);
    d.field("carried", carried);
    d.op("RotaionComplete", [this] { RotaionComplete(); });
}
