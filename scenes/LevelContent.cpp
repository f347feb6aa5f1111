/*
 * Turns the JSON text of a level file into checked LevelDef values and refuses data that cannot be
 * driven. loadLevelFile answers from a cache while a file's text is unchanged; otherwise
 * parseLevelText takes each entry through level (reading), check (geometry), keepsRules (driving
 * rules) and dressing (looks), in that order. Faults travel as a thrown Bad: one from reading or
 * check rejects the whole file, while one from keepsRules or inside a dressing entry becomes a
 * warning. fitBaysToVehicle works on a copy of a finished level and makes its bays, lifts and
 * turntables large enough for a given vehicle.
 */
#include "scenes/LevelContent.hpp"

#include "game/play/TutorialManager.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

using nlohmann::json;

namespace {
// A route keeps at least this much room (metres) between its line and any obstacle: half a
// car's width and a little for the corners a driver cuts.
constexpr float kRouteClearance = 1.1f;
constexpr float kMaxRouteSpeed = 30.0f;  // km/h; parking levels are driven slowly
// A leg's heading is worked out from the difference between its two ends, so with points closer
// than this (metres) a tiny change of data could swing the direction anywhere. checkRoute also
// applies it from the start point to the first way point.
constexpr float kMinLegLength = 0.5f;
// How near a bay's centre the route must stop: the longest car in the garage that fits a bay at
// all still has its ends inside when it stops this far off.
constexpr float kBayMiddle = 0.2f;

// The error the readers and checks throw: `where` is the JSON path of the faulty value, such as
// levels[0].spots[1].size, and `what` says what was expected. It is not derived from
// std::exception, so a catch for that type does not see it; parseLevelText and dressing catch it
// by its own type.
struct Bad {
    std::string where, what;
};

// Stops a misspelt field from falling back to a default unnoticed: "toleranse" would otherwise
// simply leave the bay's tolerance as it was. The readers take an optional field as absent when
// contains() is false, so a new field has to be both read and added to the key list its reader
// passes here.
void knownKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) {
    std::set<std::string> ok(keys.begin(), keys.end());
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!ok.count(it.key())) throw Bad{where, "unknown field \"" + it.key() + "\""};
}

// The finite test comes after the narrowing to float, so a number that fits a double but overflows
// a float is refused as well. Range tests further on can therefore use plain comparisons without a
// thought for NaN.
float num(const json& j, const std::string& where) {
    if (!j.is_number()) throw Bad{where, "expected a number"};
    float v = j.get<float>();
    if (!std::isfinite(v)) throw Bad{where, "expected a finite number"};
    return v;
}

// Only a JSON boolean passes; 0, 1 and "true" are refused rather than converted.
bool flag(const json& j, const std::string& where) {
    if (!j.is_boolean()) throw Bad{where, "expected true or false"};
    return j.get<bool>();
}

std::string text(const json& j, const std::string& where) {
    if (!j.is_string()) throw Bad{where, "expected a text"};
    return j.get<std::string>();
}

Vec3 vec(const json& j, const std::string& where) {
    // [x, z] on the ground or [x, y, z]
    if (!j.is_array() || (j.size() != 2 && j.size() != 3))
        throw Bad{where, "expected [x, z] or [x, y, z]"};
    // With two numbers the second one is z, not y: [3, 7] becomes x 3, y 0, z 7.
    if (j.size() == 2) return {num(j[0], where + "[0]"), 0, num(j[1], where + "[1]")};
    return {num(j[0], where + "[0]"), num(j[1], where + "[1]"), num(j[2], where + "[2]")};
}

// The result holds the width in x and the length in y, the layout that Box::half expects once it
// is multiplied by 0.5. Zero is refused along with negative sizes, which lets dressing take a
// width of 0 or less as a sign that no size was given.
Vec2 size2(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw Bad{where, "expected [width, length]"};
    Vec2 v{num(j[0], where + "[0]"), num(j[1], where + "[1]")};
    if (v.x <= 0 || v.y <= 0) throw Bad{where, "sizes must be positive"};
    return v;
}

// pos is required, while a missing yaw keeps PlaceDef's own default. Extra keys pass here, since
// the object often holds the caller's other fields too; refusing them is up to the caller.
PlaceDef place(const json& j, const std::string& where) {
    if (!j.is_object()) throw Bad{where, "expected an object with pos and yaw"};
    PlaceDef p;
    if (!j.contains("pos")) throw Bad{where, "missing pos"};
    p.pos = vec(j["pos"], where + ".pos");
    if (j.contains("yaw")) p.yaw = num(j["yaw"], where + ".yaw");
    return p;
}

// The bay's judging values of an entry (or of the file's defaults), on top of `base`.
BayDef bayRule(const json& j, const std::string& where, BayDef base) {
    // Values are layered: parseLevelText starts from BayDef's defaults, lays the file's "bay"
    // object over them, and a spot, neon or academy entry lays its own fields over that. `base` is
    // a copy, so one entry's override does not leak into the next. With a file tolerance of 0.1
    // and a spot that gives only maxAngle, the spot keeps 0.1.
    if (j.contains("tolerance")) {
        base.tolerance = num(j["tolerance"], where + ".tolerance");
        if (base.tolerance < 0 || base.tolerance > 0.5f)
            throw Bad{where + ".tolerance", "must be from 0 to 0.5 m"};
    }
    if (j.contains("maxAngle")) {
        base.maxAngle = num(j["maxAngle"], where + ".maxAngle");
        if (base.maxAngle <= 0 || base.maxAngle > 45)
            throw Bad{where + ".maxAngle", "must be above 0 and at most 45 degrees"};
    }
    return base;
}

Color color(const json& j, const std::string& where) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw Bad{where, "expected [r, g, b] or [r, g, b, a]"};
    // Alpha falls back to 1 when three numbers are given, so [1, 0, 0] and [1, 0, 0, 1] read the
    // same.
    Color c{num(j[0], where), num(j[1], where), num(j[2], where),
            j.size() == 4 ? num(j[3], where) : 1.0f};
    return c;
}

// The key must exist: indexing a const json object with a missing key is not allowed by the
// library, so callers test contains() first. The result refers into the document and lives only as
// long as that does.
const json& arrayAt(const json& l, const char* key, const std::string& where) {
    if (!l[key].is_array()) throw Bad{where, "expected an array"};
    return l[key];
}

// ---- geometry on the ground plane (x, z), yaw 0 facing +z

struct Box {
    // yaw is in degrees. half holds half the width in x and half the length in y, so a size from
    // the level data is multiplied by 0.5 on its way in. The height in centre plays no part in the
    // tests below.
    Vec3 centre;
    float yaw;
    Vec2 half;
};

// Offset of p from the box centre in the box's own axes (x right, y forward).
Vec2 local(const Box& b, Vec3 p) {
    // Turns the offset back by the yaw, the reverse of what onGround and corners do. At yaw 90 the
    // box faces +x: a point 1 m to its +x side has dx 1 and dz 0 and comes out as (0, 1), straight
    // ahead. The signs in these three functions have to stay in step, or boxes would be tested at
    // a mirrored angle.
    float r = b.yaw * 3.14159265f / 180.0f;
    float dx = p.x - b.centre.x, dz = p.z - b.centre.z;
    return {dx * std::cos(r) - dz * std::sin(r), dx * std::sin(r) + dz * std::cos(r)};
}

// Distance to the nearest edge or corner, and 0 anywhere inside. For a box with half size (1, 2)
// and a point at local (4, 6), ex is 3, ez is 4 and the result is 5.
float distanceToBox(const Box& b, Vec3 p) {
    Vec2 l = local(b, p);
    float ex = std::max(std::fabs(l.x) - b.half.x, 0.0f),
          ez = std::max(std::fabs(l.y) - b.half.y, 0.0f);
    return std::sqrt(ex * ex + ez * ez);
}

// A point on the edge counts as inside. `grow` moves all four sides outward and leaves the corners
// square, so near a corner it reaches a little further than a limit on distanceToBox would.
bool insideBox(const Box& b, Vec3 p, float grow = 0) {
    Vec2 l = local(b, p);
    return std::fabs(l.x) <= b.half.x + grow && std::fabs(l.y) <= b.half.y + grow;
}

// Testing the four corners is enough: the ground is a square about the origin and a box is convex,
// so when its corners are on the ground the rest is too. The corners are turned by the yaw first,
// so a box 2 m wide and 10 m long at yaw 90 reaches 5 m along x and 1 m along z.
void onGround(const Box& b, const std::string& where) {
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            float r = b.yaw * 3.14159265f / 180.0f;
            float lx = sx * b.half.x, lz = sz * b.half.y;
            float x = b.centre.x + lx * std::cos(r) + lz * std::sin(r);
            float z = b.centre.z - lx * std::sin(r) + lz * std::cos(r);
            if (std::fabs(x) > kGroundHalfSize || std::fabs(z) > kGroundHalfSize)
                throw Bad{where, "lies outside the ground (x and z must stay within " +
                                     std::to_string(static_cast<int>(kGroundHalfSize)) +
                                     " m of the centre)"};
        }
}

// Reads the neon goal or the academy goal, which share one shape; `academy` decides whether a
// "parked" list may be there, and for neon that key is refused as unknown. `present` records that
// the file has this goal, and level, check and checkRoute go by it to tell which goal they deal
// with. `bay` brings the defaults that the entry's own tolerance and maxAngle are laid over.
TargetDef target(const json& j, const std::string& where, bool academy, const BayDef& bay) {
    if (!j.is_object()) throw Bad{where, "expected an object"};
    if (academy)
        knownKeys(j, where, {"pos", "yaw", "size", "tolerance", "maxAngle", "parked"});
    else
        knownKeys(j, where, {"pos", "yaw", "size", "tolerance", "maxAngle"});
    TargetDef t;
    t.present = true;
    t.at = place(j, where);
    t.bay = bayRule(j, where, bay);
    if (j.contains("size")) t.size = size2(j["size"], where + ".size");
    if (academy && j.contains("parked")) {
        const json& list = arrayAt(j, "parked", where + ".parked");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string w = where + ".parked[" + std::to_string(i) + "]";
            if (!list[i].is_object()) throw Bad{w, "expected an object"};
            knownKeys(list[i], w, {"vehicle", "pos", "yaw"});
            if (!list[i].contains("vehicle") || !list[i]["vehicle"].is_number_integer())
                throw Bad{w + ".vehicle", "expected a vehicle index"};
            int v = list[i]["vehicle"].get<int>();
            if (v < 0 || v >= kVehicleCount)
                throw Bad{w + ".vehicle", "unknown vehicle index " + std::to_string(v) + " (0 to " +
                                              std::to_string(kVehicleCount - 1) + ")"};
            t.parked.emplace_back(v, place(list[i], w));
        }
    }
    return t;
}

