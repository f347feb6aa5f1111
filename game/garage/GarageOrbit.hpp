#pragma once
// The garage's orbit: while it is on, dragging the mouse sideways or pushing the gamepad stick
// turns the shown vehicle's stand under the camera, and the stand drifts round by itself when
// left alone. Switched off, the stand swings home so the part views frame the right end.
#include "engine/Component.hpp"

class Object;

class GarageOrbit : public Component {
    PL_COMPONENT(GarageOrbit)
  public:
    Object* turntable = nullptr;
    float degreesPerPixel = 0.4f;
    float stickDegreesPerSecond = 120.0f;
    float homeSeconds = 0.8f;
    bool orbiting = false;  // switched on

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describe(Describe& d) override;

  private:
    void idleSpin(bool on);
    bool dragging_ = false;
    float lastMouseX_ = 0;
};
