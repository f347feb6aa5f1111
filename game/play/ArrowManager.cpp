/*
 * Keeps a waypoint arrow at an offset from the car and turns it towards the current target. The
 * arrow does not look at the target directly but at a guide point that start creates and update
 * draws after the target, so a change of target swings the arrow round gradually.
 */
#include "game/play/ArrowManager.hpp"

#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "game/play/GamePlayManager.hpp"

ArrowManager* ArrowManager::instance() {
    return firstInstance<ArrowManager>();
}
void ArrowManager::awake() {
    claimFirstInstance(this);
}

// The guide point is an object of the scene and goes with it.
void ArrowManager::onDestroy() {
    releaseFirstInstance(this);
}

void ArrowManager::describe(Describe& d) {
    d.field("currentTarget", currentTarget);
    d.field("waypointArrow", waypointArrow);
    d.field("arrowTarget", arrowTarget);
    d.field("arrowTargetSmooth", arrowTargetSmooth);
    d.op("hideArrow", [this] { hideArrow(); });
    d.op("showArrow", [this] { showArrow(); });
}

void ArrowManager::start() {
    if (!waypointArrow) waypointArrow = object();
    arrowTarget = rt().create("Arrow Target");
    // Starting on the target spares the guide point a glide from wherever it was created.
    if (currentTarget) arrowTarget->setPosition(currentTarget->position());
}

void ArrowManager::update() {
    if (waypointArrow) {
        Object* anchor = followObject;
        if (!anchor)
            if (auto* gpm = GamePlayManager::instance()) anchor = gpm->playerCar;
        if (anchor) waypointArrow->setPosition(anchor->position() + followOffset);
    }
    // Comes after the follow step, so the arrow stays with the car even without a target and
    // simply keeps its last heading.
    if (!currentTarget || !arrowTarget) return;
    Vec3 at = arrowTarget->position();
    // The share of the gap closed this frame: a smoothing of 5 at 0.02 s gives 0.1. The clamp
    // stops a long frame from overshooting the target.
    float k = clamp01(arrowTargetSmooth * rt().clock.deltaTime);
    arrowTarget->setPosition(at + (currentTarget->position() - at) * k);
    if (!waypointArrow) return;
    // Look at the guide point, keeping only the turn about the vertical.
    Vec3 d = arrowTarget->position() - waypointArrow->position();
    // With the guide point straight above or below there is no heading to compute, so the old one
    // stays.
    if (std::fabs(d.x) + std::fabs(d.z) < 1e-5f) return;
    // Taking x before z makes +z yaw 0 and +x yaw 90; the factor converts radians to degrees.
    float yaw = std::atan2(d.x, d.z) * 57.2957795f;
    waypointArrow->setRotation(Quat::yaw(yaw));
}

void ArrowManager::hideArrow() {
    Object* a = waypointArrow ? waypointArrow : object();
    if (Object* shown = a->child(0)) shown->setActive(false);
}

void ArrowManager::showArrow() {
    Object* a = waypointArrow ? waypointArrow : object();
    if (Object* shown = a->child(0)) shown->setActive(true);
}

void ArrowManager::setCurrentTarget(Object* target) {
    currentTarget = target;
}
