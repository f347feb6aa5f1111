/*
 * Turns the vehicle stand by mouse or stick while enabled and swings it home when disabled. Both
 * hooks and update go through idleSpin, so the drift runs only when no input is turning the stand.
 */
#include "game/garage/GarageOrbit.hpp"

#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void GarageOrbit::describe(Describe& d) {
    d.field("turntable", turntable);
    d.field("degreesPerPixel", degreesPerPixel);
    d.field("stickDegreesPerSecond", stickDegreesPerSecond);
    d.field("orbiting", orbiting);
}

void GarageOrbit::idleSpin(bool on) {
    if (!turntable) return;
    if (Component* spin = turntable->getByTypeName("rotate")) spin->setEnabled(on);
}

void GarageOrbit::onEnable() {
    orbiting = true;
    // A homeward swing still running would pull against the player's hand.
    rt().tweens.cancel(this, "home");
    dragging_ = false;
    idleSpin(true);
}

void GarageOrbit::onDisable() {
    orbiting = false;
    idleSpin(false);
    if (!turntable || !Runtime::current()) return;
    TweenSpec spec;
    spec.duration = homeSeconds;
    spec.ease = Ease::OutQuad;
    rt().tweens.rotateTo(this, "home", turntable, Quat::yaw(0), spec);
}

void GarageOrbit::update() {
    if (!turntable) return;
    const Input& in = rt().input;
    float turn = 0;
    if (in.mouseDown) {
        // The first frame of a press only records the mouse position, so the stand does not jump.
        // After that, 10 pixels at 0.4 turn it 4 degrees.
        if (dragging_) turn += (in.mouse.x - lastMouseX_) * degreesPerPixel;
        dragging_ = true;
        lastMouseX_ = in.mouse.x;
    } else {
        dragging_ = false;
    }
    // Deflections up to 0.15 are ignored, so a stick resting slightly off centre does not turn the
    // stand.
    if (in.gamepadConnected && std::fabs(in.gamepadSteer) > 0.15f)
        turn += in.gamepadSteer * stickDegreesPerSecond * rt().clock.deltaTime;
    // A hand on the car stops its drift.
    idleSpin(!dragging_ && turn == 0);
    if (turn != 0) turntable->localRotation = Quat::yaw(turn) * turntable->localRotation;
}
