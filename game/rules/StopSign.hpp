#pragma once
// A stop zone: the driver must bring the speed down to 10 km/h or less somewhere inside it.
#include "game/rules/SignChecker.hpp"

class ZebraCrossingPeople;

class StopSign : public SignChecker {
    PL_COMPONENT(StopSign)
  public:
    static constexpr float kStopKmh = 10.0f;
    bool isCarStoped = false;
    ZebraCrossingPeople* zebraCrossing = nullptr;

    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;

  private:
    float slowest_ = -1;  // lowest speed seen inside, for the explanation
};