// A prompt sets at most one of the three flags, and "none" sets no flag, which gives the same
// result as leaving the field out. The hide list only ever switches flags on, so naming a button
// twice changes nothing.
void startPrompt(const json& j, const std::string& w, StartPromptDef& out) {
    if (!j.is_object()) throw Bad{w, "expected an object"};
    knownKeys(j, w, {"prompt", "hide", "parkingCutscene"});
    if (j.contains("prompt")) {
        std::string p = text(j["prompt"], w + ".prompt");
        if (p == "engineThenSeatBelt")
            out.engineThenSeatBelt = true;
        else if (p == "onlySeatBelt")
            out.onlySeatBelt = true;
        else if (p == "onlyEngine")
            out.onlyEngine = true;
        else if (p != "none")
            throw Bad{w + ".prompt", "unknown prompt \"" + p +
                                         "\" (none, engineThenSeatBelt, onlySeatBelt, onlyEngine)"};
    }
    if (j.contains("hide")) {
        const json& hide = arrayAt(j, "hide", w + ".hide");
        for (size_t i = 0; i < hide.size(); ++i) {
            std::string wh = w + ".hide[" + std::to_string(i) + "]";
            std::string b = text(hide[i], wh);
            if (b == "frontCam")
                out.hideFrontCam = true;
            else if (b == "rearCam")
                out.hideRearCam = true;
            else if (b == "leftIndicator")
                out.hideLeftIndicator = true;
            else if (b == "rightIndicator")
                out.hideRightIndicator = true;
            else
                throw Bad{wh, "unknown button \"" + b +
                                  "\" (frontCam, rearCam, leftIndicator, rightIndicator)"};
        }
    }
    if (j.contains("parkingCutscene"))
        out.parkingCutscene = flag(j["parkingCutscene"], w + ".parkingCutscene");
}

void tutorialBoxes(const json& l, const std::string& w, std::vector<TutorialBoxDef>& out) {
    const json& boxes = arrayAt(l, "tutorials", w);
    const auto& names = TutorialManager::thingNames();
    for (size_t b = 0; b < boxes.size(); ++b) {
        std::string wb = w + "[" + std::to_string(b) + "]";
        if (!boxes[b].is_object()) throw Bad{wb, "expected an object"};
        knownKeys(boxes[b], wb, {"sign", "pos", "yaw", "size"});
        if (!boxes[b].contains("sign")) throw Bad{wb, "missing sign"};
        std::string sign = text(boxes[b]["sign"], wb + ".sign");
        auto it = std::find(names.begin(), names.end(), sign);
        if (it == names.end()) throw Bad{wb + ".sign", "unknown guide \"" + sign + "\""};
        TutorialBoxDef td;
        // What is stored is the position in thingNames(), not the name: a sign found third in that
        // list gives 2. The number keeps its meaning only while the order of that list does.
        td.thing = static_cast<int>(it - names.begin());
        td.at = place(boxes[b], wb);
        if (boxes[b].contains("size")) td.size = size2(boxes[b]["size"], wb + ".size");
        out.push_back(td);
    }
}

// ---- traffic rules: signs, zebra crossings, lights and traffic cars

const std::set<std::string>& signTypes() {
    static const std::set<std::string> types = {"StopSign",
                                                "YieldSign",
                                                "SpeedLimitSign",
                                                "SchoolSpeedLimit",
                                                "CurveAdvisorySpeed",
                                                "NoParkingSign",
                                                "DonotBlock",
                                                "DonotEnterSign",
                                                "DonotPassSign",
                                                "DoubleLine",
                                                "BikePathOnly",
                                                "Uturn",
                                                "ReverseParkingChecker",
                                                "IndicatorChecker"};
    return types;
}

// An empty name is refused like a missing one, because signs and way points refer to crossings and
// lights by name and an empty waitGreen or waitClear means that there is no wait.
std::string nameOf(const json& j, const std::string& where) {
    if (!j.contains("name")) throw Bad{where, "missing name (the report names it)"};
    std::string n = text(j["name"], where + ".name");
    if (n.empty()) throw Bad{where + ".name", "must not be empty"};
    return n;
}

// The length is tested after all points have been read, so a malformed point is reported before a
// path that is too short. Both callers ask for two points, the fewest that make a line to move
// along.
std::vector<Vec3> path(const json& j, const std::string& where, size_t atLeast) {
    if (!j.is_array()) throw Bad{where, "expected an array of points"};
    std::vector<Vec3> out;
    for (size_t i = 0; i < j.size(); ++i)
        out.push_back(vec(j[i], where + "[" + std::to_string(i) + "]"));
    if (out.size() < atLeast)
        throw Bad{where, "needs at least " + std::to_string(atLeast) + " points"};
    return out;
}

// Has to run after the spots are in def, because a ReverseParkingChecker's "spot" is tested
// against def.spots; level calls it last for that. Within it crossings are read before signs for
// the same kind of reason: a sign's "zebra" must be found among the crossing names already
// collected.
void ruleParts(const json& l, const std::string& w, LevelDef& def) {
    std::set<std::string> crossingNames;
    if (l.contains("crossings")) {
        const json& list = arrayAt(l, "crossings", w + ".crossings");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string wc = w + ".crossings[" + std::to_string(i) + "]";
            if (!list[i].is_object()) throw Bad{wc, "expected an object"};
            knownKeys(list[i], wc, {"name", "pos", "yaw", "size", "people"});
            CrossingDef cd;
            cd.name = nameOf(list[i], wc);
            // From here on messages about this crossing carry its name behind the index, so an
            // author can find the entry without counting. Signs, lights and traffic do the same.
            wc += " (\"" + cd.name + "\")";
            cd.at = place(list[i], wc);
            if (list[i].contains("size")) cd.size = size2(list[i]["size"], wc + ".size");
            if (!list[i].contains("people")) throw Bad{wc, "missing people"};
            const json& people = arrayAt(list[i], "people", wc + ".people");
            for (size_t p = 0; p < people.size(); ++p) {
                std::string wp = wc + ".people[" + std::to_string(p) + "]";
                if (!people[p].is_object()) throw Bad{wp, "expected an object"};
                knownKeys(people[p], wp, {"path", "speed"});
                PersonDef pd;
                if (!people[p].contains("path"))
                    throw Bad{wp, "missing path (where the person walks)"};
                pd.path = path(people[p]["path"], wp + ".path", 2);
                if (people[p].contains("speed")) pd.speed = num(people[p]["speed"], wp + ".speed");
                // Tested whether or not the file gave a speed, so PersonDef's default is held to
                // the same rule.
                if (pd.speed <= 0) throw Bad{wp + ".speed", "must be above 0"};
                cd.people.push_back(std::move(pd));
            }
            // insert reports in `second` whether the name was new. Two crossings of one name would
            // leave a sign's "zebra" or a way point's "waitClear" with no single crossing to mean.
            if (!crossingNames.insert(cd.name).second)
                throw Bad{wc, "a second crossing of that name"};
            def.crossings.push_back(std::move(cd));
        }
    }
    if (l.contains("signs")) {
        const json& list = arrayAt(l, "signs", w + ".signs");
        std::set<std::string> names;
        for (size_t i = 0; i < list.size(); ++i) {
            std::string ws = w + ".signs[" + std::to_string(i) + "]";
            const json& sj = list[i];
            if (!sj.is_object()) throw Bad{ws, "expected an object"};
            knownKeys(
                sj, ws,
                {"type", "name", "pos", "yaw", "size", "limit", "zebra", "turn", "spot", "post"});
            SignDef sd;
            sd.name = nameOf(sj, ws);
            ws += " (\"" + sd.name + "\")";
            if (!sj.contains("type")) throw Bad{ws, "missing type (which checker)"};
            sd.type = text(sj["type"], ws + ".type");
            if (!signTypes().count(sd.type))
                throw Bad{ws + ".type", "unknown sign \"" + sd.type + "\""};
            sd.at = place(sj, ws);
            if (sj.contains("size")) sd.size = size2(sj["size"], ws + ".size");
            if (sj.contains("limit")) {
                if (sd.type != "SpeedLimitSign" && sd.type != "SchoolSpeedLimit" &&
                    sd.type != "CurveAdvisorySpeed")
                    throw Bad{ws + ".limit", "only speed signs have a limit"};
                sd.limit = num(sj["limit"], ws + ".limit");
                if (sd.limit <= 0) throw Bad{ws + ".limit", "must be above 0 km/h"};
            }
            if (sj.contains("zebra")) {
                if (sd.type != "StopSign" && sd.type != "YieldSign")
                    throw Bad{ws + ".zebra", "only stop and yield signs start a crossing"};
                sd.zebra = text(sj["zebra"], ws + ".zebra");
                if (!crossingNames.count(sd.zebra))
                    throw Bad{ws + ".zebra", "unknown crossing \"" + sd.zebra + "\""};
            }
            if (sd.type == "IndicatorChecker") {
                // A missing turn becomes an empty text and fails the test below, so leaving it out
                // and misspelling it give the same message. Once the test has passed there are two
                // possible values, and one bool holds the answer.
                std::string turn = sj.contains("turn") ? text(sj["turn"], ws + ".turn") : "";
                if (turn != "LeftTurn" && turn != "RightTurn")
                    throw Bad{ws + ".turn",
                              "an indicator checkpoint needs turn LeftTurn or RightTurn"};
                sd.leftTurn = turn == "LeftTurn";
            } else if (sj.contains("turn")) {
                throw Bad{ws + ".turn", "only indicator checkpoints have a turn"};
            }
            if (sd.type == "ReverseParkingChecker") {
                if (!sj.contains("spot") || !sj["spot"].is_number_integer())
                    throw Bad{ws + ".spot",
                              "a reverse guard needs the index of the spot it guards"};
                sd.spot = sj["spot"].get<int>();
                // The index counts from 0 in the order of the level's spots, so with two spots 0
                // and 1 pass. In a level whose goal is neon or academy def.spots is empty, no
                // index passes, and this type of sign cannot be used there.
                if (sd.spot < 0 || sd.spot >= static_cast<int>(def.spots.size()))
                    throw Bad{ws + ".spot", "unknown spot " + std::to_string(sd.spot)};
            } else if (sj.contains("spot")) {
                throw Bad{ws + ".spot", "only reverse guards have a spot"};
            }
            // The post has a place of its own: `at` and `size` describe the volume that the route
            // checks test, and moving the post does not move that volume.
            if (sj.contains("post")) {
                sd.hasPost = true;
                sd.post = place(sj["post"], ws + ".post");
            }
            if (!names.insert(sd.name).second) throw Bad{ws, "a second sign of that name"};
            def.signs.push_back(std::move(sd));
        }
    }
    if (l.contains("lights")) {
        const json& list = arrayAt(l, "lights", w + ".lights");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string wl = w + ".lights[" + std::to_string(i) + "]";
            if (!list[i].is_object()) throw Bad{wl, "expected an object"};
            knownKeys(list[i], wl, {"name", "pos", "yaw", "size", "phases"});
            LightDef ld;
            ld.name = nameOf(list[i], wl);
            wl += " (\"" + ld.name + "\")";
            ld.at = place(list[i], wl);
            if (list[i].contains("size")) ld.size = size2(list[i]["size"], wl + ".size");
            if (!list[i].contains("phases")) throw Bad{wl, "missing phases"};
            const json& ph = arrayAt(list[i], "phases", wl + ".phases");
            if (ph.empty()) throw Bad{wl + ".phases", "a light needs at least one phase"};
            for (size_t p = 0; p < ph.size(); ++p) {
                std::string wp = wl + ".phases[" + std::to_string(p) + "]";
                if (!ph[p].is_object()) throw Bad{wp, "expected an object"};
                knownKeys(ph[p], wp, {"light", "seconds"});
                // The position in this list is the stored value: red is 0, yellow 1 and green 2.
                // Reordering the names would change what every parsed phase means.
                static const std::vector<std::string> lamps = {"red", "yellow", "green"};
                LightPhaseDef pd;
                std::string lamp =
                    ph[p].contains("light") ? text(ph[p]["light"], wp + ".light") : "";
                auto it = std::find(lamps.begin(), lamps.end(), lamp);
                if (it == lamps.end()) throw Bad{wp + ".light", "expected red, yellow or green"};
                pd.light = static_cast<int>(it - lamps.begin());
                if (!ph[p].contains("seconds")) throw Bad{wp, "missing seconds"};
                pd.seconds = num(ph[p]["seconds"], wp + ".seconds");
                if (pd.seconds <= 0) throw Bad{wp + ".seconds", "must be above 0"};
                ld.phases.push_back(pd);
            }
            def.lights.push_back(std::move(ld));
        }
    }
    if (l.contains("traffic")) {
        const json& list = arrayAt(l, "traffic", w + ".traffic");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string wt = w + ".traffic[" + std::to_string(i) + "]";
            const json& tj = list[i];
            if (!tj.is_object()) throw Bad{wt, "expected an object"};
            knownKeys(tj, wt,
                      {"name", "kind", "path", "speed", "loop", "aiOn", "aiOff", "size", "color"});
            TrafficDef td;
            td.name = nameOf(tj, wt);
            wt += " (\"" + td.name + "\")";
            if (tj.contains("kind")) td.kind = text(tj["kind"], wt + ".kind");
            // Stands outside the contains() test above, so TrafficDef's default kind has to be one
            // of the two as well.
            if (td.kind != "AiCar" && td.kind != "EventsScript")
                throw Bad{wt + ".kind", "unknown kind \"" + td.kind + "\" (AiCar or EventsScript)"};
            if (!tj.contains("path")) throw Bad{wt, "missing path (where the car drives)"};
            td.path = path(tj["path"], wt + ".path", 2);
            if (tj.contains("speed")) td.speed = num(tj["speed"], wt + ".speed");
            if (td.speed <= 0) throw Bad{wt + ".speed", "must be above 0"};
            if (tj.contains("loop")) td.loop = flag(tj["loop"], wt + ".loop");
            // Both keys are indexes into the path read above, which is why the path comes first:
            // four points allow 0 to 3. A missing key is skipped and leaves its field at the
            // default.
            for (const char* key : {"aiOn", "aiOff"}) {
                if (!tj.contains(key)) continue;
                if (!tj[key].is_number_integer())
                    throw Bad{wt + "." + key, "expected a point index"};
                int p = tj[key].get<int>();
                if (p < 0 || p >= static_cast<int>(td.path.size()))
                    throw Bad{wt + "." + key, "no path point " + std::to_string(p)};
                (std::string(key) == "aiOn" ? td.aiOn : td.aiOff) = p;
            }
            if (tj.contains("size")) td.size = size2(tj["size"], wt + ".size");
            if (tj.contains("color")) td.color = color(tj["color"], wt + ".color");
            def.traffic.push_back(std::move(td));
        }
    }
}

