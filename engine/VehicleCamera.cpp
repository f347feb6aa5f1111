#include "engine/VehicleCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"

namespace {
float moveTowards(float v, float target, float maxDelta) {
    if (std::fabs(target - v) <= maxDelta) return target;
    return v + (target > v ? maxDelta : -maxDelta);
}

float wrapDeg(float d) {
    while (d > 180.f) d -= 360.f;
    while (d < -180.f) d += 360.f;
    return d;
}
}  // namespace

VehicleCamera* VehicleCamera::active() {
    Vehicle* v = Vehicle::active();
    return v ? v->camera() : nullptr;
}

Camera* VehicleCamera::cam() const {
    return object()->get<Camera>();
}

void VehicleCamera::onEnable() {
    if (Camera* c = cam()) c->setEnabled(true);
    snap();
}

void VehicleCamera::onDisable() {
    if (Camera* c = cam()) c->setEnabled(false);
}

void VehicleCamera::snap() {
    currentTurn = turnRequest ? turnAngle : 0;
    aim = restAim;
    place(1.0f);
}

float VehicleCamera::aimFor(float mps) const {
    float a = mps >= 0 ? restAim + mps * aheadPerMps : restAim + mps * behindPerMps;
    return std::clamp(a, -maxBehind, maxAhead);
}

void VehicleCamera::place(float blend) {
    if (!target) return;
    struct View {
        float back, up, pitch, seen;
        bool followYaw;
    };
    static const View views[] = {
        {distance, height, 50.0f, 36.0f, true},  // chase: enough road ahead to see the goal coming
        {5.0f, 3.5f, 25.0f, 18.0f, true},        // third person
        {0.0f, 30.0f, 90.0f, 36.0f, false},      // top
    };
    View v = views[std::clamp(cameraMode, 0, 2)];
    if (cameraMode == Chase) {
        v.back = distance;
        v.up = height;
    }
    Vec3 tp = target->position();
    float yaw = v.followYaw ? target->rotation().yawDegrees() + currentTurn : 0.0f;
    Vec3 back = Quat::yaw(yaw).rotate({0, 0, -v.back});
    Vec3 want = tp + back + Vec3{0, v.up, 0};
    if (cameraMode != ThirdPerson)
        want = want + Quat::yaw(target->rotation().yawDegrees()).rotate({0, 0, aim});
    Object* o = object();
    o->setPosition(Vec3::lerp(o->position(), want, blend));
    float curYaw = v.pitch >= 89.0f ? 0.0f : o->rotation().yawDegrees();
    float newYaw = curYaw + wrapDeg(yaw - curYaw) * blend;
    o->setRotation(Quat::euler(v.pitch, newYaw, 0));
    if (Camera* c = cam()) {
        c->followYaw = v.followYaw;
        c->height = v.seen;
    }
}

void VehicleCamera::lateUpdate() {
    float dt = rt().clock.unscaledDeltaTime;
    currentTurn = moveTowards(currentTurn, turnRequest ? turnAngle : 0.0f, 180.0f * dt);
    float mps = 0;
    if (target)
        if (Vehicle* v = target->get<Vehicle>())
            mps = (v->reversing ? -v->speedKmh : v->speedKmh) / 3.6f;
    aim = moveTowards(aim, aimFor(mps), aimRate * dt);
    place(1.0f - std::exp(-followRate * dt));
}

void VehicleCamera::describe(Describe& d) {
    d.field("cameraMode", cameraMode);
    d.field("turnRequest", turnRequest);
    d.field("turnAngle", turnAngle);
    d.field("distance", distance);
    d.field("height", height);
    d.field("aim", aim);
    d.op("setThirdPerson", [this] { setThirdPerson(); });
    d.op("toggleMode", [this] { toggleMode(); });
    d.opInt("setMode", [this](int m) { setMode(m); });
}
