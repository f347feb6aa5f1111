/*
 * Keeps the scene's control choices and copies them to the active vehicle. Most setters store a
 * value and go through refresh() to pushToVehicle(), and lateUpdate() does the same when another
 * vehicle becomes active, so settings may be made before a vehicle exists. The scene's own
 * controls replace the vehicle's; without them, the vehicle's layout is mirrored for the chosen
 * side.
 */
#include "game/shell/DrivingControls.hpp"

#include <utility>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"

DrivingControls* DrivingControls::instance() {
    return firstInstance<DrivingControls>();
}
void DrivingControls::awake() {
    claimFirstInstance(this);
}
void DrivingControls::onDestroy() {
    releaseFirstInstance(this);
}

void DrivingControls::lateUpdate() {
    // The player vehicle appears after the settings were applied (level start, vehicle swap):
    // it takes the scene's choices in the frame it shows up.
    if (Vehicle::active() != pushedTo_) pushToVehicle();
}

void DrivingControls::describe(Describe& d) {
    d.field("inputMode", inputMode);
    d.field("steeringSensitivity", steeringSensitivity);
    d.field("rightHanded", rightHanded);
    d.field("gasButton", gasButton);
    d.field("brakeButton", brakeButton);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("steeringWheel", steeringWheel);
    d.field("joystick", joystick);
    d.opInt("setInputMode", [this](int m) { setInputMode(m); });
}

void DrivingControls::setInputMode(int mode) {
    // A mode outside the range from TouchButtons to Joystick is ignored and the current one stays.
    if (mode < TouchButtons || mode > Joystick) return;
    inputMode = mode;
    refresh();
}

void DrivingControls::setSteeringSensitivity(float s) {
    steeringSensitivity = s;
    // Without a vehicle the value just waits here until pushToVehicle() hands it over.
    if (auto* v = Vehicle::active()) v->setSteerSensitivity(s);
}

void DrivingControls::setSide(bool right) {
    rightHanded = right;
    refresh();
}

void DrivingControls::assign(Object* gas, Object* brake, Object* left, Object* right, Object* wheel,
                             Object* stick) {
    gasButton = gas;
    brakeButton = brake;
    leftButton = left;
    rightButton = right;
    steeringWheel = wheel;
    joystick = stick;
    refresh();
}

void DrivingControls::refresh() {
    pushToVehicle();
}

void DrivingControls::pushToVehicle() {
    Vehicle* v = Vehicle::active();
    if (v != pushedTo_) vehicleMirrored_ = false;  // a new vehicle starts in its own layout
    // Stored even when null, so lateUpdate() does not push again in each frame without a vehicle.
    pushedTo_ = v;
    if (!v) return;
    bool ownSet =
        gasButton || brakeButton || leftButton || rightButton || steeringWheel || joystick;
    if (ownSet) {
        // Controls the scene leaves unset keep the vehicle's own, so a partial set works.
        if (gasButton) v->gasButton = gasButton;
        if (brakeButton) v->brakeButton = brakeButton;
        if (leftButton) v->leftButton = leftButton;
        if (rightButton) v->rightButton = rightButton;
        if (steeringWheel) v->steeringWheel = steeringWheel;
        if (joystick) v->joystick = joystick;
    } else if (vehicleMirrored_ != rightHanded) {
        // The flip undoes itself, so one routine serves both directions. It must run only when the
        // side differs from the current layout: a second refresh() with the same side would
        // otherwise turn it back.
        mirrorVehicle(*v, rightHanded);
    }
    v->setSteerSensitivity(steeringSensitivity);
    v->setInputMode(inputMode);
}

void DrivingControls::mirrorVehicle(Vehicle& v, bool right) {
    auto flip = [](Object* o) {
        if (!o) return;
        // An anchor at 0.1 moves to 0.9, an offset of 120 to -120 and a pivot of 0 to 1, which
        // keeps the distance from the opposite edge.
        o->rect.anchor.x = 1.0f - o->rect.anchor.x;
        o->rect.anchoredPosition.x = -o->rect.anchoredPosition.x;
        o->rect.pivot.x = 1.0f - o->rect.pivot.x;
    };
    for (Object* o : {v.gasButton, v.brakeButton, v.leftButton, v.rightButton, v.handBrakeButton,
                      v.steeringWheel, v.joystick})
        flip(o);
    // Mirroring puts the left button to the right of the right one: swap them back.
    if (v.leftButton && v.rightButton) std::swap(v.leftButton->rect, v.rightButton->rect);
    vehicleMirrored_ = right;
}