// Reads route, routeLong and carelessRoute alike, so the same limits hold for all three. The speed
// and gear of a way point belong to the leg that ends at it; its stop, waits and indicator apply
// once the point is reached. The checks below read the fields that way.
std::vector<RoutePoint> routePoints(const json& route, const std::string& w) {
    if (!route.is_array()) throw Bad{w, "expected an array"};
    std::vector<RoutePoint> out;
    for (size_t r = 0; r < route.size(); ++r) {
        std::string wr = w + "[" + std::to_string(r) + "]";
        const json& rj = route[r];
        if (!rj.is_object()) throw Bad{wr, "expected an object"};
        knownKeys(rj, wr,
                  {"pos", "speed", "reverse", "stop", "indicator", "waitGreen", "waitClear"});
        RoutePoint rp;
        if (!rj.contains("pos")) throw Bad{wr, "missing pos"};
        rp.pos = vec(rj["pos"], wr + ".pos");
        if (rj.contains("speed")) rp.speedKmh = num(rj["speed"], wr + ".speed");
        if (rp.speedKmh <= 0 || rp.speedKmh > kMaxRouteSpeed)
            throw Bad{wr + ".speed", "must be above 0 and at most " +
                                         std::to_string(static_cast<int>(kMaxRouteSpeed)) +
                                         " km/h"};
        if (rj.contains("reverse")) rp.reverse = flag(rj["reverse"], wr + ".reverse");
        if (rj.contains("stop")) {
            rp.stopSeconds = num(rj["stop"], wr + ".stop");
            if (rp.stopSeconds <= 0 || rp.stopSeconds > 30)
                throw Bad{wr + ".stop", "seconds to hold, above 0 and at most 30"};
        }
        if (rj.contains("indicator")) {
            std::string i = text(rj["indicator"], wr + ".indicator");
            // 0 is off, 1 right and 2 left, the numbers that keepsRules compares with a sign's
            // turn. -2 stands for an unknown word and never leaves this function. In keepsRules a
            // negative value means that the point leaves the indicator as it is.
            rp.indicator = i == "off" ? 0 : i == "right" ? 1 : i == "left" ? 2 : -2;
            if (rp.indicator == -2)
                throw Bad{wr + ".indicator", "unknown indicator \"" + i + "\" (left, right, off)"};
        }
        // Only the names are taken here. Whether the level has such a light or crossing is tested
        // in check, because ruleParts has not read them yet when the routes are parsed.
        if (rj.contains("waitGreen")) rp.waitGreen = text(rj["waitGreen"], wr + ".waitGreen");
        if (rj.contains("waitClear")) rp.waitClear = text(rj["waitClear"], wr + ".waitClear");
        out.push_back(std::move(rp));
    }
    return out;
}

// Which level of a mode the entry is, its light, and the surfaces it is driven on.
void surfaces(const json& l, const std::string& w, LevelDef& def) {
    // Compares two booleans, so it throws when just one of the fields is there. Both missing is
    // allowed; when both are given, parseLevelText uses the pair to refuse a second level with the
    // same mode and index.
    if (l.contains("mode") != l.contains("index"))
        throw Bad{w, "mode and index go together (which level of which mode this is)"};
    if (l.contains("mode")) {
        if (!l["mode"].is_number_integer() || (l["mode"] != 1 && l["mode"] != 2))
            throw Bad{w + ".mode", "expected 1 (Average) or 2 (Expert)"};
        def.mode = l["mode"].get<int>();
        if (!l["index"].is_number_integer() || l["index"] < 0 || l["index"] > 24)
            throw Bad{w + ".index", "expected a level index from 0 to 24"};
        def.index = l["index"].get<int>();
    }
    if (l.contains("timeOfDay")) {
        def.timeOfDay = text(l["timeOfDay"], w + ".timeOfDay");
        if (def.timeOfDay != "day" && def.timeOfDay != "dusk" && def.timeOfDay != "night")
            throw Bad{w + ".timeOfDay",
                      "unknown time of day \"" + def.timeOfDay + "\" (day, dusk or night)"};
    }
    // Whether this list is empty matters to roadsAndSigns: it holds the route and the signs to the
    // paved surfaces only when def.roads has an entry. The first road added to a level therefore
    // puts the whole main route under that rule.
    if (l.contains("roads")) {
        const json& list = arrayAt(l, "roads", w + ".roads");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string wr = w + ".roads[" + std::to_string(i) + "]";
            if (!list[i].is_object()) throw Bad{wr, "expected an object"};
            knownKeys(list[i], wr, {"kind", "pos", "yaw", "size"});
            RoadDef rd;
            rd.at = place(list[i], wr);
            if (list[i].contains("kind")) rd.kind = text(list[i]["kind"], wr + ".kind");
            if (rd.kind != "asphalt" && rd.kind != "deck" && rd.kind != "ramp")
                throw Bad{wr + ".kind",
                          "unknown surface \"" + rd.kind + "\" (asphalt, deck or ramp)"};
            if (list[i].contains("size")) rd.size = size2(list[i]["size"], wr + ".size");
            def.roads.push_back(rd);
        }
    }
    if (l.contains("marks")) {
        const json& list = arrayAt(l, "marks", w + ".marks");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string wm = w + ".marks[" + std::to_string(i) + "]";
            if (!list[i].is_object()) throw Bad{wm, "expected an object"};
            knownKeys(list[i], wm, {"pos", "yaw", "size", "color"});
            MarkDef md;
            md.at = place(list[i], wm);
            if (list[i].contains("size")) md.size = size2(list[i]["size"], wm + ".size");
            if (list[i].contains("color")) md.color = color(list[i]["color"], wm + ".color");
            def.marks.push_back(md);
        }
    }
}

