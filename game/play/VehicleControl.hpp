#pragma once
// What the game asks of the player vehicle's controller, kept in one place so game code never
// reaches into the physics side.
class Object;

namespace VehicleControl {
// Every on-screen driving control let go: pedals and sides up, wheel and joystick centred.
void releaseAll(Object* car);
// The dashboard gauges and the on-screen control buttons.
void showDashboard(Object* car, bool on);
}  // namespace VehicleControl
