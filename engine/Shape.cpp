/*
 * Exposes shape and camera fields through Describe and works out how a camera maps world ground to
 * reference screen pixels.
 */
#include "engine/Shape.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"

void Shape::describe(Describe& d) {
    d.field("color", color);
    d.field("label", label);
    d.field("look", look);
}

void Camera::describe(Describe& d) {
    d.field("height", height);
    d.field("depth", depth);
}

GroundProjection groundProjection(const Camera& cam) {
    const Object& co = cam.obj();
    GroundProjection v;
    v.look = co.position();
    Vec3 ahead = co.forward();
    v.tilted = ahead.y < -0.05f && v.look.y > 0;
    if (v.tilted) {
        // Follows the view ray down to y = 0: from height 10 with ahead.y at -0.5, t is 20.
        float t = v.look.y / -ahead.y;
        v.look = {v.look.x + ahead.x * t, 0, v.look.z + ahead.z * t};
    }
    v.yawRad = cam.followYaw ? co.rotation().yawDegrees() * 3.14159265f / 180.0f : 0.0f;
    v.pixelsPerMetre = 720.0f / std::max(cam.height, 0.01f);
    v.centreY = 720.0f * (v.tilted ? kTiltedViewCentre : 0.5f);
    return v;
}

Vec2 GroundProjection::toReference(Vec3 world) const {
    float cs = std::cos(yawRad), sn = std::sin(yawRad);
    float dx = world.x - look.x, dz = world.z - look.z;
    float u = dx * cs - dz * sn, w = dx * sn + dz * cs;
    // Screen y grows downward, so ground further along the view, with a larger w, gets a smaller
    // y.
    return {640.0f + u * pixelsPerMetre, centreY - w * pixelsPerMetre};
}