// Builds one level from its JSON and tests fields, types and ranges; whether the pieces fit
// together on the ground is left to check. `bay` carries the file's defaults into the spots and
// targets. A Bad thrown from here rejects the whole file, not just this level.
LevelDef level(const json& l, const std::string& w, const BayDef& bay) {
    if (!l.is_object()) throw Bad{w, "expected an object"};
    // "markings" and "decorations" are accepted here but not read: dressing reads them once check
    // has passed, because a fault in them should cost only the entry it is in.
    knownKeys(
        l, w,
        {"name",      "start",      "spots",     "neon",        "academy",    "checkpoints",
         "props",     "angleBoxes", "route",     "startPrompt", "tutorials",  "controlsTutorial",
         "signs",     "crossings",  "lights",    "traffic",     "mode",       "index",
         "timeOfDay", "roads",      "marks",     "lifts",       "platforms",  "carelessRoute",
         "breaks",    "surfaces",   "routeLong", "markings",    "decorations"});
    LevelDef def;
    if (l.contains("name")) def.name = text(l["name"], w + ".name");
    surfaces(l, w, def);
    if (!l.contains("start")) throw Bad{w, "missing start"};
    def.start = place(l["start"], w + ".start");
    if (l.contains("spots")) {
        const json& spots = arrayAt(l, "spots", w + ".spots");
        for (size_t s = 0; s < spots.size(); ++s) {
            std::string ws = w + ".spots[" + std::to_string(s) + "]";
            const json& sj = spots[s];
            if (!sj.is_object()) throw Bad{ws, "expected an object"};
            knownKeys(sj, ws, {"pos", "yaw", "size", "reverse", "tolerance", "maxAngle"});
            SpotDef sd;
            sd.at = place(sj, ws);
            sd.bay = bayRule(sj, ws, bay);
            if (sj.contains("size")) sd.size = size2(sj["size"], ws + ".size");
            if (sj.contains("reverse")) sd.reverse = flag(sj["reverse"], ws + ".reverse");
            def.spots.push_back(sd);
        }
    }
    if (l.contains("neon")) def.neon = target(l["neon"], w + ".neon", false, bay);
    if (l.contains("academy")) def.academy = target(l["academy"], w + ".academy", true, bay);
    // Spots count as one goal however many there are: three spots alone give 1, a spot together
    // with neon gives 2 and is refused. checkRoute relies on this, since without neon or academy
    // it takes def.spots.back(), which needs at least one spot.
    int goals =
        (def.spots.empty() ? 0 : 1) + (def.neon.present ? 1 : 0) + (def.academy.present ? 1 : 0);
    if (goals != 1) throw Bad{w, "needs exactly one goal: spots, neon or academy"};
    if (l.contains("checkpoints")) {
        const json& cps = arrayAt(l, "checkpoints", w + ".checkpoints");
        for (size_t c = 0; c < cps.size(); ++c) {
            std::string wc = w + ".checkpoints[" + std::to_string(c) + "]";
            if (!cps[c].is_object()) throw Bad{wc, "expected an object"};
            knownKeys(cps[c], wc, {"pos", "yaw", "width"});
            CheckpointDef cd;
            cd.at = place(cps[c], wc);
            if (cps[c].contains("width")) cd.width = num(cps[c]["width"], wc + ".width");
            // checkRoute wants the route to pass within half the width less 1 m of the gate's
            // centre. At 3 m that leaves 0.5 m to either side; below 2 m the limit would turn
            // negative and no route could pass the gate.
            if (cd.width < 3) throw Bad{wc + ".width", "a gate must be at least 3 m wide"};
            def.checkpoints.push_back(cd);
        }
    }
    if (l.contains("props")) {
        static const std::set<std::string> kinds = {"box", "circle", "cone", "barrier", "car"};
        static const std::set<std::string> tags = {"Prop", "TrafficCar", "Hurdle", "HardHurdles"};
        static const std::set<std::string> voices = {"male", "female", "bus", "carPeople"};
        const json& props = arrayAt(l, "props", w + ".props");
        for (size_t p = 0; p < props.size(); ++p) {
            std::string wp = w + ".props[" + std::to_string(p) + "]";
            const json& pj = props[p];
            if (!pj.is_object()) throw Bad{wp, "expected an object"};
            knownKeys(pj, wp, {"kind", "tag", "pos", "yaw", "size", "color", "voice", "long"});
            PropDef pd;
            pd.at = place(pj, wp);
            if (pj.contains("kind")) pd.kind = text(pj["kind"], wp + ".kind");
            if (!kinds.count(pd.kind)) throw Bad{wp + ".kind", "unknown kind \"" + pd.kind + "\""};
            if (pj.contains("tag")) pd.tag = text(pj["tag"], wp + ".tag");
            // The default kind and tag go through the same tests as given ones. An empty voice is
            // the exception below: it means that the prop has none, so it is not looked up.
            if (!tags.count(pd.tag))
                throw Bad{wp + ".tag", "unknown tag \"" + pd.tag +
                                           "\" (Prop, TrafficCar, Hurdle or HardHurdles)"};
            if (pj.contains("size")) pd.size = size2(pj["size"], wp + ".size");
            if (pj.contains("color")) pd.color = color(pj["color"], wp + ".color");
            if (pj.contains("voice")) pd.voice = text(pj["voice"], wp + ".voice");
            if (!pd.voice.empty() && !voices.count(pd.voice))
                throw Bad{wp + ".voice", "unknown voice \"" + pd.voice + "\""};
            if (pj.contains("long")) {
                const json& lj = pj["long"];
                knownKeys(lj, wp + ".long", {"pos", "yaw"});
                pd.hasLongAt = true;
                pd.longAt = place(lj, wp + ".long");
                // place leaves a missing yaw at its default, which would turn the prop when it
                // moves to its long position. Taking over the normal yaw means that "long" with
                // only a pos shifts the prop without turning it.
                if (!lj.contains("yaw")) pd.longAt.yaw = pd.at.yaw;
            }
            def.props.push_back(pd);
        }
    }
    if (l.contains("lifts")) {
        const json& lifts = arrayAt(l, "lifts", w + ".lifts");
        for (size_t i = 0; i < lifts.size(); ++i) {
            std::string wl = w + ".lifts[" + std::to_string(i) + "]";
            if (!lifts[i].is_object()) throw Bad{wl, "expected an object"};
            knownKeys(lifts[i], wl, {"pos", "yaw", "size", "up"});
            LiftDef ld;
            ld.at = place(lifts[i], wl);
            if (lifts[i].contains("size")) ld.size = size2(lifts[i]["size"], wl + ".size");
            if (lifts[i].contains("up")) ld.up = flag(lifts[i]["up"], wl + ".up");
            def.lifts.push_back(ld);
        }
    }
    if (l.contains("platforms")) {
        const json& plats = arrayAt(l, "platforms", w + ".platforms");
        for (size_t i = 0; i < plats.size(); ++i) {
            std::string wq = w + ".platforms[" + std::to_string(i) + "]";
            if (!plats[i].is_object()) throw Bad{wq, "expected an object"};
            knownKeys(plats[i], wq, {"pos", "yaw", "radius", "turn", "seconds"});
            PlatformDef pd;
            pd.at = place(plats[i], wq);
            if (plats[i].contains("radius")) pd.radius = num(plats[i]["radius"], wq + ".radius");
            if (plats[i].contains("turn")) pd.turn = num(plats[i]["turn"], wq + ".turn");
            if (plats[i].contains("seconds"))
                pd.seconds = num(plats[i]["seconds"], wq + ".seconds");
            if (!(pd.radius >= 1.5f && pd.radius <= 12))
                throw Bad{wq + ".radius", "must lie in 1.5..12 m"};
            if (!(pd.seconds > 0 && pd.seconds <= 30))
                throw Bad{wq + ".seconds", "must lie in 0..30 s"};
            def.platforms.push_back(pd);
        }
    }
    if (l.contains("angleBoxes")) {
        const json& boxes = arrayAt(l, "angleBoxes", w + ".angleBoxes");
        for (size_t b = 0; b < boxes.size(); ++b) {
            std::string wb = w + ".angleBoxes[" + std::to_string(b) + "]";
            if (!boxes[b].is_object()) throw Bad{wb, "expected an object"};
            knownKeys(boxes[b], wb, {"pos", "yaw", "size", "angle"});
            AngleBoxDef ad;
            ad.at = place(boxes[b], wb);
            if (boxes[b].contains("size")) ad.size = size2(boxes[b]["size"], wb + ".size");
            if (boxes[b].contains("angle")) ad.angle = num(boxes[b]["angle"], wb + ".angle");
            def.angleBoxes.push_back(ad);
        }
    }
    if (!l.contains("route"))
        throw Bad{w, "missing route (the way a careful driver completes the level)"};
    def.route = routePoints(l["route"], w + ".route");
    // Optional. When it is there, forLongVehicle puts it in place of the normal route, so it has
    // to complete the level by itself, and check tests it as strictly as the main one.
    if (l.contains("routeLong")) def.routeLong = routePoints(l["routeLong"], w + ".routeLong");
    if (l.contains("carelessRoute")) {
        def.carelessRoute = routePoints(l["carelessRoute"], w + ".carelessRoute");
        // The two fields need each other, and this test and the one below cover both directions.
        // "breaks" names a sign type, which check then looks for among the level's signs.
        if (!l.contains("breaks"))
            throw Bad{w, "a careless route needs \"breaks\": the checker it breaks"};
    }
    if (l.contains("breaks")) {
        if (!l.contains("carelessRoute")) throw Bad{w + ".breaks", "only with a carelessRoute"};
        def.carelessBreaks = text(l["breaks"], w + ".breaks");
    }
    if (l.contains("surfaces")) {
        const json& list = arrayAt(l, "surfaces", w + ".surfaces");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string ws = w + ".surfaces[" + std::to_string(i) + "]";
            if (!list[i].is_object()) throw Bad{ws, "expected an object"};
            knownKeys(list[i], ws, {"kind", "pos", "yaw", "size", "color", "over", "points"});
            SurfaceDef sd;
            // With an outline the surface's place is left at its default, and a pos or yaw given
            // beside it is not read. Three points are the fewest that enclose an area.
            if (list[i].contains("points")) {
                // A convex outline on the ground: no pos, yaw or size of its own.
                const json& pts = list[i]["points"];
                if (!pts.is_array() || pts.size() < 3)
                    throw Bad{ws + ".points", "expected at least three points"};
                for (size_t k = 0; k < pts.size(); ++k)
                    sd.points.push_back(vec(pts[k], ws + ".points[" + std::to_string(k) + "]"));
            } else {
                sd.at = place(list[i], ws);
            }
            // The kind is stored without being compared with kSurfaceKinds, unlike a road's kind,
            // which rejects the file when it is unknown. dressing makes that comparison later and
            // only warns.
            if (list[i].contains("kind")) sd.kind = text(list[i]["kind"], ws + ".kind");
            // A kind the game cannot draw is kept (and reported with the level's look).
            if (list[i].contains("size")) sd.size = size2(list[i]["size"], ws + ".size");
            // Records whether the file named a colour, which the colour value alone could not tell
            // apart from the default.
            sd.ownColor = list[i].contains("color");
            if (sd.ownColor) sd.color = color(list[i]["color"], ws + ".color");
            // "over" set to true raises the order to 2; false gives the same result as leaving it
            // out.
            if (list[i].contains("over") && flag(list[i]["over"], ws + ".over")) sd.order = 2;
            def.surfaces.push_back(sd);
        }
    }
    if (l.contains("startPrompt")) startPrompt(l["startPrompt"], w + ".startPrompt", def.prompt);
    if (l.contains("tutorials")) tutorialBoxes(l, w + ".tutorials", def.tutorials);
    if (l.contains("controlsTutorial"))
        def.controlsTutorial = flag(l["controlsTutorial"], w + ".controlsTutorial");
    ruleParts(l, w, def);
    return def;
}

// Declared ahead because check stands before it and calls it. The default for toGoal belongs to
// this declaration and may not be repeated at the definition.
void checkRoute(const LevelDef& def, const std::vector<RoutePoint>& route, const std::string& wr,
                bool toGoal = true);
void keepsRules(const LevelDef& def, const std::string& wr);
// How a checker's volume may be crossed by a careful driver.
enum class Crossing { Never, Along, TailFirst, Any };
// What is not named here falls through to Along: stop and yield signs, the three speed signs and
// the indicator checkpoint. Any covers signs that the route may cross in either direction; for
// NoParkingSign and DonotBlock keepsRules looks instead at whether the car holds still there.
Crossing crossingOf(const std::string& type) {
    if (type == "DonotEnterSign" || type == "DonotPassSign" || type == "DoubleLine" ||
        type == "BikePathOnly")
        return Crossing::Never;
    if (type == "ReverseParkingChecker") return Crossing::TailFirst;
    if (type == "NoParkingSign" || type == "DonotBlock" || type == "Uturn") return Crossing::Any;
    return Crossing::Along;  // stop, yield, speed and indicator checks face the traffic they judge
}

