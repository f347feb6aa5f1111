/*
 * Places a camera behind or above a car, draws the view toward a goal rectangle as the car nears
 * it, and reports whether both lie in the clear part of the screen. Each late update eases the
 * swing and the aim, reads the target once into a Sight, blends the object toward the wanted place
 * and then measures through the Camera; measuring first would report the previous frame's view.
 * snap() uses a blend of 1 and so lands at once. Without a target nothing is placed and both flags
 * are false.
 */
#include "engine/VehicleCamera.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

// Size.x runs across the heading and size.y along it. Height is dropped to 0 because the framing
// works on the ground plane.
std::array<Vec3, 4> rectCorners(Vec3 centre, float yawDeg, Vec2 size) {
    Quat q = Quat::yaw(yawDeg);
    std::array<Vec3, 4> c;
    for (int i = 0; i < 4; ++i) {
        float sx = (i & 1) ? 0.5f : -0.5f, sz = (i & 2) ? 0.5f : -0.5f;
        c[i] = centre + q.rotate({size.x * sx, 0, size.y * sz});
        c[i].y = 0;
    }
    return c;
}

// How far the look point must slide (world metres) and how much ground the view must see so
// that the car and the goal both lie in the clear area, keeping as close to `look` as they allow.
struct GoalFrame {
    Vec3 shift;
    float seen;
};
// Boxes both rectangles along the view's own axes, u to the right and v away from the viewer,
// widens the ground seen until the box fits, then finds the smallest slide that brings it inside.
GoalFrame frameOnScreen(const VehicleCamera& vc, const std::array<Vec3, 4>& car,
                        const std::array<Vec3, 4>& goal, Vec3 look, float yawDeg, bool tilted,
                        float baseSeen) {
    const float centreY = 720.0f * (tilted ? kTiltedViewCentre : 0.5f);
    const float yr = yawDeg * kDegToRad, cs = std::cos(yr), sn = std::sin(yr);
    float umin = 1e9f, umax = -1e9f, vmin = 1e9f, vmax = -1e9f;
    auto take = [&](const std::array<Vec3, 4>& pts) {
        for (const Vec3& p : pts) {
            float dx = p.x - look.x, dz = p.z - look.z;
            float u = dx * cs - dz * sn, v = dx * sn + dz * cs;
            umin = std::min(umin, u), umax = std::max(umax, u);
            vmin = std::min(vmin, v), vmax = std::max(vmax, v);
        }
    };
    take(car);
    take(goal);
    // A little room inside the clear area so that the lines never touch the counters.
    const float inset = 12.0f;
    const float left = vc.clearLeft + inset, right = vc.clearRight - inset;
    const float top = vc.clearTop + inset, bottom = vc.clearBottom - inset;
    // With the default limits the inset area is 636 by 386 pixels, so a box 25 m deep needs 720 *
    // 25 / 386 = 46.6 m of ground. The floor of 1 pixel avoids dividing by zero when the limits
    // leave no room.
    float seen = std::max({baseSeen, 720.0f * (umax - umin) / std::max(right - left, 1.0f),
                           720.0f * (vmax - vmin) / std::max(bottom - top, 1.0f)});
    // baseSeen wins over a smaller maxSeen, so framing can widen the view but not narrow it.
    seen = std::min(seen, std::max(baseSeen, vc.maxSeen));
    const float ppm = 720.0f / seen;
    auto pick = [](float lo, float hi) {
        return lo <= hi ? std::clamp(0.0f, lo, hi) : (lo + hi) * 0.5f;
    };
    // The two bounds are the least and greatest slide that keep both edges inside. At 20 pixels a
    // metre, umin -2 and umax 20 give 4.6 and 14.4, so the view slides 4.6 m. When the box is too
    // big the bounds cross, and their middle splits the overflow evenly.
    float du = pick(umax - (right - 640.0f) / ppm, umin - (left - 640.0f) / ppm);
    float dv = pick(vmax - (centreY - top) / ppm, vmin - (centreY - bottom) / ppm);
    return {{du * cs + dv * sn, 0, -du * sn + dv * cs}, seen};
}
}  // namespace

// The target's place and heading go through its parents' transforms; a frame reads them, and
// the corners made from them, once for the placing and the measuring both.
struct VehicleCamera::Sight {
    Vec3 position;
    float yaw = 0;
    const Vehicle* vehicle = nullptr;
    std::array<Vec3, 4> car;
    std::array<Vec3, 4> goal;  // only while the goal is framed
};

// Needs a target; both callers test for one first. A target without a Vehicle gets a 1.8 by 4.2 m
// outline.
VehicleCamera::Sight VehicleCamera::sight() const {
    Sight s;
    s.position = target->position();
    s.yaw = target->rotation().yawDegrees();
    s.vehicle = target->get<Vehicle>();
    Vec2 size{1.8f, 4.2f};
    if (s.vehicle) size = {s.vehicle->width, s.vehicle->length};
    s.car = rectCorners(s.position, s.yaw, size);
    if (frameGoal) s.goal = rectCorners(goalCentre, goalYaw, goalSize);
    return s;
}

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
    if (!target) {
        measure(Sight{});
        return;
    }
    Sight s = sight();
    place(1.0f, s);
    measure(s);
}

