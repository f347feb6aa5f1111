#pragma once
// Level data of one level scene, read from content/levels/<file>.json and validated at load.
#include <string>
#include <vector>

#include "engine/Math.hpp"

struct PlaceDef {
    Vec3 pos;
    float yaw = 0;  // degrees; 0 faces +z
};

struct PropDef {
    std::string kind = "box";  // box, circle, cone, barrier, car
    std::string tag = "Prop";
    PlaceDef at;
    Vec2 size{1, 1};
    Color color{0.6f, 0.6f, 0.6f, 1};
};

struct SpotDef {
    PlaceDef at;
    Vec2 size{3.0f, 5.5f};
    bool reverse = false;
};

struct RoutePoint {
    Vec3 pos;
    float speedKmh = 10;
    bool reverse = false;
};

struct LevelDef {
    std::string name;
    PlaceDef start;
    std::vector<SpotDef> spots;
    std::vector<PropDef> props;
    std::vector<RoutePoint> route;
};

struct LevelFile {
    std::string path;
    std::vector<LevelDef> levels;
};

// Reads and validates a level file. On failure returns false and *error names the file, the entry
// ("levels[3].spots[0].pos") and what is wrong.
bool loadLevelFile(const std::string& path, LevelFile& out, std::string* error);
