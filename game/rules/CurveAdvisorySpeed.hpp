#pragma once
// A curve with an advisory speed: the first collider to leave the curve's volume decides, at the
// vehicle's speed then; half the advisory is the most the check allows.
#include "game/rules/SignChecker.hpp"

class CurveAdvisorySpeed : public SignChecker {
    PL_COMPONENT(CurveAdvisorySpeed)
  public:
    float curveSpeedLimit = 40.0f;
    bool isCarCrossedCurveSpeedLimit = false;

    void onEnable() override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;
};
