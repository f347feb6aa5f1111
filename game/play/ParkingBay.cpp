/*
 * Judges how a vehicle's rectangle on the ground sits in a bay's rectangle and reports the moments
 * when the answer changes. Two box colliders are flattened to ground rectangles, then the
 * vehicle's corners are moved into the bay's own axes, where they are tested against the lines and
 * clipped to find the share of area inside. The bay keeps its last result, and each new measure is
 * compared with it.
 */
#include "game/play/ParkingBay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"

namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;

// Corners of a rectangle, counter-clockwise seen from above, in world (x, z).
void cornersOf(const GroundRect& r, Vec2 out[4]) {
    const float c = std::cos(r.yaw * kDegToRad), s = std::sin(r.yaw * kDegToRad);
    const float hx = r.size.x * 0.5f, hy = r.size.y * 0.5f;
    const Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i)
        out[i] = {r.centre.x + local[i].x * c + local[i].y * s,
                  r.centre.y - local[i].x * s + local[i].y * c};
}

// A world point in the rectangle's own axes (x across, y along its heading).
Vec2 toLocal(const GroundRect& r, Vec2 p) {
    // Undoes the turn made in cornersOf: at yaw 90 a point one unit along +x from the centre comes
    // out as (0, 1), straight ahead.
    const float c = std::cos(r.yaw * kDegToRad), s = std::sin(r.yaw * kDegToRad);
    const float dx = p.x - r.centre.x, dz = p.y - r.centre.y;
    return {dx * c - dz * s, dx * s + dz * c};
}

// Keeps the part of a convex polygon where axis `a` (0 x, 1 y) times `sign` is at most `limit`.
int clipHalf(const Vec2* in, int n, Vec2* out, int a, float sign, float limit) {
    auto value = [&](Vec2 p) { return sign * (a == 0 ? p.x : p.y) - limit; };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 p = in[i], q = in[(i + 1) % n];
        float vp = value(p), vq = value(q);
        if (vp <= 0) out[m++] = p;
        // An edge that crosses the limit adds its crossing point: with vp -1 and vq 3 that is 0.25
        // of the way from p to q.
        if ((vp < 0) != (vq < 0) && vp != vq) out[m++] = p + (q - p) * (vp / (vp - vq));
    }
    return m;
}

float polygonArea(const Vec2* p, int n) {
    float twice = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign of the sum only tells the winding, so it is dropped; an empty polygon gives 0.
    return std::fabs(twice) * 0.5f;
}
}  // namespace

BayFit fitInBay(const GroundRect& bay, const GroundRect& vehicle, const BayRule& rule) {
    BayFit fit;
    Vec2 world[4];
    cornersOf(vehicle, world);
    Vec2 poly[12], next[12];
    const float hx = bay.size.x * 0.5f, hy = bay.size.y * 0.5f;
    bool cornersIn = true;
    for (int i = 0; i < 4; ++i) {
        // The tolerance test needs the uncut corners, so it must run before the clipping below
        // overwrites poly.
        poly[i] = toLocal(bay, world[i]);
        cornersIn = cornersIn && std::fabs(poly[i].x) <= hx + rule.tolerance &&
                    std::fabs(poly[i].y) <= hy + rule.tolerance;
    }
    // The footprint cut down to the bay's lines, one side at a time.
    int n = 4;
    // The cuts alternate between the two buffers, since clipHalf cannot write over its own input;
    // the fourth leaves its result in poly.
    n = clipHalf(poly, n, next, 0, 1, hx);
    n = clipHalf(next, n, poly, 0, -1, hx);
    n = clipHalf(poly, n, next, 1, 1, hy);
    n = clipHalf(next, n, poly, 1, -1, hy);
    const float area = vehicle.size.x * vehicle.size.y;
    fit.fractionInside = area > 0 ? std::clamp(polygonArea(poly, n) / area, 0.0f, 1.0f) : 0.0f;

    const float wanted = bay.yaw + (rule.reverse ? 180.0f : 0.0f);
    // Wrapped so that headings either side of a full turn compare closely: 350 against 0 is 10
    // degrees off, not 350.
    fit.angleOffAxis = std::fabs(wrapDeg(vehicle.yaw - wanted));
    fit.parked = cornersIn && fit.angleOffAxis <= rule.maxAngle;
    return fit;
}

// Leaves `out` untouched when it returns false.
bool groundRectOf(const Collider& c, GroundRect& out) {
    const auto* box = dynamic_cast<const BoxCollider*>(&c);
    if (!box || !box->object()) return false;
    const Object& o = *box->object();
    const Quat rot = o.rotation();
    const Vec3 centre = o.position() + rot.rotate(box->center);
    out.centre = {centre.x, centre.z};
    out.yaw = rot.yawDegrees();
    out.size = box->size;
    return true;
}

ParkingBay::Change ParkingBay::measure(const Collider& bayTrigger, const Collider& vehicleBody) {
    GroundRect bay, vehicle;
    // Without two boxes the earlier fit stands and no change is reported.
    if (!groundRectOf(bayTrigger, bay) || !groundRectOf(vehicleBody, vehicle)) return Change::None;
    const bool was = fit.parked;
    fit = fitInBay(bay, vehicle, rule);
    if (fit.parked == was) return Change::None;
    return fit.parked ? Change::CameIn : Change::WentOut;
}

ParkingBay::Change ParkingBay::lost() {
    const bool was = fit.parked;
    // angleOffAxis keeps its last measured value; clearing `parked` makes a repeated call report
    // None.
    fit.fractionInside = 0;
    fit.parked = false;
    return was ? Change::WentOut : Change::None;
}

void ParkingBay::describe(Describe& d) {
    d.field("fractionInside", fit.fractionInside);
    d.field("angleOffAxis", fit.angleOffAxis);
    d.field("bayTolerance", rule.tolerance);
    d.field("bayMaxAngle", rule.maxAngle);
}
