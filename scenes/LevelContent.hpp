#pragma once
// Level data of one level scene, read from content/levels/<file>.json and validated at load.
//
// A level has one goal: a sequence of parking spots, a neon target or a driving-academy target.
// Checkpoints, when given, are a route driven first; the goal is then the route's parking zone.
// Every level records the route a careful driver takes (the headless autopilot drives it), and
// the loader checks that it can be driven: it stays on the ground, clear of every solid prop and
// hard hurdle, passes the checkpoints in order and comes to the middle of every bay along the bay's
// axis, in the gear the bay asks for.
#include <string>
#include <vector>

#include "engine/Math.hpp"

inline constexpr float kGroundHalfSize = 100.0f;  // the ground is 200 m square around the origin
inline constexpr int kVehicleCount = 11;          // vehicle indices 0 to 10

struct PlaceDef {
    Vec3 pos;
    float yaw = 0;  // degrees; 0 faces +z
};

struct PropDef {
    std::string kind = "box";  // box, circle, cone, barrier, car
    std::string tag = "Prop";  // Prop, TrafficCar, Hurdle, HardHurdles
    PlaceDef at;
    Vec2 size{1, 1};
    Color color{0.6f, 0.6f, 0.6f, 1};
    std::string voice;  // "", male, female, bus, carPeople: who cries out when it is hit
    // Where the prop stands for a long vehicle, when the gap it leaves a car is too narrow for one.
    bool hasLongAt = false;
    PlaceDef longAt;
};

// How strictly a bay is judged: how far a corner may stand over its lines and how far the heading
// may stray from its axis. A file gives defaults ("bay"), an entry may set its own.
struct BayDef {
    float tolerance = 0.10f;  // metres
    float maxAngle = 12.0f;   // degrees
};

// A bay's yaw points into it, from its open end to its far end; a reverse bay is entered tail
// first along that way, so the parked vehicle's nose points out.
struct SpotDef {
    PlaceDef at;
    Vec2 size{3.0f, 5.5f};
    bool reverse = false;
    BayDef bay;
};

struct TargetDef {  // neon or driving-academy target
    bool present = false;
    PlaceDef at;
    Vec2 size{3.4f, 6.0f};
    BayDef bay;
    // Academy only: parked position by vehicle index (absent ones use the target's own place).
    std::vector<std::pair<int, PlaceDef>> parked;
};

struct CheckpointDef {
    PlaceDef at;
    float width = 8.0f;  // across the road
};

struct AngleBoxDef {
    PlaceDef at;
    Vec2 size{6, 6};
    float angle = 120.0f;
};

// A car lift: raises (up) or lowers the car that first rolls onto it.
struct LiftDef {
    PlaceDef at;
    Vec2 size{3.4f, 6.2f};
    bool up = true;
};

// A turntable that carries the car that first rolls onto it round by `turn` degrees.
struct PlatformDef {
    PlaceDef at;
    float radius = 3.5f;
    float turn = 360.0f;
    float seconds = 6.0f;
};

// A way point of a recorded route. Beyond where to go and how fast, a point can ask the driver
// to keep the road's rules there: hold still for a while (a stop sign), switch the indicator, or
// hold before it until a light shows green or a zebra crossing is clear of people.
struct RoutePoint {
    Vec3 pos;
    float speedKmh = 10;
    bool reverse = false;
    float stopSeconds = 0;  // held at 0 km/h on the point before going on
    int indicator = -1;     // -1 leave it, else the vehicle's state: 0 off, 1 right, 2 left
    std::string waitGreen;  // a light of the level
    std::string waitClear;  // a crossing of the level
};