// The route keeps to the level's surfaces (where it has any), every checker stands on the road it
// guards, and the route meets each checker the way the rule wants. `line` is the start point
// followed by the way points.
void roadsAndSigns(const LevelDef& def, const std::string& w, const std::vector<Vec3>& line) {
    // def.route must be the route that `line` was built from, because the gear of each leg is read
    // from it and not passed in. check sees to that for the long route by handing over
    // forLongVehicle(def), whose route is the long one.
    const std::string wr = w + ".route";
    // Bays, targets, lifts and turntables count as ground beside the roads, so a bay next to the
    // asphalt needs no road entry under it. The order of the loops does not affect the answer.
    auto onSurface = [&](Vec3 p) {
        for (const RoadDef& r : def.roads)
            if (insideBox({r.at.pos, r.at.yaw, r.size * 0.5f}, p)) return true;
        for (const SpotDef& s : def.spots)
            if (insideBox({s.at.pos, s.at.yaw, s.size * 0.5f}, p)) return true;
        for (const TargetDef* t : {&def.neon, &def.academy})
            if (t->present && insideBox({t->at.pos, t->at.yaw, t->size * 0.5f}, p)) return true;
        // A car lift and a turntable carry the car: they are ground it may stand on.
        for (const LiftDef& lf : def.lifts)
            if (insideBox({lf.at.pos, lf.at.yaw, lf.size * 0.5f}, p)) return true;
        for (const PlatformDef& pf : def.platforms)
            if (Vec3::distance(pf.at.pos, p) <= pf.radius) return true;
        return false;
    };
    std::vector<bool> crossed(def.signs.size(), false);
    // A reverse guard goes with its bay: once the route has parked there the bay is done and
    // hidden, so driving out through the guard is no longer judged.
    auto guardDone = [&](const SignDef& sd, size_t leg) {
        if (sd.spot < 0) return false;
        const SpotDef& bay = def.spots[sd.spot];
        // Looks at the points reached before this leg ends, so the leg into the bay is still
        // judged and the one out of it is not. If line[3] is the bay's middle, leg 3 tests line[1]
        // and line[2] and is judged; leg 4 also finds line[3] and is let through. A sign without a
        // spot is never done.
        for (size_t j = 1; j < leg; ++j)
            if (insideBox({bay.at.pos, bay.at.yaw, {kBayMiddle, kBayMiddle}}, line[j])) return true;
        return false;
    };
    for (size_t i = 1; i < line.size(); ++i) {
        const std::string wp = wr + "[" + std::to_string(i - 1) + "]";
        const bool tailFirst = def.route[i - 1].reverse;
        Vec3 d = line[i] - line[i - 1];
        // Heading in degrees with 0 along +z and 90 along +x, the same sense as yaw, so the two
        // can be subtracted: a leg from (0, 0) to (5, 0) gives atan2(5, 0), which is 90. It is the
        // way the car moves, not the way it faces.
        const float travel = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
        float len = Vec3::distance(line[i - 1], line[i]);
        // Samples the leg about every 0.25 m with both ends included. The division is cut to a
        // whole number, so the steps can be a little longer: 1.1 m gives 4 steps of 0.275 m. max
        // keeps at least one step, which also avoids a division by zero in the lerp below.
        int steps = std::max(1, static_cast<int>(len / 0.25f));
        for (int k = 0; k <= steps; ++k) {
            Vec3 q = Vec3::lerp(line[i - 1], line[i], static_cast<float>(k) / steps);
            if (!def.roads.empty() && !onSurface(q))
                throw Bad{wp, "leaves the road near (" + std::to_string(static_cast<int>(q.x)) +
                                  ", " + std::to_string(static_cast<int>(q.z)) + ")"};
            for (size_t s = 0; s < def.signs.size(); ++s) {
                const SignDef& sd = def.signs[s];
                // Tests the centre line without the width of the car. keepsRules walks the route
                // again and asks for 1 m of room beside the signs that forbid entry.
                if (!insideBox({sd.at.pos, sd.at.yaw, sd.size * 0.5f}, q)) continue;
                if (guardDone(sd, i)) continue;
                crossed[s] = true;
                const std::string what =
                    "signs[" + std::to_string(s) + "] (\"" + sd.name + "\", " + sd.type + ")";
                switch (crossingOf(sd.type)) {
                    case Crossing::Never:
                        throw Bad{wp, "drives into " + what + ": its rule forbids entering"};
                    case Crossing::TailFirst:
                        if (!tailFirst)
                            throw Bad{wp, "crosses " + what +
                                              " the wrong way: the bay it guards is entered in "
                                              "reverse"};
                        break;
                    case Crossing::Along:
                        // remainder brings the difference into -180 to 180, so headings on both
                        // sides of the wrap compare correctly: travel 170 against yaw -170 differs
                        // by 340, which becomes -20 and passes. Crossing at up to 90 degrees is
                        // accepted; beyond that the car comes against the sign's direction.
                        if (std::fabs(std::remainder(travel - sd.at.yaw, 360.0f)) > 90.0f)
                            throw Bad{wp, "crosses " + what +
                                              " the wrong way: against the traffic it faces"};
                        break;
                    case Crossing::Any:
                        break;
                }
            }
        }
    }
    // With roads a sign is judged by where its centre stands, and it does not matter whether the
    // route ever meets it. Without roads there is no surface to compare with, so the route takes
    // that part: a sign to be crossed along its direction or tail first must have been crossed at
    // least once.
    for (size_t s = 0; s < def.signs.size(); ++s) {
        const SignDef& sd = def.signs[s];
        const std::string ws = w + ".signs[" + std::to_string(s) + "] (\"" + sd.name + "\")";
        if (!def.roads.empty() && !onSurface(sd.at.pos))
            throw Bad{ws, "stands off the road it guards"};
        const Crossing c = crossingOf(sd.type);
        if (def.roads.empty() && !crossed[s] && (c == Crossing::Along || c == Crossing::TailFirst))
            throw Bad{ws, "is off the road it guards: the route never crosses its volume"};
    }
}

// The level as a long vehicle meets it: its long route, if it has one, is the route, and the props
// that make room for it stand where they do so.
LevelDef forLongVehicle(const LevelDef& level) {
    // Works on a copy, so the level keeps its normal layout. Route and props are switched
    // independently: a level without a long route keeps its normal one, and its props still move
    // to their long places. routeLong itself stays filled in the copy.
    LevelDef out = level;
    if (!out.routeLong.empty()) out.route = out.routeLong;
    for (PropDef& pd : out.props)
        if (pd.hasLongAt) pd.at = pd.longAt;
    return out;
}

// Everything has to be on the ground, and the route has to be drivable.
void check(const LevelDef& def, const std::string& w) {
    // The start is tested as a square of 2 by 2 m about its point, turned by the start's yaw.
    onGround({def.start.pos, def.start.yaw, {1, 1}}, w + ".start");
    for (size_t s = 0; s < def.spots.size(); ++s)
        onGround({def.spots[s].at.pos, def.spots[s].at.yaw, def.spots[s].size * 0.5f},
                 w + ".spots[" + std::to_string(s) + "]");
    if (def.neon.present)
        onGround({def.neon.at.pos, def.neon.at.yaw, def.neon.size * 0.5f}, w + ".neon");
    if (def.academy.present)
        onGround({def.academy.at.pos, def.academy.at.yaw, def.academy.size * 0.5f}, w + ".academy");
    // A gate is tested over its full width but with only 1 m of depth, 0.5 m to either side of its
    // line.
    for (size_t c = 0; c < def.checkpoints.size(); ++c)
        onGround({def.checkpoints[c].at.pos,
                  def.checkpoints[c].at.yaw,
                  {def.checkpoints[c].width * 0.5f, 0.5f}},
                 w + ".checkpoints[" + std::to_string(c) + "]");
    for (size_t p = 0; p < def.props.size(); ++p)
        onGround({def.props[p].at.pos, def.props[p].at.yaw, def.props[p].size * 0.5f},
                 w + ".props[" + std::to_string(p) + "]");
    for (size_t s = 0; s < def.signs.size(); ++s)
        onGround({def.signs[s].at.pos, def.signs[s].at.yaw, def.signs[s].size * 0.5f},
                 w + ".signs[" + std::to_string(s) + "]");
    for (size_t r = 0; r < def.roads.size(); ++r)
        onGround({def.roads[r].at.pos, def.roads[r].at.yaw, def.roads[r].size * 0.5f},
                 w + ".roads[" + std::to_string(r) + "]");
    for (const TrafficDef& t : def.traffic)
        for (size_t p = 0; p < t.path.size(); ++p)
            onGround({t.path[p], 0, {0.5f, 0.5f}},
                     w + ".traffic (\"" + t.name + "\").path[" + std::to_string(p) + "]");

    // Checked against the props where they normally stand, and before the long and careless
    // routes. The first Bad ends the whole check, so this order also decides which fault an author
    // sees first.
    checkRoute(def, def.route, w + ".route");
    for (size_t p = 0; p < def.props.size(); ++p)
        if (def.props[p].hasLongAt)
            onGround({def.props[p].longAt.pos, def.props[p].longAt.yaw, def.props[p].size * 0.5f},
                     w + ".props[" + std::to_string(p) + "].long");
    // The long route is driven among the props as they stand for a long vehicle.
    if (!def.routeLong.empty()) checkRoute(forLongVehicle(def), def.routeLong, w + ".routeLong");
    if (!def.carelessRoute.empty()) {
        // It need not finish: it is driven until the rule has been broken.
        checkRoute(def, def.carelessRoute, w + ".carelessRoute", false);
        bool there = false;
        // Compares the type of a sign, not its name, so "StopSign" is satisfied by any stop sign
        // in the level.
        for (const SignDef& sd : def.signs) there = there || sd.type == def.carelessBreaks;
        if (!there)
            throw Bad{w + ".breaks", "the level has no \"" + def.carelessBreaks + "\" to break"};
    }
    for (const auto* r : {&def.route, &def.carelessRoute, &def.routeLong})
        for (size_t i = 0; i < r->size(); ++i) {
            // The address of the list tells which of the three routes is being walked, and from
            // that the label for the message is chosen. An empty route adds no rounds to the loop.
            const RoutePoint& rp = (*r)[i];
            std::string wp = w +
                             (r == &def.route       ? ".route["
                              : r == &def.routeLong ? ".routeLong["
                                                    : ".carelessRoute[") +
                             std::to_string(i) + "]";
            if (!rp.waitGreen.empty() &&
                std::none_of(def.lights.begin(), def.lights.end(),
                             [&](const LightDef& ld) { return ld.name == rp.waitGreen; }))
                throw Bad{wp + ".waitGreen", "unknown light \"" + rp.waitGreen + "\""};
            if (!rp.waitClear.empty() &&
                std::none_of(def.crossings.begin(), def.crossings.end(),
                             [&](const CrossingDef& cd) { return cd.name == rp.waitClear; }))
                throw Bad{wp + ".waitClear", "unknown crossing \"" + rp.waitClear + "\""};
        }
}

