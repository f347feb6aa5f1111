#pragma once
// The route a careful driver takes through a level, as the level's data records it: way points
// with the speed to hold on the way to each and whether that leg is driven backwards. It sits on
// the level's mission object; the headless autopilot drives it.
#include <string>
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
        float stopSeconds = 0;  // hold still on the point this long
        int indicator = -1;     // switch the indicator here: 0 off, 1 right, 2 left (-1 leave it)
        std::string waitGreen;  // hold before the point until this light of the level is green
        std::string waitClear;  // hold before it while someone is on this crossing
        // The crossing's area, filled in by the scene from the level data.
        Vec3 clearAt{};
        float clearYaw = 0;
        Vec2 clearSize{};
    };
    std::vector<Point> points;
    std::vector<Point> carelessPoints;  // a drive that breaks one rule on purpose
    std::string carelessBreaks;
};
