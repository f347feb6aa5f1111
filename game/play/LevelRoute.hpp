#pragma once
// The route a careful driver takes through a level, as the level's data records it: way points
// with the speed to hold on the way to each and whether that leg is driven backwards. It sits on
// the level's mission object; the headless autopilot drives it.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class LevelRoute : public Component {
    PL_COMPONENT(LevelRoute)
  public:
    struct Point {
        Vec3 pos;
        float speedKmh = 10;
        bool reverse = false;
    };
    std::vector<Point> points;
};
