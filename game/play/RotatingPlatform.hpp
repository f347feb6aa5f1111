#pragma once
// A turntable in a level: the player's car that rolls onto it is carried round once (its body
// still, turning with the platform), then handed back. It acts once. The car is taken once its
// middle is on the pad: a long vehicle taken at the first touch of its nose would sweep its far
// end round well beyond the pad.
#include "engine/Component.hpp"

class Animator;

class RotatingPlatform : public Component {
    PL_COMPONENT(RotatingPlatform)
  public:
    static constexpr const char* kState = "Rotate";

    float turnDegrees = 360.0f;
    float seconds = 6.0f;
    bool centreCar = true;     // draw the carried car to the middle while turning
    Animator* anim = nullptr;  // unset: the one on this object
    bool carried = false;

    void awake() override;
    void onTriggerStay(Collider& other) override;
    void RotaionComplete();
    void describe(Describe& d) override;

  private:
    uint64_t carId_ = 0;
    uint64_t carParentId_ = 0;  // where the car hung before the ride
};
