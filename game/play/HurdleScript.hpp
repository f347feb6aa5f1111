#pragma once
// A soft obstacle: its fall animation is what a hit starts (the layout holds it here).
#include "engine/Component.hpp"

class Animator;

class HurdleScript : public Component {
    PL_COMPONENT(HurdleScript)
  public:
    Animator* anim = nullptr;
    void describe(Describe& d) override;
};
