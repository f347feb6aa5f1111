#pragma once
// The start of a school zone: the speed at which the vehicle enters decides.
#include "game/rules/SignChecker.hpp"

class SchoolSpeedLimit : public SignChecker {
    PL_COMPONENT(SchoolSpeedLimit)
  public:
    float schoolSpeedLimit = 20.0f;
    bool isCarCrossedSchoolSpeedLimit = false;

    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void describe(Describe& d) override;
};
