#pragma once
// A checkpoint before a turn: the driver must signal the turn while inside it. Leaving it always
// switches the indicators off, lit or not.
#include "game/rules/SignChecker.hpp"

class Vehicle;

class IndicatorChecker : public SignChecker {
    PL_COMPONENT(IndicatorChecker)
  public:
    enum class IndicatorType { RightTurn = 0, LeftTurn = 1 };
    IndicatorType currentIndicatorType = IndicatorType::RightTurn;
    bool isTrigger = false;  // the checkpoint has decided

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;

  private:
    static Vehicle* vehicleOf(const Collider& other);
};
