#pragma once
// On a mission whose goal is a single target (a neon finish or an academy spot): aims the guide
// arrow at it when the mission starts, as the spot sequence and the checkpoint route do for theirs.
#include "engine/Component.hpp"

class Object;

class MissionArrowGoal : public Component {
    PL_COMPONENT(MissionArrowGoal)
  public:
    Object* goal = nullptr;
    void start() override;
    void describe(Describe& d) override;
};
