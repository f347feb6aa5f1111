/*
 * Forwards single requests to a vehicle, its body or its camera, and does nothing or returns a
 * neutral value when the lookup fails. Most calls go through vehicleOf or bodyOf, where a null
 * object picks the active vehicle; carOf produces an object to pass in, and cameraTurn works on
 * the active camera instead. No state is kept here.
 */
#include "game/play/VehicleControl.hpp"

#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Vehicle.hpp"

namespace {
Vehicle* vehicleOf(Object* car) {
    if (!car) return Vehicle::active();
    return car->get<Vehicle>();
}
Rigidbody* bodyOf(Object* car) {
    if (!car) {
        Vehicle* v = Vehicle::active();
        return v ? v->body() : nullptr;
    }
    return car->get<Rigidbody>();
}
}  // namespace

namespace VehicleControl {

void releaseAll(Object* car) {
    if (Vehicle* v = vehicleOf(car)) v->releaseControls();
}

void showDashboard(Object* car, bool on) {
    if (Vehicle* v = vehicleOf(car)) {
        v->showDashboard(on);
        v->showControls(on);
    }
}

Object* carOf(Collider& c) {
    // Colliders on one body all give that body's object; a collider without a body gives its own
    // object, so the result need not be a vehicle.
    if (Rigidbody* rb = c.attachedRigidbody()) return rb->object();
    return c.object();
}

void setDrag(Object* car, float d) {
    if (Rigidbody* rb = bodyOf(car)) rb->drag = d;
}

float drag(Object* car) {
    Rigidbody* rb = bodyOf(car);
    return rb ? rb->drag : 0.0f;
}

void setEngine(Object* car, bool on) {
    if (Vehicle* v = vehicleOf(car)) {
        if (on)
            v->startEngine();
        else
            v->stopEngine();
    }
}

void setControlEnabled(Object* car, bool on) {
    if (Vehicle* v = vehicleOf(car)) {
        v->setControlEnabled(on);
        // Lets go of whatever is held at this moment, so a pressed pedal does not stay down while
        // control is off.
        if (!on) v->releaseControls();
    }
}

void freeze(Object* car) {
    if (Rigidbody* rb = bodyOf(car)) {
        rb->setKinematic(true);
        rb->stop();
    }
}

void showOwnCamera(Object* car, bool on) {
    Vehicle* v = vehicleOf(car);
    if (v && v->chaseCamera) v->chaseCamera->setActive(on);
}

bool thirdPersonCamera(Object* car) {
    Vehicle* v = vehicleOf(car);
    VehicleCamera* cam = v ? v->camera() : nullptr;
    if (!cam) return false;
    cam->setThirdPerson();
    return true;
}

bool cameraTurn(bool on, float angle) {
    VehicleCamera* cam = VehicleCamera::active();
    if (!cam) return false;
    cam->turnRequest = on;
    // Ending a request leaves the last angle in place.
    if (on) cam->turnAngle = angle;
    return true;
}

float speedKmh(Object* car) {
    Vehicle* v = vehicleOf(car);
    return v ? v->speedKmh : 0.0f;
}

}  // namespace VehicleControl
