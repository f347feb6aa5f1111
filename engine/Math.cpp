#include "engine/Math.hpp"

namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
}

Quat Quat::euler(float pitchDeg, float yawDeg, float rollDeg) {
    // Yaw about y, then pitch about x, then roll about z: q = qy * qx * qz.
    float hp = pitchDeg * kDeg * 0.5f, hy = yawDeg * kDeg * 0.5f, hr = rollDeg * kDeg * 0.5f;
    Quat qx{std::cos(hp), std::sin(hp), 0, 0};
    Quat qy{std::cos(hy), 0, std::sin(hy), 0};
    Quat qz{std::cos(hr), 0, 0, std::sin(hr)};
    return qy * qx * qz;
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

// q v q* for a unit quaternion, written out (v + 2w(u x v) + 2u x (u x v)): the world transforms,
// the bay checks and the camera turn points through here many times a frame, and two full
// quaternion products cost twice as much.
Vec3 Quat::rotate(Vec3 v) const {
    const float tx = 2 * (y * v.z - z * v.y);
    const float ty = 2 * (z * v.x - x * v.z);
    const float tz = 2 * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
            v.z + w * tz + (x * ty - y * tx)};
}

float Quat::yawDegrees() const {
    // The forward axis (0, 0, 1) turned by the quaternion, x and z only.
    const float fx = 2 * (x * z + w * y);
    const float fz = 1 - 2 * (x * x + y * y);
    return std::atan2(fx, fz) / kDeg;
}

Vec3 Quat::eulerDegrees() const {
    Vec3 f = rotate({0, 0, 1});
    Vec3 up = rotate({0, 1, 0});
    float yawD = std::atan2(f.x, f.z) / kDeg;
    float pitchD = -std::asin(std::fmax(-1.f, std::fmin(1.f, f.y))) / kDeg;
    // Roll: the up vector's sideways lean once yaw and pitch are removed.
    Quat undo = (Quat::euler(pitchD, yawD, 0));
    Quat inv{undo.w, -undo.x, -undo.y, -undo.z};
    Vec3 u = inv.rotate(up);
    float rollD = std::atan2(-u.x, u.y) / kDeg;
    return {pitchD, yawD, rollD};
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {
        b = {-b.w, -b.x, -b.y, -b.z};
        d = -d;
    }
    if (d > 0.9995f) {
        Quat r{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
               a.z + (b.z - a.z) * t};
        float n = std::sqrt(r.w * r.w + r.x * r.x + r.y * r.y + r.z * r.z);
        return {r.w / n, r.x / n, r.y / n, r.z / n};
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
}