// With the defaults, 10 m/s forward gives -3 + 3 = 0. Reversing at 5 m/s gives -3 - 6 = -9, which
// is held at -8.5.
float VehicleCamera::aimFor(float mps) const {
    float a = mps >= 0 ? restAim + mps * aheadPerMps : restAim + mps * behindPerMps;
    return std::clamp(a, -maxBehind, maxAhead);
}

void VehicleCamera::place(float blend, const Sight& s) {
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
    // The table is static, filled once from the first camera to come here, so the chase row must
    // take this camera's own distance and height on each call.
    if (cameraMode == Chase) {
        v.back = distance;
        v.up = height;
    }
    const Vec3 tp = s.position;
    float yaw = v.followYaw ? s.yaw + currentTurn : 0.0f;
    Vec3 back = Quat::yaw(yaw).rotate({0, 0, -v.back});
    Vec3 want = tp + back + Vec3{0, v.up, 0};
    float seenWant = v.seen;
    if (cameraMode != ThirdPerson) {
        // The aim follows the car's heading, not the view's yaw, so it still leads the car in the
        // top view and during a swing.
        want = want + Quat::yaw(s.yaw).rotate({0, 0, aim});
        if (frameGoal) {
            // Where this placing would look, then what the goal asks of it.
            const bool tilted = v.pitch < 89.0f;
            Vec3 look = want + Quat::yaw(yaw).rotate(
                                   {0, 0, tilted ? v.up / std::tan(v.pitch * kDegToRad) : 0.0f});
            look.y = 0;
            // The gap between car and goal, so that a bus pulls the view as early as a car.
            float carLength = 4.2f;
            if (s.vehicle) carLength = s.vehicle->length;
            float dist = std::hypot(goalCentre.x - tp.x, goalCentre.z - tp.z) -
                         (carLength + std::max(goalSize.x, goalSize.y)) * 0.5f;
            // With the defaults a gap of 17 m gives (22 - 17) / 10 = 0.5: half the slide and half
            // the extra ground, so the view does not jump.
            float w =
                std::clamp((frameFrom - dist) / std::max(frameFrom - frameFull, 0.01f), 0.0f, 1.0f);
            if (w > 0) {
                GoalFrame f = frameOnScreen(*this, s.car, s.goal, look, yaw, tilted, v.seen);
                want = want + f.shift * w;
                seenWant = v.seen + (f.seen - v.seen) * w;
            }
        }
    }
    Object* o = object();
    o->setPosition(Vec3::lerp(o->position(), want, blend));
    // Looking straight down, yaw cannot be read back reliably from the rotation, so the top view
    // starts from 0.
    float curYaw = v.pitch >= 89.0f ? 0.0f : o->rotation().yawDegrees();
    float newYaw = curYaw + wrapDeg(yaw - curYaw) * blend;
    o->setRotation(Quat::euler(v.pitch, newYaw, 0));
    seen += (seenWant - seen) * blend;
    if (Camera* c = cam()) {
        c->followYaw = v.followYaw;
        c->height = seen;
    }
}

// Tests the bare clear limits, without the inset used for framing, on the view as blended so far,
// so the flags can trail the wanted view.
void VehicleCamera::measure(const Sight& s) {
    Camera* c = cam();
    carInClear = goalInClear = false;
    if (!c || !target) return;
    const GroundProjection view = groundProjection(*c);
    auto inside = [&](const std::array<Vec3, 4>& pts) {
        for (const Vec3& p : pts) {
            Vec2 s = view.toReference(p);
            if (s.x < clearLeft || s.x > clearRight || s.y < clearTop || s.y > clearBottom)
                return false;
        }
        return true;
    };
    carInClear = inside(s.car);
    goalInClear = frameGoal && inside(s.goal);
}

void VehicleCamera::lateUpdate() {
    // Unscaled time keeps the camera moving while the game clock is slowed or stopped.
    float dt = rt().clock.unscaledDeltaTime;
    currentTurn = moveTowards(currentTurn, turnRequest ? turnAngle : 0.0f, 180.0f * dt);
    if (!target) {
        aim = moveTowards(aim, aimFor(0), aimRate * dt);
        measure(Sight{});
        return;
    }
    Sight s = sight();
    float mps = 0;
    if (const Vehicle* v = s.vehicle) mps = (v->reversing ? -v->speedKmh : v->speedKmh) / 3.6f;
    aim = moveTowards(aim, aimFor(mps), aimRate * dt);
    // The exponential makes the glide independent of frame rate; at 60 frames a second and a rate
    // of 6 the blend is about 0.095.
    place(1.0f - std::exp(-followRate * dt), s);
    measure(s);
}

void VehicleCamera::describe(Describe& d) {
    d.field("cameraMode", cameraMode);
    d.field("turnRequest", turnRequest);
    d.field("turnAngle", turnAngle);
    d.field("distance", distance);
    d.field("height", height);
    d.field("aim", aim);
    d.field("seen", seen);
    d.field("frameGoal", frameGoal);
    d.field("goalCentre", goalCentre);
    d.field("carInClear", carInClear);
    d.field("goalInClear", goalInClear);
    d.op("setThirdPerson", [this] { setThirdPerson(); });
    d.op("toggleMode", [this] { toggleMode(); });
    d.opInt("setMode", [this](int m) { setMode(m); });
}
