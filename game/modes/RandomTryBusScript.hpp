#pragma once
// The random-vehicle offer: a slot-machine run over the vehicle previews that lands on a vehicle
// the player does not own yet and stores it as the vehicle to try, remembering the one to give
// back. Inside a level and on the result screen; elsewhere it only shuffles.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

class Object;

class RandomTryBusScript : public Component {
    PL_COMPONENT(RandomTryBusScript)
  public:
    static constexpr float kStep = 0.05f;
    static constexpr int kMinEligible = 3;

    std::vector<Object*> busRend;  // element i previews vehicle i
    std::vector<Object*> busList;  // previews still eligible
    int amountCount = 2;
    int unLockBus = 0;
    int picked = -1;  // the vehicle the shuffle landed on, -1 while none
    Object* driveBtn = nullptr;
    Object* randomButton = nullptr;

    void start() override;
    void describe(Describe& d) override;

  private:
    Routine shuffle();
    void land();
};