// A non-solid piece of the ground picture: a road, a verge, a yard, a tree's crown.
// A ground of its own kind (asphalt, road, pavement, grass, gravel, concrete: drawn with its
// grain, wear, slabs or kerb) or a plain shape in its colour (box, circle, line).
struct SurfaceDef {
    std::string kind = "box";
    PlaceDef at;
    Vec2 size{1, 1};
    Color color{0.3f, 0.3f, 0.3f, 1};
    bool ownColor = false;     // the level gave the colour; else a ground's own
    int order = 0;             // drawn over the ground (0), over the markings (2)
    std::vector<Vec3> points;  // a convex outline instead of pos, yaw and size
};

// How the drive starts: the prompt ("none", "engineThenSeatBelt", "onlySeatBelt",
// "onlyEngine"), the control buttons the level hides and the opening camera flight.
struct StartPromptDef {
    bool engineThenSeatBelt = false;
    bool onlySeatBelt = false;
    bool onlyEngine = false;
    bool parkingCutscene = false;
    bool hideFrontCam = false, hideRearCam = false;
    bool hideLeftIndicator = false, hideRightIndicator = false;
};

// A road-sign guide box: the guide (a name of TutorialManager::thingNames) and where it stands.
struct TutorialBoxDef {
    int thing = 0;
    PlaceDef at;
    Vec2 size{8, 3};
};

// Traffic rules along the road: a checker on a trigger volume, with its sign's picture beside it.
struct SignDef {
    std::string type;  // the checker: StopSign, YieldSign, SpeedLimitSign, ...
    std::string name;  // names the sign in the rule report
    PlaceDef at;       // the trigger volume
    Vec2 size{6, 4};
    float limit = 0;        // speed signs: km/h (0 keeps the checker's own default)
    std::string zebra;      // stop and yield: the crossing whose people they start
    bool leftTurn = false;  // indicator checkpoints
    int spot = -1;          // reverse guard: the spot it guards
    bool hasPost = false;   // where the picture stands (default: beside the volume)
    PlaceDef post;
};

struct PersonDef {
    std::vector<Vec3> path;
    float speed = 1.4f;  // m/s
};

struct CrossingDef {
    std::string name;
    PlaceDef at;
    Vec2 size{8, 4};
    std::vector<PersonDef> people;
};

struct LightPhaseDef {
    int light = 0;  // 0 red, 1 yellow, 2 green
    float seconds = 1;
};

struct LightDef {
    std::string name;
    PlaceDef at;  // the light's approach volume
    Vec2 size{8, 10};
    std::vector<LightPhaseDef> phases;
};

struct TrafficDef {
    std::string name;
    std::string kind = "AiCar";  // AiCar or EventsScript
    std::vector<Vec3> path;
    float speed = 6;  // m/s
    bool loop = true;
    int aiOn = -1, aiOff = -1;  // path points whose passing asks for free / scripted driving
    Vec2 size{1.9f, 4.4f};
    Color color{0.3f, 0.3f, 0.8f, 1};
};

// A drivable surface: the lanes and decks of a car park, a ramp between floors. When a level has
// any, its route must keep to them.
struct RoadDef {
    std::string kind = "asphalt";  // asphalt, deck, ramp
    PlaceDef at;
    Vec2 size{6, 20};
};

// A painted line on a surface: bay edges, lane arrows' stems, the kerb of a parallel bay.
struct MarkDef {
    PlaceDef at;
    Vec2 size{0.15f, 5.0f};
    Color color{0.95f, 0.95f, 0.95f, 1};
};

// The level's look, which the game never checks against: the lines painted on the ground and
// what stands around it. A kind the game cannot draw is kept and shown as a placeholder.
struct MarkingDef {
    std::string kind = "line";  // line, dashed, double, stop, zebra, arrow, hatch, bay, text
    PlaceDef at;                // centre; yaw runs along the line (from/to give both)
    Vec2 size{0.12f, 3};        // width across, length along
    Color color{0.95f, 0.95f, 0.92f, 1};
    std::string label;  // text markings ("BUS", "SLOW") and bay numbers
    int count = 1;      // repeated side by side along its x: a row of bays
};

