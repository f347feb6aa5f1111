#pragma once
// A strip of arrows on the ground whose picture scrolls along the strip.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Shape;

class ArrowTilling : public Component {
    PL_COMPONENT(ArrowTilling)
  public:
    float scrollSpeed = 5.0f;
    Shape* rend = nullptr;  // the strip's picture
    int MaterialId = 0;     // which of its pictures scrolls
    Vec2 offset{0, 0};      // the texture offset the renderer reads

    void update() override;
    void describe(Describe& d) override;
};
