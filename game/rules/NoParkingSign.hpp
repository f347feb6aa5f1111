#pragma once
// A no-parking stretch: stopping inside (2 km/h or less) costs the penalty badge; every pass
// through without stopping counts as a rule kept.
#include "game/rules/SignChecker.hpp"

class NoParkingSign : public SignChecker {
    PL_COMPONENT(NoParkingSign)
  public:
    static constexpr float kParkedKmh = 2.0f;
    static constexpr int kPenalty = 25;
    bool isCarParked = false;

    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;

  private:
    float slowest_ = -1;
};
