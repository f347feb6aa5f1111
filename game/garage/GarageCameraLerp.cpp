/*
 * Eases the camera toward its viewpoint each frame, then turns it to the look-at point and sets
 * the view height from the distance between them.
 */
#include "game/garage/GarageCameraLerp.hpp"

#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"

void GarageCameraLerp::describe(Describe& d) {
    d.field("currentTarget", currentTarget);
    d.field("target", target);
    d.field("smoothTime", smoothTime);
    d.field("viewPerMetre", viewPerMetre);
}

// After the other updates, so the frame ends with the camera where the screens asked.
void GarageCameraLerp::lateUpdate() {
    // At 0.3 and a frame of 0.02 s the step is 0.006 of the remaining way; the clamp keeps a very
    // long frame from overshooting.
    const float k = clamp01(smoothTime * rt().clock.deltaTime);
    Vec3 p = obj().position();
    p = p + (currentTarget - p) * k;
    obj().setPosition(p);
    Vec3 dir = target - p;
    float flat = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    float dist = dir.length();
    // With no distance left there is no direction to face, so rotation and zoom stay as they were.
    if (dist < 1e-4f) return;
    constexpr float kRadToDeg = 57.2957795f;
    float pitch = std::atan2(-dir.y, flat) * kRadToDeg;  // positive looks down
    float yaw = flat > 1e-4f ? std::atan2(dir.x, dir.z) * kRadToDeg : 0.0f;
    obj().setRotation(Quat::euler(pitch, yaw, 0));
    if (auto* cam = obj().get<Camera>()) cam->height = dist * viewPerMetre;
}