// The route has to be drivable: on the ground, clear of obstacles, through the gates in order and
// into every bay the way the bay asks.
void checkRoute(const LevelDef& def, const std::vector<RoutePoint>& route, const std::string& wr,
                bool toGoal) {
    // Goes from the general to the particular: ground and leg lengths, room beside the props, then
    // for a route that must finish also roads and signs, gates and the goal. `line` has one entry
    // more than `route`: line[0] is the start and line[i] is route[i - 1], so a fault on leg i is
    // reported at way point i - 1.
    if (route.size() < 2) throw Bad{wr, "needs at least two way points"};
    std::vector<Vec3> line;
    line.push_back(def.start.pos);
    for (size_t r = 0; r < route.size(); ++r) {
        std::string wp = wr + "[" + std::to_string(r) + "]";
        onGround({route[r].pos, 0, {0.5f, 0.5f}}, wp);
        if (Vec3::distance(route[r].pos, line.back()) < kMinLegLength)
            throw Bad{wp, "is too close to the point before it (a leg must be at least 0.5 m)"};
        line.push_back(route[r].pos);
    }
    // Clear of every obstacle, leg by leg (line[0] is the start point).
    for (size_t p = 0; p < def.props.size(); ++p) {
        const PropDef& pd = def.props[p];
        // Every prop counts, whatever its kind or tag, and a circle is measured as its box.
        // distanceToBox is 0 inside, so driving through a prop is caught like passing too near. A
        // prop 1 m wide and centred 1.5 m beside the line leaves 1.0 m and is refused; at 1.7 m it
        // leaves 1.2 m and passes.
        Box b{pd.at.pos, pd.at.yaw, pd.size * 0.5f};
        for (size_t i = 1; i < line.size(); ++i) {
            float len = Vec3::distance(line[i - 1], line[i]);
            int steps = std::max(1, static_cast<int>(len / 0.25f));
            for (int k = 0; k <= steps; ++k) {
                Vec3 q = Vec3::lerp(line[i - 1], line[i], static_cast<float>(k) / steps);
                if (distanceToBox(b, q) < kRouteClearance)
                    throw Bad{wr + "[" + std::to_string(i - 1) + "]",
                              "passes too close to props[" + std::to_string(p) + "] (" + pd.tag +
                                  "): keep " + std::to_string(kRouteClearance).substr(0, 3) +
                                  " m clear"};
            }
        }
    }
    // The main route alone is held to the road and the signs' ways; a careless one is not.
    if (!toGoal) return;
    roadsAndSigns(def, wr.substr(0, wr.size() - std::string(".route").size()), line);
    // Gates in order, then the goal.
    size_t leg = 1;
    for (size_t c = 0; c < def.checkpoints.size(); ++c) {
        const CheckpointDef& cd = def.checkpoints[c];
        bool passed = false;
        // Takes the first leg, from the current one on, that comes close enough to the gate's
        // centre. For a gate 4 m wide the limit is 4 * 0.5 - 1, so the line has to pass within 1 m
        // of the centre.
        for (; leg < line.size() && !passed; ++leg)
            passed =
                distanceToSegment(cd.at.pos, line[leg - 1], line[leg]) <= cd.width * 0.5f - 1.0f;
        if (!passed)
            throw Bad{wr, "never passes checkpoints[" + std::to_string(c) +
                              "] (after the ones before it)"};
        // The loop has already stepped past the leg that went through the gate. Stepping back lets
        // the next gate be found on the same leg: when leg 2 passes the first gate, `leg` is 3
        // here, and the search for the second gate starts again at 2.
        --leg;
    }
    // A vehicle can only end fully inside a bay if the route brings it to the bay's middle, and
    // straight only if the last leg into it runs along the bay's axis, in the bay's gear.
    auto reaches = [&](const PlaceDef& at, bool tailFirst, const BayDef& bay,
                       const std::string& what, size_t& from) {
        // `from` is both where the search begins and where it leaves its result, so the spots have
        // to be reached in the order they are listed. The first way point within 0.2 m of the
        // centre along both axes of the bay settles the matter: a wrong gear or angle there
        // throws, and no later visit is looked for.
        const Box middle{at.pos, at.yaw, {kBayMiddle, kBayMiddle}};
        for (size_t i = std::max<size_t>(from, 1); i < line.size(); ++i) {
            if (!insideBox(middle, line[i])) continue;
            const RoutePoint& rp = route[i - 1];
            if (rp.reverse != tailFirst)
                throw Bad{wr + "[" + std::to_string(i - 1) + "]",
                          "enters " + what +
                              (tailFirst ? " forwards: it is a reverse bay"
                                         : " in reverse: it is a forward bay")};
            // Compares the direction of movement with the bay's yaw in both gears, so the yaw of a
            // reverse bay also points into the bay and the car ends up facing the other way.
            Vec3 d = line[i] - line[i - 1];
            float travel = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
            float off = std::fabs(std::remainder(travel - at.yaw, 360.0f));
            // Half of the allowed angle leaves the rest for how a driver really follows the line.
            // With maxAngle 10 a last leg 4 degrees off passes and one 6 degrees off is refused.
            if (off > bay.maxAngle * 0.5f)
                throw Bad{wr + "[" + std::to_string(i - 1) + "]",
                          "comes into " + what + " " + std::to_string(static_cast<int>(off)) +
                              " degrees off its axis (at most half of its " +
                              std::to_string(static_cast<int>(bay.maxAngle)) + ")"};
            from = i;
            return;
        }
        throw Bad{wr, "never reaches the middle of " + what};
    };
    // Starts at the leg that passed the last gate, so standing in a bay before the gates are done
    // does not count. Without gates `leg` is still 1 and the whole route is searched.
    size_t at = leg;
    for (size_t s = 0; s < def.spots.size(); ++s)
        reaches(def.spots[s].at, def.spots[s].reverse, def.spots[s].bay,
                "spots[" + std::to_string(s) + "]", at);
    // Null means that the goal is the spots; the last one listed is then where the route must end.
    // A neon or academy goal is entered forwards, hence the fixed false in the call below.
    const TargetDef* t = def.neon.present      ? &def.neon
                         : def.academy.present ? &def.academy
                                               : nullptr;
    if (t) reaches(t->at, false, t->bay, def.neon.present ? "neon" : "academy", at);
    // Driving on past the goal would leave the car standing outside it when the route is done.
    const PlaceDef& last = t ? t->at : def.spots.back().at;
    if (!insideBox({last.pos, last.yaw, {kBayMiddle, kBayMiddle}}, line.back()))
        throw Bad{wr + "[" + std::to_string(route.size() - 1) + "]",
                  "ends outside its goal (" +
                      std::string(t ? (def.neon.present ? "neon" : "academy")
                                    : ("spots[" + std::to_string(def.spots.size() - 1) + "]")) +
                      "): the last way point must be the goal's middle"};
}

// The four corners of a box on the ground.
std::array<Vec3, 4> corners(const Box& b) {
    // Bit 0 of i picks left or right and bit 1 back or front, so the order is back left, back
    // right, front left, front right. That is not the order around the outline; boxesOverlap only
    // takes the lowest and highest projection and does not mind.
    float r = b.yaw * 3.14159265f / 180.0f;
    Vec3 fwd{std::sin(r), 0, std::cos(r)}, right{std::cos(r), 0, -std::sin(r)};
    std::array<Vec3, 4> c;
    for (int i = 0; i < 4; ++i) {
        float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f;
        c[i] = b.centre + right * (b.half.x * sx) + fwd * (b.half.y * sy);
    }
    return c;
}

// Two boxes on the ground overlap unless one of their four edge directions separates them.
bool boxesOverlap(const Box& a, const Box& b) {
    // Projects both boxes on the side and forward directions of each. Opposite edges are parallel,
    // so these four directions are all there are to try. One gap between the projections proves
    // that the boxes are apart; with no gap in any of the four they overlap.
    auto ca = corners(a), cb = corners(b);
    for (const Box* axisBox : {&a, &b}) {
        float r = axisBox->yaw * 3.14159265f / 180.0f;
        const Vec2 axes[2] = {{std::cos(r), -std::sin(r)}, {std::sin(r), std::cos(r)}};
        for (Vec2 ax : axes) {
            auto span = [&](const std::array<Vec3, 4>& c) {
                float lo = 1e9f, hi = -1e9f;
                for (const Vec3& p : c) {
                    float d = p.x * ax.x + p.z * ax.y;
                    lo = std::min(lo, d), hi = std::max(hi, d);
                }
                return std::pair{lo, hi};
            };
            auto [alo, ahi] = span(ca);
            auto [blo, bhi] = span(cb);
            // Boxes that only touch count as apart: spans 0 to 2 and 2 to 4 do not overlap.
            if (ahi <= blo || bhi <= alo) return false;
        }
    }
    return true;
}

// Grows one bay for the vehicle and carries the route's stop and any prop in the way with it.
void fitBay(PlaceDef& at, Vec2& size, Vec2 footprint, LevelDef& out) {
    // `at` and `size` refer to a bay inside `out`, so changing them changes the level that
    // fitBaysToVehicle returns. A bay the vehicle already fits is left as it is, without margins
    // being added, and its route and props stay where they are.
    if (footprint.y <= size.y && footprint.x <= size.x) return;
    // The margins come on top of the vehicle's size, and max keeps a side that is already larger
    // than that. Both sides are worked out whichever one was too small, so a vehicle that is only
    // too wide can also lengthen a bay whose spare length is below the margin.
    const float length = std::max(size.y, footprint.y + kBayLengthMargin);
    const float width = std::max(size.x, footprint.x + kBayWidthMargin);
    // The entry line stays where the painted lines start; the far end moves inward.
    const float grow = length - size.y;
    const float r = at.yaw * 3.14159265f / 180.0f;
    // The centre moves by half the growth, which holds the entry edge still. If a 5 m bay becomes
    // 6.4 m, grow is 1.4 and the centre moves 0.7 m in: the entry lay 2.5 m before the old centre
    // and lies 3.2 m before the new one, the same place.
    const Vec3 inward{std::sin(r) * grow * 0.5f, 0, std::cos(r) * grow * 0.5f};
    // Taken before the bay moves, because the way points still lie at the old centre. A point
    // found there moves by the same step as the centre, so a route that stopped in the middle of
    // the painted bay stops in the middle of the grown one.
    const Box oldMiddle{at.pos, at.yaw, {kBayMiddle, kBayMiddle}};
    for (auto* route : {&out.route, &out.carelessRoute})
        for (RoutePoint& rp : *route)
            if (insideBox(oldMiddle, rp.pos)) rp.pos = rp.pos + inward;
    // Keeps the painted outline, which the props are measured against below, so it must be built
    // before `at` and `size` change in the next lines.
    const Box oldBay{at.pos, at.yaw, size * 0.5f};
    at.pos = at.pos + inward;
    size = {width, length};
    const Box grown{at.pos, at.yaw, size * 0.5f};
    // A prop beside the bay steps aside by the widening, one beyond its far end back by the
    // lengthening; one that stood in the painted bay already was meant to be there.
    const Vec3 along = inward * 2.0f;
    const Vec3 right{std::cos(r), 0, -std::sin(r)};
    for (PropDef& pd : out.props) {
        Box b{pd.at.pos, pd.at.yaw, pd.size * 0.5f};
        if (!boxesOverlap(grown, b) || boxesOverlap(oldBay, b)) continue;
        // Measured in the old bay's own axes. A prop beyond its side moves outward on its own side
        // by half the widening: from 2.5 m to 3.1 m that is 0.3 m. Any other prop moves along the
        // bay by the full growth in length, which is how far the end has travelled.
        Vec2 off = local(oldBay, pd.at.pos);
        if (std::fabs(off.x) > oldBay.half.x)
            pd.at.pos =
                pd.at.pos + right * ((off.x > 0 ? 1.0f : -1.0f) * (width * 0.5f - oldBay.half.x));
        else
            pd.at.pos = pd.at.pos + along;
    }
}

