#pragma once
// The finish bay of a self-made level: once the player's vehicle stands wholly inside it, along
// its axis, the editor's parked cutscene starts. The bay is judged like every parking target.
#include "engine/Component.hpp"
#include "game/play/ParkingBay.hpp"

class SelfCreativeFinish : public Component {
    PL_COMPONENT(SelfCreativeFinish)
  public:
    ParkingBay bay;
    bool reached = false;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;
};
