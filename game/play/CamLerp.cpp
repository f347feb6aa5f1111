/*
 * Moves the camera object toward one child of the path object on each physics step, blending
 * position and rotation with the same factor. Callers steer it through num, the chosen child, and
 * t, the progress; setting t back to 0 begins a new approach from wherever the camera stands.
 */
#include "game/play/CamLerp.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Clock.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

Vec3 slerpVector(Vec3 a, Vec3 b, float t) {
    t = clamp01(t);
    float la = a.length(), lb = b.length();
    // A vector of almost no length has no direction to normalise, so a straight blend replaces the
    // arc.
    if (la < 1e-6f || lb < 1e-6f) return Vec3::lerp(a, b, t);
    Vec3 ua = a * (1.0f / la), ub = b * (1.0f / lb);
    float c = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f, 1.0f);
    float theta = std::acos(c);
    Vec3 dir;
    if (theta < 1e-4f || theta > 3.14159f - 1e-4f) {
        // Nearly the same or exactly opposite direction: no unique arc, go straight.
        dir = Vec3::lerp(ua, ub, t);
        float l = dir.length();
        // Opposite directions cancel out halfway, which leaves nothing to normalise; the end
        // direction stands in.
        dir = l > 1e-6f ? dir * (1.0f / l) : ub;
    } else {
        float s = std::sin(theta);
        dir = ua * (std::sin((1 - t) * theta) / s) + ub * (std::sin(t * theta) / s);
    }
    // For a = (2, 0, 0), b = (0, 0, 4) and t = 0.5 the direction is turned 45 degrees and the
    // length is 3, giving about (2.12, 0, 2.12).
    return dir * lerpf(la, lb, t);
}

CamLerp* CamLerp::instance() {
    return firstInstance<CamLerp>();
}
void CamLerp::awake() {
    claimFirstInstance(this);
}
void CamLerp::onDestroy() {
    releaseFirstInstance(this);
}

void CamLerp::describe(Describe& d) {
    d.field("parent", parent);
    d.field("num", num);
    d.field("t", t);
    d.field("time2reach", time2reach);
    d.field("particles", particles);
    d.op("OnNext", [this] { OnNext(); });
    d.op("OnPrevious", [this] { OnPrevious(); });
    d.op("enableCam", [this] { enableCam(); });
}

void CamLerp::fixedUpdate() {
    if (!parent || parent->childCount() == 0) return;
    Object* point = parent->child(std::clamp(num, 0, parent->childCount() - 1));
    if (!point) return;
    t += Clock::kFixedDelta / std::max(time2reach, 1e-4f);
    float f = clamp01(t);
    obj().setPosition(slerpVector(obj().position(), point->position(), f));
    obj().setRotation(Quat::slerp(obj().rotation(), point->rotation(), f));
}

void CamLerp::enableCam() {
    setEnabled(true);
    obj().setActive(true);
}

void CamLerp::OnNext() {
    t = 0;
    int last = parent ? std::max(parent->childCount() - 1, 0) : 0;
    num = std::min(num + 1, last);
}

void CamLerp::OnPrevious() {
    t = 0;
    num = std::max(num - 1, 0);
}
