#pragma once
// A yield zone: the driver must slow to half the speed at which the zone was entered.
#include "game/rules/SignChecker.hpp"

class ZebraCrossingPeople;

class YieldSign : public SignChecker {
    PL_COMPONENT(YieldSign)
  public:
    bool isCarStopedOrYield = false;
    ZebraCrossingPeople* zebraCrossing = nullptr;

    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;

  private:
    bool isEnter = false;
    float carSpeed = 20.0f;  // speed at the first entry
    float slowest_ = -1;
};
