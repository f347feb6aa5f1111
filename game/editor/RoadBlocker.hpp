#pragma once
// A roadblock gate: the first time the player's vehicle reaches it, its animation plays and the
// gate swings open; later arrivals change nothing.
#include "engine/Component.hpp"

class Object;
class Animator;

class RoadBlocker : public Component {
    PL_COMPONENT(RoadBlocker)
  public:
    bool isTrigger = false;
    Animator* anim = nullptr;
    Object* boom = nullptr;  // the swinging arm

    void onTriggerEnter(Collider& other) override;
    void describe(Describe& d) override;
};
