#pragma once
// The level editor's data, read from content/levels/selfcreative.json and checked at load.
//
// A template is a chain of road pieces laid end to end: each piece starts where the one before it
// ends and points the way it left. Patch 0 is a straight on which the start-area variants stand;
// the last patch is the parking finish. The file gives the pieces by their road-piece button; the
// loader places them, and records for every starting point the route a careful driver takes from
// that start along the road into the finish bay (the headless autopilot drives it).
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace editor {

// What a road-piece button lays. The geometry of each shape is fixed in code.
enum class PieceShape { Straight, CurveLeft, CurveRight, Junction, Zebra, Finish };

struct PieceDef {
    std::string label;  // the button's text
    PieceShape shape = PieceShape::Straight;
    float length = 20.0f;  // straights, junctions, zebras and the finish
};

struct PropDef {
    std::string kind = "cone";  // cone, barrier, car, roadblock
    std::string tag = "Prop";   // Prop, TrafficCar, Hurdle; a roadblock is a trigger
    Vec3 pos;                   // local to its patch
    float yaw = 0;
    Vec2 size{0.6f, 0.6f};
    Color color{1, 0.5f, 0.1f, 1};
};
using PropSet = std::vector<PropDef>;

struct ViewDef {
    Vec3 pos;  // local to the patch, or world for the closing view
    float yaw = 0;
    float height = 60.0f;  // metres of ground seen top to bottom
};

struct RoutePoint {
    Vec3 pos;
    float speedKmh = 12;
    bool reverse = false;
};

struct StartDef {
    std::string label;
    Vec3 pos;  // on patch 0, local to it
    float yaw = 0;
    Vec2 pavingSize{0, 0};  // the start area's own paving (lay-by, side road), if any
    Vec3 pavingPos;
    float pavingYaw = 0;
    std::vector<RoutePoint> leadIn;  // from the start onto the road of patch 0, local to patch 0
};

struct PatchDef {
    int roadID = 0;
    Vec3 pos;  // placed by the loader: where the piece begins
    float yaw = 0;
    std::vector<PropSet> props;  // by prop index
    ViewDef view;                // local to the patch
};

struct TemplateDef {
    std::string name;
    std::vector<PatchDef> patches;
    ViewDef closingView;  // world
    Vec3 finishPos;       // world centre of the finish bay
    float finishYaw = 0;
    Vec2 finishSize{4.0f, 12.0f};
    std::vector<std::vector<RoutePoint>> routes;  // by starting point, world
};

struct EditorFile {
    std::string path;
    std::vector<PieceDef> pieces;          // the road-piece buttons, by roadID
    std::vector<std::string> propButtons;  // by prop index
    std::vector<StartDef> starts;          // by starting-point index
    std::vector<TemplateDef> templates;
};

inline constexpr float kRoadWidth = 9.0f;
inline constexpr float kCurveRadius = 15.0f;

// Where a piece ends, in its own frame (entry at the origin facing +z), and the heading there.
Vec3 pieceExit(const PieceDef& p, float* yawOut);
// The centre line of a piece in its own frame, entry excluded, exit included.
std::vector<RoutePoint> pieceCentreLine(const PieceDef& p);
// A point local to a patch placed at (pos, yaw), in world terms.
Vec3 onPatch(Vec3 patchPos, float patchYaw, Vec3 local);

// On failure false, with *error naming the file, the entry and what is wrong.
bool loadEditorFile(const std::string& path, EditorFile& out, std::string* error);
bool parseEditorText(const std::string& text, const std::string& label, EditorFile& out,
                     std::string* error);

}  // namespace editor
