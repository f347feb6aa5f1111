#pragma once
// A box on the road that asks the vehicle camera to swing round by an angle while the car is in it.
#include "engine/Component.hpp"

class VehicleCamera;

class AngleBox : public Component {
    PL_COMPONENT(AngleBox)
  public:
    VehicleCamera* cam = nullptr;  // taken 0.1 s after start
    float angleValue = 120.0f;

    void start() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;
};
