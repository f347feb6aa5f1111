#pragma once
// A car lift in a level: the first time the player's car stands on it, it raises the car (held
// in place by heavy drag) or lowers it (held on the hand brake), then lets it go. It acts once.
// "Stands on it" is the bay rule of the parking targets: a lift that grabbed the car at the first
// touch would carry it up with its tail hanging off the pad.
#include "engine/Component.hpp"
#include "game/play/ParkingBay.hpp"

class Vehicle;
class Rigidbody;

class CarLift : public Component {
    PL_COMPONENT(CarLift)
  public:
    static constexpr float kUpHeight = 2.65f, kUpSeconds = 6.0f;
    static constexpr float kDownHeight = 0.2f, kDownSeconds = 7.0f;
    static constexpr float kHoldDrag = 50.0f, kFreeDrag = 0.05f;

    bool liftUp = true;
    bool liftDown = false;
    bool isCarParked = false;
    bool holdHandBrake = false;

    void awake() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void fixedUpdate() override;
    void describe(Describe& d) override;

  private:
    Vehicle* car() const;
    void engage(Object* root);
    bool standsOnPad(const Collider& body);
    ParkingBay pad_;
    uint64_t carId_ = 0;  // the car is reached by id: it may be gone before the lift arrives
};
