#pragma once
// The nitro ("NOS") of a vehicle in play: N or the on-screen NOS button burns it for a moment
// (more pull and a higher top speed), then it fills again before it can be used once more.
#include "engine/Component.hpp"

class Vehicle;
class Object;

class NitroBoost : public Component {
    PL_COMPONENT(NitroBoost)
  public:
    float boost = 0.6f;     // extra share of acceleration and top speed while burning
    float seconds = 1.5f;   // how long one burn lasts
    float recharge = 8.0f;  // how long the bottle takes to fill again after a burn
    Object* nitroButton = nullptr;
    Object* nitroFill = nullptr;  // an Image whose fill shows the charge

    // state
    bool burning = false;
    float charge = 1.0f;  // 0..1; a burn needs a full bottle

    void fire();

    void update() override;
    void onDisable() override;
    void describe(Describe& d) override;

  private:
    void endBurn();
    float timeLeft_ = 0;
    float baseAcceleration_ = 0, baseTopSpeed_ = 0;
};
