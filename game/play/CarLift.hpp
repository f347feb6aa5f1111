#pragma once
// A car lift in a level: the first time the player's car rolls onto it, it raises the car (held
// in place by heavy drag) or lowers it (held on the hand brake), then lets it go. It acts once.
#include "engine/Component.hpp"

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

    void onTriggerEnter(Collider& other) override;
    void fixedUpdate() override;
    void describe(Describe& d) override;

  private:
    Vehicle* car() const;
    uint64_t carId_ = 0;  // the car is reached by id: it may be gone before the lift arrives
};
