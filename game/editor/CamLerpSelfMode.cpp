/*
 * Moves the rig toward Target on each fixed step, blending from its current pose rather than a
 * stored start. SetTarget restarts the blend, HideCamera ends it, and without a Target fixedUpdate
 * does nothing.
 */
#include "game/editor/CamLerpSelfMode.hpp"

#include <algorithm>

#include "engine/Clock.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "game/play/CamLerp.hpp"

CamLerpSelfMode* CamLerpSelfMode::instance() {
    return firstInstance<CamLerpSelfMode>();
}
void CamLerpSelfMode::awake() {
    claimFirstInstance(this);
}
void CamLerpSelfMode::onDestroy() {
    releaseFirstInstance(this);
}

void CamLerpSelfMode::describe(Describe& d) {
    d.field("Target", Target);
    d.field("t", t);
    d.field("time2reach", time2reach);
    d.op("HideCamera", [this] { HideCamera(); });
}

void CamLerpSelfMode::fixedUpdate() {
    if (!Target) return;
    // The floor on time2reach avoids dividing by zero. With 10 seconds, t is 0.5 after 5, and that
    // step covers half the remaining way.
    t += Clock::kFixedDelta / std::max(time2reach, 1e-4f);
    float f = clamp01(t);
    obj().setPosition(slerpVector(obj().position(), Target->position(), f));
    obj().setRotation(Quat::slerp(obj().rotation(), Target->rotation(), f));
    // Seen from above, the higher the rig the more ground its camera takes in.
    float h = std::max(obj().position().y, 5.0f);
    for (Object* c : obj().children())
        if (auto* cam = c->get<Camera>()) cam->height = h;
}

void CamLerpSelfMode::SetTarget(Object* target) {
    Target = target;
    t = 0;
}

void CamLerpSelfMode::HideCamera() {
    // Cleared so later steps do not go on moving the hidden rig.
    Target = nullptr;
    for (Object* c : obj().children())
        if (c->get<Camera>()) c->setActive(false);
}
