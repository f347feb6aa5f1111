#pragma once
// Spins its object about its own axes, after the frame's other updates.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class rotate : public Component {
    PL_COMPONENT(rotate)
  public:
    Vec3 axis{0, 0, 0};  // degrees per second about x, y, z

    void lateUpdate() override;
    void describe(Describe& d) override;
};