// The recorded route must win the level by the rules, so a level whose data asks the impossible
// is caught here rather than by a player. Points along the legs are walked in steps; a car is
// about 2 m wide and 4.5 m long, so markers keep that much room.
void keepsRules(const LevelDef& def, const std::string& wr) {
    // Each sign is judged by itself, by walking the whole route again with the indicator off at
    // the start. The function throws at the first broken rule and parseLevelText turns that into a
    // warning, so of two faults in one route the second shows only after the first is gone.
    constexpr float kHalfWidth = 1.0f, kHalfLength = 2.3f;
    const auto& route = def.route;
    std::vector<Vec3> line{def.start.pos};
    for (const RoutePoint& rp : route) line.push_back(rp.pos);
    auto boxOf = [](const SignDef& s) { return Box{s.at.pos, s.at.yaw, s.size * 0.5f}; };
    auto where = [&](size_t leg) { return wr + "[" + std::to_string(leg) + "]"; };
    for (const SignDef& s : def.signs) {
        int indicator = 0;
        const Box b = boxOf(s);
        const std::string what = s.type + " \"" + s.name + "\"";
        // A stop is also kept by a point inside reached at walking pace: the checker asks for 10
        // or less.
        bool held = false, inside = false, entered = false, crawls = false;
        int indicatorAtEntry = -1;
        for (size_t i = 1; i < line.size(); ++i) {
            const RoutePoint& rp = route[i - 1];
            const float len = Vec3::distance(line[i - 1], line[i]);
            const int steps = std::max(1, static_cast<int>(len / 0.25f));
            bool legIn = false;
            for (int k = 0; k <= steps; ++k) {
                Vec3 q = Vec3::lerp(line[i - 1], line[i], static_cast<float>(k) / steps);
                const bool in = insideBox(b, q);
                legIn = legIn || in;
                // Notes the indicator at the moment the route first comes into the volume.
                // `entered` is never cleared, so a later pass through the same sign does not
                // overwrite the value here.
                if (in && !inside && !entered) {
                    entered = true;
                    indicatorAtEntry = indicator;
                }
                inside = in;
                const bool marker = s.type == "DonotEnterSign" || s.type == "DonotPassSign" ||
                                    s.type == "DoubleLine" || s.type == "BikePathOnly";
                // The distance is taken from the centre line and compared with half the car's
                // width, so a line that stays outside the marking but less than 1 m away is
                // refused too. roadsAndSigns asks only that the line itself stays out.
                if (marker && distanceToBox(b, q) < kHalfWidth)
                    throw Bad{where(i - 1), "drives over " + what + ": keep 1 m clear"};
            }
            if (legIn) {
                const float v = rp.speedKmh;
                // The starting value is out of reach, so signs without a speed rule pass. A
                // SpeedLimitSign of 30 allows 30 / 1.3, about 23.08: a leg at 23 km/h passes and
                // one at 24 does not. A CurveAdvisorySpeed of 30 allows 15, and a SchoolSpeedLimit
                // its own figure. A limit of 0 or less takes the number after the colon. One
                // sample inside the volume puts the whole leg under the limit.
                float top = 1e9f;
                if (s.type == "SpeedLimitSign") top = (s.limit > 0 ? s.limit : 80) / 1.3f;
                if (s.type == "SchoolSpeedLimit") top = s.limit > 0 ? s.limit : 20;
                if (s.type == "CurveAdvisorySpeed") top = (s.limit > 0 ? s.limit : 40) / 2;
                if (v > top)
                    throw Bad{where(i - 1), "drives " + std::to_string(static_cast<int>(v)) +
                                                " km/h through " + what + " (at most " +
                                                std::to_string(static_cast<int>(top)) + ")"};
            }
            // The point ending this leg: held on inside the sign's volume?
            const bool holds = rp.stopSeconds > 0 || !rp.waitGreen.empty() || !rp.waitClear.empty();
            // A stop, a wait for green and a wait for a clear crossing all count as holding. Only
            // the way point is tested, not the leg, because the point is where the car stands.
            if (holds && insideBox(b, line[i], 0)) held = true;
            // Kept apart from `held` because only a StopSign accepts it further down; a YieldSign
            // needs a point that really holds.
            if (rp.speedKmh <= 9.0f && insideBox(b, line[i], 0)) crawls = true;
            // The volume is grown by about half the length of a car, so holding with the centre up
            // to 2.3 m outside still counts as standing in it with nose or tail.
            if ((s.type == "NoParkingSign" || s.type == "DonotBlock") && holds &&
                insideBox(b, line[i], kHalfLength))
                throw Bad{where(i - 1), "holds still in " + what};
            // Applied after the leg has been walked, so an indicator set at a way point takes
            // effect from that point on. To be seen on entering a checkpoint it has to be set at a
            // point before the volume, or at one inside it.
            if (rp.indicator >= 0) {
                indicator = rp.indicator;
                // Signalling while inside still counts: the checkpoint watches all the way.
                if (insideBox(b, line[i]) && entered) indicatorAtEntry = indicator;
            }
        }
        // A sign the route never enters asks nothing more of it. The tests that need no entry,
        // room beside the forbidden markings and holding still nearby, have already run above.
        if (!entered) continue;
        if (s.type == "StopSign" && crawls) held = true;
        if ((s.type == "StopSign" || s.type == "YieldSign") && !held)
            throw Bad{wr, "passes " + what + " without a \"stop\" point inside it"};
        // Left is 2 and right is 1, as routePoints stores them. An indicator that was never
        // switched on is still 0 and fails for both turns.
        if (s.type == "IndicatorChecker" && indicatorAtEntry != (s.leftTurn ? 2 : 1))
            throw Bad{wr, std::string("enters ") + what + " without the " +
                              (s.leftTurn ? "left" : "right") + " indicator on"};
    }
}
// ---- the level's look: a bad entry costs only itself

// Plain shapes in their own colour, then grounds drawn with their grain.
const std::set<std::string> kSurfaceKinds = {"box",      "circle", "line",   "asphalt", "road",
                                             "pavement", "grass",  "gravel", "concrete"};
// Compared by dressing. A kind that is not in the set brings a warning, and the marking is kept.
const std::set<std::string> kMarkingKinds = {"line",  "dashed", "double", "stop", "zebra",  "arrow",
                                             "hatch", "bay",    "text",   "kerb", "giveway"};

// size is width and length in metres, used by dressing for a decoration whose entry gives no size
// of its own. Being listed here is also what makes a kind known, since decorationSize searches
// this table for both purposes.
struct DecorationKind {
    const char* name;
    Vec2 size;
};
constexpr DecorationKind kDecorations[] = {
    {"tree", {5, 5}},          {"pine", {3.5f, 3.5f}},    {"bush", {1.6f, 1.6f}},
    {"hedge", {1.2f, 6}},      {"lamp", {0.5f, 0.5f}},    {"building", {12, 10}},
    {"bench", {0.7f, 1.8f}},   {"bin", {0.6f, 0.6f}},     {"planter", {1.4f, 1.4f}},
    {"cone", {0.5f, 0.5f}},    {"barrier", {0.5f, 2.5f}}, {"flowerbed", {2.5f, 2.5f}},
    {"hydrant", {0.4f, 0.4f}}, {"shelter", {1.6f, 4}},    {"fence", {0.15f, 10}},
    {"container", {2.4f, 6}},  {"pallets", {1.2f, 1.0f}}, {"crates", {1.4f, 1.4f}},
};

// `size` arrives holding the preset for the kind and is changed only where the file says so. With
// from and to given, pos, yaw and size are not read: the ends decide place, direction and length,
// and only "width" can change the preset width.
void placeOrLine(const json& j, const std::string& w, PlaceDef& at, Vec2& size) {
    // A line may be given by its two ends; its width stays the marking's own.
    if (j.contains("from") || j.contains("to")) {
        if (!j.contains("from") || !j.contains("to")) throw Bad{w, "needs both from and to"};
        Vec3 a = vec(j["from"], w + ".from"), b = vec(j["to"], w + ".to");
        // From [0, 0] to [6, 8] the centre is (3, 0, 4), the yaw atan2(6, 8), about 36.9 degrees,
        // and the length 10. Two equal ends give a length of 0 and are refused below.
        Vec3 d = b - a;
        at.pos = a + d * 0.5f;
        at.yaw = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
        size.y = std::sqrt(d.x * d.x + d.z * d.z);
        if (j.contains("width")) size.x = num(j["width"], w + ".width");
        if (size.x <= 0 || size.y <= 0) throw Bad{w, "a line needs a length and a width"};
        return;
    }
    at = place(j, w);
    if (j.contains("size")) size = size2(j["size"], w + ".size");
}

