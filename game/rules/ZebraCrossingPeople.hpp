#pragma once
// A zebra crossing whose pedestrians wait until a driver stops or yields for them, then walk
// their paths.
#include "engine/Component.hpp"

class Object;

class ZebraCrossingPeople : public Component {
    PL_COMPONENT(ZebraCrossingPeople)
  public:
    Object* people = nullptr;  // its children are the pedestrians, each with a waypoint mover
    Object* peopleHalt = nullptr;
    Object* trafficHalt = nullptr;
    int peopleCount = 0;
    bool walking = false;

    void awake() override;
    void describe(Describe& d) override;
    void startMoving();
};
