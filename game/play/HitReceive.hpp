#pragma once
// Marks an obstacle or traffic vehicle that costs health when hit, once per run.
#include "engine/Component.hpp"

class Object;

class HitReceive : public Component {
    PL_COMPONENT(HitReceive)
  public:
    bool isTriggered = false;  // already counted
    Object* particle = nullptr;
    void describe(Describe& d) override;
};
