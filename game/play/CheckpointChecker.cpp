/*
 * Sets isEnter before it calls onPassed, so the callback finds the gate already closed and a
 * further "Car" collider is ignored.
 */
#include "game/play/CheckpointChecker.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"

void CheckpointChecker::onTriggerEnter(Collider& other) {
    if (isEnter || other.object()->tag != "Car") return;
    if (auto* box = object()->get<BoxCollider>()) box->setEnabled(false);
    if (obj) obj->setActive(false);
    isEnter = true;
    if (onPassed) onPassed();
}

void CheckpointChecker::describe(Describe& d) {
    d.field("obj", obj);
    d.field("isEnter", isEnter);
}
