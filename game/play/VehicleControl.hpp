#pragma once
// What the game asks of the player vehicle's controller, kept in one place so game code never
// reaches into the physics side. Every call takes the vehicle's object; a null object means the
// active vehicle, and a missing vehicle, body or camera is skipped.
class Object;
class Collider;

namespace VehicleControl {
// Every on-screen driving control let go: pedals and sides up, wheel and joystick centred.
void releaseAll(Object* car);
// The dashboard gauges and the on-screen control buttons.
void showDashboard(Object* car, bool on);
// The vehicle object a collider belongs to (the object of its body), or nullptr.
Object* carOf(Collider& c);
// Linear drag of the vehicle's body (0.05 in normal driving).
void setDrag(Object* car, float drag);
float drag(Object* car);
void setEngine(Object* car, bool on);
void setControlEnabled(Object* car, bool on);
// Carried by the game from now on: kinematic body, no velocity left.
void freeze(Object* car);
// The vehicle's own chase camera on or off.
void showOwnCamera(Object* car, bool on);
// Switches the chase camera to its third-person view; false when the vehicle has no camera.
bool thirdPersonCamera(Object* car);
// A camera-turn request of a level box (degrees), or its end.
bool cameraTurn(bool on, float angle);
float speedKmh(Object* car);
}  // namespace VehicleControl
