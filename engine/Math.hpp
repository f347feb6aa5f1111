#pragma once
// Small value types shared by the runtime and the game. World units are metres; the ground plane
// is x/z and y is up, as in the levels' data.
#include <cmath>

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Rotation as a unit quaternion (w, x, y, z).
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    static Quat identity() { return {}; }
    static Quat euler(float pitchDeg, float yawDeg, float rollDeg);  // degrees, Y-X-Z order
    static Quat yaw(float deg) { return euler(0, deg, 0); }
    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    Vec3 eulerDegrees() const;  // (pitch, yaw, roll)
    float yawDegrees() const;   // heading around the up axis; 0 faces +z, 90 faces +x
    static Quat slerp(Quat a, Quat b, float t);
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color clear() { return {0, 0, 0, 0}; }
};

inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float lerpf(float a, float b, float t) {
    return a + (b - a) * t;
}
// An angle in degrees brought into -180..180. By remainder, not by repeated steps: a yaw that has
// run up over a long session (or a damaged stored one) must not cost a loop per turn.
inline float wrapDeg(float d) {
    if (!std::isfinite(d)) return 0.f;
    d = std::fmod(d, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}
// How far p lies from segment a-b on the ground (x and z; heights are ignored).
inline float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const float vx = b.x - a.x, vz = b.z - a.z, len2 = vx * vx + vz * vz;
    float t = len2 > 0 ? ((p.x - a.x) * vx + (p.z - a.z) * vz) / len2 : 0.0f;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float dx = a.x + vx * t - p.x, dz = a.z + vz * t - p.z;
    return std::sqrt(dx * dx + dz * dz);
}
// v stepped towards target by at most maxDelta.
inline float moveTowards(float v, float target, float maxDelta) {
    if (std::fabs(target - v) <= maxDelta) return target;
    return v + (target > v ? maxDelta : -maxDelta);
}