// Reads the entries that only affect how the level looks, after check has accepted it, and
// collects messages instead of failing. It also reports unknown surface kinds, which level stored
// without a test.
void dressing(const json& l, const std::string& w, LevelDef& def,
              std::vector<std::string>& warnings) {
    // Runs `read` on every entry of one list and catches a Bad per entry, so the others are still
    // read. Both readers add their result to def as the last step, so an entry that throws halfway
    // leaves nothing behind.
    auto each = [&](const char* key, auto&& read) {
        if (!l.contains(key)) return;
        if (!l[key].is_array()) {
            warnings.push_back(w + "." + key + ": expected an array; left out");
            return;
        }
        const json& list = l[key];
        for (size_t i = 0; i < list.size(); ++i) {
            std::string we = w + "." + key + "[" + std::to_string(i) + "]";
            try {
                if (!list[i].is_object()) throw Bad{we, "expected an object"};
                read(list[i], we);
            } catch (const Bad& b) {
                warnings.push_back(b.where + ": " + b.what + "; left out");
            }
        }
    };
    // An unknown kind is a warning and not a Bad, so the entry stays in the level; only a missing
    // kind or one that is not a text drops it. A null `known` means decorations, which are looked
    // up in the table through decorationSize.
    auto kindOf = [&](const json& j, const std::string& we, const std::set<std::string>* known) {
        if (!j.contains("kind")) throw Bad{we, "missing kind"};
        std::string k = text(j["kind"], we + ".kind");
        bool ok = known ? known->count(k) > 0 : decorationSize(k, nullptr);
        if (!ok)
            warnings.push_back(we + ".kind: unknown kind \"" + k + "\"; drawn as a placeholder");
        return k;
    };
    for (size_t i = 0; i < def.surfaces.size(); ++i)
        if (!kSurfaceKinds.count(def.surfaces[i].kind))
            warnings.push_back(w + ".surfaces[" + std::to_string(i) + "].kind: unknown kind \"" +
                               def.surfaces[i].kind + "\"; drawn as a placeholder");
    each("markings", [&](const json& j, const std::string& we) {
        knownKeys(j, we,
                  {"kind", "pos", "yaw", "size", "from", "to", "width", "color", "label", "count"});
        MarkingDef d;
        d.kind = kindOf(j, we, &kMarkingKinds);
        // These presets must be set before placeOrLine, which replaces only what the entry gives.
        // An arrow with just a pos stays 1.2 by 4 m, while a stop line drawn between two ends
        // takes its length from them and keeps the 0.4 m width.
        if (d.kind == "zebra" || d.kind == "hatch") d.size = {3, 6};
        if (d.kind == "arrow") d.size = {1.2f, 4};
        if (d.kind == "stop") d.size.x = 0.4f;
        if (d.kind == "bay") d.size = {2.5f, 5};
        if (d.kind == "text") d.size = {2.5f, 1.2f};
        if (d.kind == "giveway") d.size = {3, 0.6f};
        placeOrLine(j, we, d.at, d.size);
        if (j.contains("color")) d.color = color(j["color"], we + ".color");
        if (j.contains("label")) d.label = text(j["label"], we + ".label");
        if (j.contains("count")) {
            if (!j["count"].is_number_integer() || j["count"].get<int>() < 1 ||
                j["count"].get<int>() > 200)
                throw Bad{we + ".count", "expected a whole number from 1 to 200"};
            d.count = j["count"].get<int>();
        }
        def.markings.push_back(std::move(d));
    });
    each("decorations", [&](const json& j, const std::string& we) {
        knownKeys(j, we, {"kind", "pos", "yaw", "size", "color", "from", "to", "every"});
        DecorationDef d;
        d.kind = kindOf(j, we, nullptr);
        // Any one of the three keys makes the entry a row and then all three are needed. A row
        // starts at "from", which is stored as the place, and does not read a pos; its yaw is
        // optional. The lower limit on "every" rules out zero and negative spacing and bounds how
        // many items a row can hold.
        if (j.contains("from") || j.contains("to") || j.contains("every")) {
            if (!j.contains("from") || !j.contains("to") || !j.contains("every"))
                throw Bad{we, "a row needs from, to and every"};
            d.at.pos = vec(j["from"], we + ".from");
            d.to = vec(j["to"], we + ".to");
            d.every = num(j["every"], we + ".every");
            if (d.every < 0.5f) throw Bad{we + ".every", "must be at least 0.5 m"};
            if (j.contains("yaw")) d.at.yaw = num(j["yaw"], we + ".yaw");
        } else {
            d.at = place(j, we);
        }
        if (j.contains("size")) d.size = size2(j["size"], we + ".size");
        if (j.contains("color")) d.color = color(j["color"], we + ".color");
        // size2 lets no width of 0 or less through, so such a value here means that the entry gave
        // no size. The table then supplies it; a kind the table does not know gets 1 by 1 m, so
        // that its placeholder has an extent.
        if (d.size.x <= 0 && !decorationSize(d.kind, &d.size)) d.size = {1, 1};
        def.decorations.push_back(std::move(d));
    });
}
}  // namespace

// With a null `size` it only answers whether the kind is known, which is how dressing tests names.
// When the kind is unknown, `size` is left untouched.
bool decorationSize(const std::string& kind, Vec2* size) {
    for (const DecorationKind& k : kDecorations)
        if (kind == k.name) {
            if (size) *size = k.size;
            return true;
        }
    return false;
}

// All or nothing for the levels: the first hard fault clears out.levels and returns false, even
// when earlier levels were good. `out` is reset at the start but keeps its path, and warnings
// gathered before the fault stay in it. `error` may be null and is written only on failure.
bool parseLevelText(const std::string& textIn, const std::string& path, LevelFile& out,
                    std::string* error) {
    out = {};
    out.path = path;
    json doc;
    std::string why;
    if (!json_reader::parse(textIn, &doc, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    try {
        if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
            throw Bad{"levels", "expected an array of levels"};
        // Starts from BayDef's defaults. The file's own "bay" may change one value or both, and
        // the result is what each level's spots and targets start from.
        BayDef bay;
        if (doc.contains("bay")) {
            if (!doc["bay"].is_object()) throw Bad{"bay", "expected an object"};
            knownKeys(doc["bay"], "bay", {"tolerance", "maxAngle"});
            bay = bayRule(doc["bay"], "bay", bay);
        }
        const json& levels = doc["levels"];
        for (size_t i = 0; i < levels.size(); ++i) {
            std::string w = "levels[" + std::to_string(i) + "]";
            // level has not looked at this entry yet, so its type and that of the name are tested
            // before the name goes into the path. A wrong type is passed over here and reported by
            // level.
            if (levels[i].is_object() && levels[i].contains("name") &&
                levels[i]["name"].is_string())
                w += " (\"" + levels[i]["name"].get<std::string>() + "\")";
            LevelDef def = level(levels[i], w, bay);
            // Must pass before keepsRules and dressing run, as both take the geometry and the
            // routes for sound. A failure here ends the whole file.
            check(def, w);
            // A route that would break a rule still drives; the level's author is told.
            for (bool longOne : {false, true}) {
                if (longOne && def.routeLong.empty()) continue;
                try {
                    // The long route is judged in the layout a long vehicle meets, and keepsRules
                    // reads def.route, so the copy with the routes switched is what makes it look
                    // at the right one. Each pass has its own try, so a fault in the normal route
                    // does not hide one in the long route.
                    if (longOne)
                        keepsRules(forLongVehicle(def), w + ".routeLong");
                    else
                        keepsRules(def, w + ".route");
                } catch (const Bad& b) {
                    out.warnings.push_back(path + ": " + b.where + ": " + b.what);
                    spdlog::warn("[content] {}", out.warnings.back());
                }
            }
            // Compares with the levels already accepted, so the message lands on the later of the
            // two. The comparison is made only when def.mode is 0 or more.
            for (const LevelDef& other : out.levels)
                if (def.mode >= 0 && other.mode == def.mode && other.index == def.index)
                    throw Bad{w + ".index", "a second level " + std::to_string(def.index) +
                                                " of mode " + std::to_string(def.mode) + " (\"" +
                                                other.name + "\" is one)"};
            std::vector<std::string> warnings;
            dressing(levels[i], w, def, warnings);
            for (std::string& line : warnings) {
                spdlog::warn("[content] {}: {}", path, line);
                out.warnings.push_back(path + ": " + line);
            }
            // def is moved from here, so everything that reads it has to stand above this line.
            out.levels.push_back(std::move(def));
        }
    } catch (const Bad& b) {
        if (error) *error = path + ": " + b.where + ": " + b.what;
        out.levels.clear();
        return false;
    } catch (const std::exception& e) {
        // Takes what the JSON library or the standard library throws, for which there is no path
        // into the document. Bad does not derive from std::exception and needs the clause above.
        if (error) *error = path + ": " + e.what();
        out.levels.clear();
        return false;
    }
    return true;
}

// Leaves `level` untouched and returns a changed copy. The long layout has to be chosen first,
// because the bays then grow among the props and along the route that this vehicle will really
// meet.
LevelDef fitBaysToVehicle(const LevelDef& level, Vec2 footprint) {
    LevelDef out = footprint.y > kLongVehicleLength ? forLongVehicle(level) : level;
    // fitBay changes this spot and the way points and props of `out`, but neither adds nor removes
    // spots, so the loop stays valid. With several bays each one sees the props where the bays
    // before it have pushed them.
    for (SpotDef& sd : out.spots) fitBay(sd.at, sd.size, footprint, out);
    if (out.neon.present) fitBay(out.neon.at, out.neon.size, footprint, out);
    if (out.academy.present) fitBay(out.academy.at, out.academy.size, footprint, out);
    // A lift has no entry line: a pad the vehicle would not fit grows about its middle. A
    // turntable too small for the vehicle's corners grows to hold them with the bay's margins.
    for (LiftDef& ld : out.lifts) {
        if (footprint.y <= ld.size.y && footprint.x <= ld.size.x) continue;
        // The pad's centre stays where it is, so a way point that stops in its middle needs no
        // move.
        ld.size.x = std::max(ld.size.x, footprint.x + kBayWidthMargin);
        ld.size.y = std::max(ld.size.y, footprint.y + kBayLengthMargin);
    }
    for (PlatformDef& pd : out.platforms) {
        // A turning vehicle sweeps a circle through its corners, so half its diagonal is what must
        // fit. A footprint of 2 by 5 m needs hypot(1, 2.5), about 2.69: a radius of 3 stays, while
        // 2.5 grows to half the diagonal of the footprint with both margins added.
        if (std::hypot(footprint.x * 0.5f, footprint.y * 0.5f) <= pd.radius) continue;
        pd.radius = std::hypot((footprint.x + kBayWidthMargin) * 0.5f,
                               (footprint.y + kBayLengthMargin) * 0.5f);
    }
    return out;
}

// Reads the file each time and saves only the parsing and checking. When the text cannot be read,
// `out` is emptied, so a caller does not go on with what an earlier call left in it.
bool loadLevelFile(const std::string& path, LevelFile& out, std::string* error) {
    std::string text, why;
    if (!json_reader::readText(path, &text, &why)) {
        out = {};
        if (error) *error = path + ": document: " + why;
        return false;
    }
    // Every boot registers the scenes again, and checking a level file (its routes against every
    // sign and prop) costs far more than playing a level. A file whose text has not changed since
    // it was last checked in this process is the same level file; only good files are kept.
    struct Checked {
        // The whole text is kept and compared, so a change of a single character leads to a new
        // check, and neither file times nor hashes are involved.
        std::string text;
        LevelFile file;
    };
    static std::map<std::string, Checked> checked;
    auto it = checked.find(path);
    // A hit hands out a copy that includes the stored warnings, but they are not logged again,
    // since the logging is done in parseLevelText. `error` is not touched.
    if (it != checked.end() && it->second.text == text) {
        out = it->second.file;
        return true;
    }
    if (!parseLevelText(text, path, out, error)) return false;
    // Reached only after a good parse, and it replaces the entry for an older text of the same
    // path. The text is moved into the cache because nothing below needs it, while `out` is copied
    // because the caller keeps it.
    checked[path] = Checked{std::move(text), out};
    return true;
}
