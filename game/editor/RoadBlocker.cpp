/*
 * Reacts once to a collider tagged Car, starting the animation and the arm's tween together;
 * either part may be missing.
 */
#include "game/editor/RoadBlocker.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

void RoadBlocker::onTriggerEnter(Collider& other) {
    if (isTrigger || other.object()->tag != "Car") return;
    isTrigger = true;
    if (anim) {
        anim->setEnabled(true);
        anim->play("RoadBlocker");
    }
    if (boom) {
        TweenSpec spec;
        spec.duration = 0.6f;
        spec.ease = Ease::OutQuad;
        // The end angle is built from the gate's own rotation, so the arm's starting angle does
        // not affect it.
        rt().tweens.rotateTo(this, "RoadBlocker", boom, obj().rotation() * Quat::yaw(-85.0f), spec);
    }
}

void RoadBlocker::describe(Describe& d) {
    d.field("isTrigger", isTrigger);
    d.field("anim", anim);
    d.field("boom", boom);
}