struct DecorationDef {
    std::string kind;  // tree, pine, bush, hedge, lamp, building, bench, bin, planter, ...
    PlaceDef at;
    Vec2 size{0, 0};          // 0: the kind's usual size
    Color color{0, 0, 0, 0};  // alpha 0: the kind's own colours
    // A row: `at` to `to`, one every `every` metres (0: just the one at `at`). Trees, bushes
    // and beds in a row differ a little in place and size, as planted things do.
    Vec3 to;
    float every = 0;
};

// The sizes a decoration has when the level gives none (metres), and whether the kind is known.
bool decorationSize(const std::string& kind, Vec2* size);

struct LevelDef {
    std::string name;
    // Which level of the Average (1) or Expert (2) mode this is, by the mode's 0-based level
    // index; -1 when the file's levels are dealt out in order.
    int mode = -1;
    int index = -1;
    std::string timeOfDay = "day";  // day, dusk, night
    PlaceDef start;
    std::vector<SpotDef> spots;
    TargetDef neon;
    TargetDef academy;
    std::vector<CheckpointDef> checkpoints;
    std::vector<PropDef> props;
    std::vector<AngleBoxDef> angleBoxes;
    std::vector<LiftDef> lifts;
    std::vector<PlatformDef> platforms;
    std::vector<RoutePoint> route;
    // The route for a vehicle longer than kLongVehicleLength, where the car route turns too
    // tightly for it; empty when the car route serves every vehicle.
    std::vector<RoutePoint> routeLong;
    // A second route that breaks exactly one rule on purpose, named by its checker type, so the
    // rule report can be seen saying so. Only its geometry is checked.
    std::vector<RoutePoint> carelessRoute;
    std::string carelessBreaks;
    std::vector<SurfaceDef> surfaces;
    StartPromptDef prompt;
    std::vector<TutorialBoxDef> tutorials;
    bool controlsTutorial = false;  // the level teaches the controls (once per installation)
    std::vector<SignDef> signs;
    std::vector<CrossingDef> crossings;
    std::vector<LightDef> lights;
    std::vector<TrafficDef> traffic;
    std::vector<RoadDef> roads;
    std::vector<MarkDef> marks;
    std::vector<MarkingDef> markings;
    std::vector<DecorationDef> decorations;
};

struct LevelFile {
    std::string path;
    std::vector<LevelDef> levels;
    // Routes that would break a rule of their level, and problems with a level's look (an entry
    // drawn as a placeholder or left out): logged, the level still loads.
    std::vector<std::string> warnings;
};

// A bay grown for a long vehicle holds it with this much room, along it and across it (metres):
// a bus bay of 12 by 3.5 m, which a 10.5 m bus can still enter a few degrees off straight.
inline constexpr float kBayLengthMargin = 1.5f, kBayWidthMargin = 1.0f;

// A vehicle longer than this (metres) is no car: it drives a level's routeLong where it has one,
// and props with a place for long vehicles stand there.
inline constexpr float kLongVehicleLength = 7.0f;

// The level laid out for a vehicle of `footprint` (width across, length along, metres): a bay
// that the vehicle would not fit grows to the vehicle plus the margins, from its entry line
// inward, and the route's stop in its middle moves with the middle. A solid prop that the grown
// bay would cover moves back by the growth. Bays the vehicle fits stay as they are. A car lift's
// pad grows the same way about its middle, a turntable to hold the vehicle's corners. A long
// vehicle takes the level's routeLong and the props' long-vehicle places.
LevelDef fitBaysToVehicle(const LevelDef& level, Vec2 footprint);

// Reads and validates a level file. On failure returns false and *error names the file, the entry
// ("levels[3].spots[0].pos") and what is wrong.
bool loadLevelFile(const std::string& path, LevelFile& out, std::string* error);
// The same checks on a document already read (tests; `path` only names it in messages).
bool parseLevelText(const std::string& text, const std::string& path, LevelFile& out,
                    std::string* error);
