#pragma once
// The end of a speed-limit stretch: the speed at which the vehicle leaves it decides. The check
// keeps a 30 % margin under the posted limit, so 80 asks for about 61.5 at the line.
#include "game/rules/SignChecker.hpp"

class SpeedLimitSign : public SignChecker {
    PL_COMPONENT(SpeedLimitSign)
  public:
    float speedLimit = 80.0f;
    bool isCarCrossedSpeedLimit = false;

    void onEnable() override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;
};
