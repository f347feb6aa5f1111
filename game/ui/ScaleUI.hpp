#pragma once
// Grows an interface object to full size or shrinks it away, on real time so that it also runs
// while the game is paused.
#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class ScaleUI : public Component {
    PL_COMPONENT(ScaleUI)
  public:
    Vec3 rect{1, 1, 1};  // the scale the object had when created
    uint64_t id1 = 0;    // last scale-up animation
    uint64_t id2 = 0;    // last scale-down animation

    void awake() override;
    void describe(Describe& d) override;

    void ToScaleOne(float smooth);
    void ToScaleZero(float smooth);
};
