/*
 * Turns the object a little each frame: 90 degrees per second over 0.02 s adds 1.8 degrees.
 */
#include "game/ui/rotate.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void rotate::lateUpdate() {
    float dt = rt().clock.deltaTime;
    obj().localRotation = obj().localRotation * Quat::euler(axis.x * dt, axis.y * dt, axis.z * dt);
}

void rotate::describe(Describe& d) {
    d.field("axis", axis);
}
