#pragma once
// Removes its object a while after it is created; its first child can be set free first.
#include "engine/Component.hpp"

class TimedDestroyer : public Component {
    PL_COMPONENT(TimedDestroyer)
  public:
    float time = 5.0f;
    bool extraChild = false;

    void awake() override;
    void describe(Describe& d) override;
};
