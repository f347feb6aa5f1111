/*
 * Turns the editor's JSON text into an EditorFile, checking each entry as it is read and computing
 * what the file leaves out: patch placement, default views, the finish bay and the driving routes.
 * loadEditorFile reads the text and hands it to parseEditorText, which runs parse on the loaded
 * document. The small readers throw Bad with the path of the faulty entry, and parseEditorText
 * turns that into the error message. The geometry functions at the end are shared: parse chains
 * the pieces with pieceExit and onPatch, and builds the routes from pieceCentreLine.
 */
#include "game/editor/SelfCreativeContent.hpp"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

using nlohmann::json;

namespace editor {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegToRad = kPi / 180.0f;
// Speeds written into the route points of pieceCentreLine; a start's lead-in brings its own from
// the file.
constexpr float kStraightKmh = 14.0f;
constexpr float kCurveKmh = 10.0f;
constexpr float kBayKmh = 5.0f;
// The finish bay sits this far into the finish piece; the road before it lines the car up.
constexpr float kFinishApproach = 4.0f;

// Thrown by the readers below and caught in parseEditorText, which joins the two parts as "where:
// what".
struct Bad {
    std::string where, what;
};

// Finiteness is tested after the conversion to float, since a valid JSON number such as 1e39 is
// beyond float's range.
float num(const json& j, const std::string& where) {
    if (!j.is_number()) throw Bad{where, "expected a number"};
    float v = j.get<float>();
    if (!std::isfinite(v)) throw Bad{where, "expected a finite number"};
    return v;
}

std::string text(const json& j, const std::string& where) {
    if (!j.is_string()) throw Bad{where, "expected a text"};
    return j.get<std::string>();
}

// The key must be tested first, because operator[] on a const json does not handle a missing key.
// The result refers into the document and is valid only while that lives.
const json& need(const json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key))
        throw Bad{where, std::string("missing \"") + key + "\""};
    return j[key];
}

// Hands back the same reference, so a caller can check and use a list in one expression.
const json& list(const json& j, const std::string& where) {
    if (!j.is_array()) throw Bad{where, "expected a list"};
    return j;
}

// Ground positions have two numbers, and the second goes to z: [3, 7] becomes (3, 0, 7).
Vec3 vec(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw Bad{where, "expected [x, z]"};
    return {num(j[0], where + "[0]"), 0, num(j[1], where + "[1]")};
}

// The width lands in x and the length in y, so y of a size is measured along the item's own z
// axis.
Vec2 size2(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw Bad{where, "expected [width, length]"};
    Vec2 v{num(j[0], where + "[0]"), num(j[1], where + "[1]")};
    if (v.x <= 0 || v.y <= 0) throw Bad{where, "sizes must be positive"};
    return v;
}

// Alpha is 1 unless a fourth number is given.
Color colour(const json& j, const std::string& where) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw Bad{where, "expected [r, g, b]"};
    Color c{num(j[0], where), num(j[1], where), num(j[2], where), 1};
    if (j.size() == 4) c.a = num(j[3], where);
    return c;
}

// Also serves parse as a check on the keys of "propSets". The names must stay in step with
// propSetKey.
PieceShape shapeOf(const std::string& s, const std::string& where) {
    static const std::map<std::string, PieceShape> names{
        {"straight", PieceShape::Straight},     {"curveLeft", PieceShape::CurveLeft},
        {"curveRight", PieceShape::CurveRight}, {"junction", PieceShape::Junction},
        {"zebra", PieceShape::Zebra},           {"finish", PieceShape::Finish}};
    auto it = names.find(s);
    if (it == names.end())
        throw Bad{where, "unknown piece shape \"" + s +
                             "\" (straight, curveLeft, curveRight, junction, zebra, finish)"};
    return it->second;
}

// The kind decides the tag and the default size, and both are set before the optional entries are
// read, so "size" in the file wins. A cone keeps the size PropDef starts with, and a roadblock
// spans the full road width.
PropDef prop(const json& j, const std::string& where) {
    PropDef p;
    p.kind = text(need(j, "kind", where), where + ".kind");
    if (p.kind != "cone" && p.kind != "barrier" && p.kind != "car" && p.kind != "roadblock")
        throw Bad{where + ".kind",
                  "unknown prop \"" + p.kind + "\" (cone, barrier, car, roadblock)"};
    p.tag = p.kind == "car" ? "TrafficCar" : p.kind == "roadblock" ? "Untagged" : "Prop";
    if (p.kind == "barrier") p.size = {2.4f, 0.5f};
    if (p.kind == "car") p.size = {1.9f, 4.4f};
    if (p.kind == "roadblock") p.size = {kRoadWidth, 0.4f};
    p.pos = vec(need(j, "pos", where), where + ".pos");
    if (j.contains("yaw")) p.yaw = num(j["yaw"], where + ".yaw");
    if (j.contains("size")) p.size = size2(j["size"], where + ".size");
    if (j.contains("color")) p.color = colour(j["color"], where + ".color");
    return p;
}

// The outer position is the prop index, matching propButtons. An inner list may be empty, which
// gives a choice that places nothing, but it must still be there to hold its index.
std::vector<PropSet> propSets(const json& j, const std::string& where) {
    std::vector<PropSet> sets;
    for (size_t s = 0; s < list(j, where).size(); ++s) {
        std::string w = where + "[" + std::to_string(s) + "]";
        PropSet set;
        for (size_t p = 0; p < list(j[s], w).size(); ++p)
            set.push_back(prop(j[s][p], w + "[" + std::to_string(p) + "]"));
        sets.push_back(std::move(set));
    }
    return sets;
}

// Takes the defaults by value in v and replaces only the entries present, so a file may give just
// a height. The height is checked after merging.
ViewDef view(const json& j, const std::string& where, ViewDef v) {
    if (!j.is_object()) throw Bad{where, "expected an object with pos, yaw and height"};
    if (j.contains("pos")) v.pos = vec(j["pos"], where + ".pos");
    if (j.contains("yaw")) v.yaw = num(j["yaw"], where + ".yaw");
    if (j.contains("height")) v.height = num(j["height"], where + ".height");
    if (v.height <= 0) throw Bad{where + ".height", "must be positive"};
    return v;
}

// A point without "speed" keeps RoutePoint's 12 km/h. The limits are checked on the final value,
// and need has already proved that the entry is an object.
std::vector<RoutePoint> route(const json& j, const std::string& where) {
    std::vector<RoutePoint> out;
    for (size_t i = 0; i < list(j, where).size(); ++i) {
        std::string w = where + "[" + std::to_string(i) + "]";
        RoutePoint rp;
        rp.pos = vec(need(j[i], "pos", w), w + ".pos");
        if (j[i].contains("speed")) rp.speedKmh = num(j[i]["speed"], w + ".speed");
        if (rp.speedKmh <= 0 || rp.speedKmh > 30)
            throw Bad{w + ".speed", "must be above 0 and at most 30 km/h"};
        out.push_back(rp);
    }
    return out;
}

// Positions stay local to patch 0 here; parse turns the lead-in into world points once per
// template. Without "paving" the size stays 0 by 0, which marks a start that has none.
StartDef start(const json& j, const std::string& where) {
    StartDef s;
    s.label = text(need(j, "label", where), where + ".label");
    s.pos = vec(need(j, "pos", where), where + ".pos");
    if (j.contains("yaw")) s.yaw = num(j["yaw"], where + ".yaw");
    if (j.contains("paving")) {
        const json& p = j["paving"];
        std::string w = where + ".paving";
        s.pavingPos = vec(need(p, "pos", w), w + ".pos");
        s.pavingSize = size2(need(p, "size", w), w + ".size");
        if (p.contains("yaw")) s.pavingYaw = num(p["yaw"], w + ".yaw");
    }
    s.leadIn = route(need(j, "route", where), where + ".route");
    // parse calls leadIn.back() for each start, so an empty route must not get past this point.
    if (s.leadIn.empty()) throw Bad{where + ".route", "a start needs a way onto the road"};
    return s;
}

// The reverse of shapeOf: parse uses the result to look up the shared prop sets, so a spelling
// that differs from the map there would silently find nothing.
std::string propSetKey(PieceShape s) {
    switch (s) {
        case PieceShape::Straight:
            return "straight";
        case PieceShape::CurveLeft:
            return "curveLeft";
        case PieceShape::CurveRight:
            return "curveRight";
        case PieceShape::Junction:
            return "junction";
        case PieceShape::Zebra:
            return "zebra";
        case PieceShape::Finish:
            return "finish";
    }
    return "straight";
}

// The order of sections matters: patches are checked against the road pieces and prop buttons, and
// routes need the starts, so templates come last. A throw leaves f half filled, which is why the
// caller passes a scratch object.
void parse(const json& doc, EditorFile& f) {
    const json& pieces = list(need(doc, "roadButtons", "document"), "roadButtons");
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string w = "roadButtons[" + std::to_string(i) + "]";
        PieceDef p;
        p.label = text(need(pieces[i], "label", w), w + ".label");
        p.shape = shapeOf(text(need(pieces[i], "shape", w), w + ".shape"), w + ".shape");
        if (pieces[i].contains("length")) p.length = num(pieces[i]["length"], w + ".length");
        // Applies to curves too, although their geometry comes from kCurveRadius; without "length"
        // they keep the default 20, which passes.
        if (p.length < 8.0f || p.length > 60.0f) throw Bad{w + ".length", "must be 8 to 60 metres"};
        f.pieces.push_back(p);
    }
    const json& props = list(need(doc, "propButtons", "document"), "propButtons");
    for (size_t i = 0; i < props.size(); ++i)
        f.propButtons.push_back(text(props[i], "propButtons[" + std::to_string(i) + "]"));
    if (f.propButtons.empty()) throw Bad{"propButtons", "the hurdle tab needs at least one choice"};

    const json& starts = list(need(doc, "startingPoints", "document"), "startingPoints");
    for (size_t i = 0; i < starts.size(); ++i)
        f.starts.push_back(start(starts[i], "startingPoints[" + std::to_string(i) + "]"));
    if (f.starts.empty())
        throw Bad{"startingPoints", "the editor needs at least one starting point"};

    // Prop sets by piece shape; a patch may bring its own.
    std::map<std::string, std::vector<PropSet>> shared;
    if (doc.contains("propSets")) {
        const json& ps = doc["propSets"];
        if (!ps.is_object())
            throw Bad{"propSets", "expected an object of prop sets by piece shape"};
        for (auto it = ps.begin(); it != ps.end(); ++it) {
            // Called only for its throw: a misspelt shape would otherwise be stored under a key
            // that no patch looks up.
            shapeOf(it.key(), "propSets." + it.key());
            shared[it.key()] = propSets(it.value(), "propSets." + it.key());
        }
    }

    // The first patch shows the set being previewed while the starts are still to be driven
    // from: it has sets of its own, kept clear of every start's way onto the road.
    std::vector<PropSet> startSets;
    if (doc.contains("startPropSets")) startSets = propSets(doc["startPropSets"], "startPropSets");

    const json& temps = list(need(doc, "templates", "document"), "templates");
    if (temps.empty()) throw Bad{"templates", "the editor needs at least one template"};
    for (size_t t = 0; t < temps.size(); ++t) {
        std::string tw = "templates[" + std::to_string(t) + "]";
        TemplateDef td;
        td.name = text(need(temps[t], "name", tw), tw + ".name");
        const json& patches = list(need(temps[t], "patches", tw), tw + ".patches");
        if (patches.size() < 2)
            throw Bad{tw + ".patches", "a template needs at least two road patches (found " +
                                           std::to_string(patches.size()) + ")"};
        // The running end of the road in world terms. A 20 m straight moves it to (0, 0, 20); a
        // right curve then takes it to (15, 0, 35) with yaw 90, and a further 20 m straight to
        // (35, 0, 35).
        Vec3 at{0, 0, 0};
        float yaw = 0;
        for (size_t i = 0; i < patches.size(); ++i) {
            std::string pw = tw + ".patches[" + std::to_string(i) + "]";
            PatchDef pd;
            const json& road = need(patches[i], "road", pw);
            if (!road.is_number_integer())
                throw Bad{pw + ".road", "expected a road-piece button index"};
            pd.roadID = road.get<int>();
            // Keeps the index into f.pieces below within range.
            if (pd.roadID < 0 || pd.roadID >= static_cast<int>(f.pieces.size()))
                throw Bad{pw + ".road", "road-piece button " + std::to_string(pd.roadID) +
                                            " does not exist (there are " +
                                            std::to_string(f.pieces.size()) + ")"};
            const PieceDef& piece = f.pieces[pd.roadID];
            bool last = i + 1 == patches.size();
            if (i == 0 && piece.shape != PieceShape::Straight)
                throw Bad{pw + ".road",
                          "the first patch carries the starting points and must be a straight"};
            // One comparison refuses both mistakes: a finish before the end and a last patch that
            // is no finish.
            if (last != (piece.shape == PieceShape::Finish))
                throw Bad{pw + ".road", last ? "the last patch must be the parking finish"
                                             : "only the last patch may be the parking finish"};
            pd.pos = at;
            pd.yaw = yaw;
            // The first match wins: the patch's own sets, then the start sets on patch 0, then the
            // shared sets of the shape. With none of them the list stays empty and is refused
            // below, since there is at least one prop button.
            if (patches[i].contains("props"))
                pd.props = propSets(patches[i]["props"], pw + ".props");
            else if (i == 0 && !startSets.empty())
                pd.props = startSets;
            else if (auto it = shared.find(propSetKey(piece.shape)); it != shared.end())
                pd.props = it->second;
            // Each prop button needs a set on each patch. With four buttons and three sets the
            // message names button 3, the first without one; surplus sets are accepted.
            if (pd.props.size() < f.propButtons.size())
                throw Bad{pw + ".props", "prop " + std::to_string(pd.props.size()) + " (" +
                                             f.propButtons[pd.props.size()] +
                                             ") is beyond the patch's " +
                                             std::to_string(pd.props.size()) + " prop sets"};
            // Seen from a little before the middle of the piece, so the piece shows above the
            // choice panel at the bottom of the screen; the starting patch is framed on its starts.
            ViewDef v;
            v.height = 50.0f;
            // A 20 m piece is viewed from 8 m along it. Curves replace this with a point inside
            // their bend, as their middle lies off the entry axis.
            v.pos = {0, 0, i == 0 ? 15.0f : piece.length * 0.5f - 2.0f};
            if (i == 0) v.height = 56.0f;  // the starts and the hurdle preview beyond them
            if (piece.shape == PieceShape::CurveLeft) v.pos = {-7.0f, 0, 7.0f};
            if (piece.shape == PieceShape::CurveRight) v.pos = {7.0f, 0, 7.0f};
            pd.view = patches[i].contains("view") ? view(patches[i]["view"], pw + ".view", v) : v;
            float exitYaw = 0;
            Vec3 exit = pieceExit(piece, &exitYaw);
            if (piece.shape == PieceShape::Finish) {
                // With the default 12 m bay the centre lies 4 + 6 = 10 m into the piece.
                td.finishPos = onPatch(at, yaw, {0, 0, kFinishApproach + td.finishSize.y * 0.5f});
                td.finishYaw = yaw;
            }
            // The exit is in this piece's frame, so it must be placed with the old yaw before the
            // turn is added.
            at = onPatch(at, yaw, exit);
            yaw += exitYaw;
            td.patches.push_back(std::move(pd));
        }
        ViewDef cv;
        {
            // By default the closing view takes in the whole road.
            float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
            // The box holds only the patches' entry points and the bay's centre; the 30 m added
            // below leaves room for the pieces around them.
            for (const PatchDef& p : td.patches) {
                minX = std::min(minX, p.pos.x), maxX = std::max(maxX, p.pos.x);
                minZ = std::min(minZ, p.pos.z), maxZ = std::max(maxZ, p.pos.z);
            }
            minX = std::min(minX, td.finishPos.x), maxX = std::max(maxX, td.finishPos.x);
            minZ = std::min(minZ, td.finishPos.z), maxZ = std::max(maxZ, td.finishPos.z);
            cv.pos = {(minX + maxX) * 0.5f, 0, (minZ + maxZ) * 0.5f};
            // Height is the ground seen from top to bottom, so the width is scaled by 9/16 for a
            // 16:9 picture. A road 130 m wide and 40 m deep gives max(70, 90) = 90.
            cv.height = std::max((maxZ - minZ) + 30.0f, ((maxX - minX) + 30.0f) * 9.0f / 16.0f);
        }
        td.closingView = temps[t].contains("closingView")
                             ? view(temps[t]["closingView"], tw + ".closingView", cv)
                             : cv;

        // A route per starting point: its own way onto patch 0, then the road's centre line.
        for (const StartDef& s : f.starts) {
            std::vector<RoutePoint> r;
            // Copied by value, so the start's lead-in stays local for the next template.
            for (RoutePoint rp : s.leadIn) {
                rp.pos = onPatch(td.patches[0].pos, td.patches[0].yaw, rp.pos);
                r.push_back(rp);
            }
            for (size_t i = 0; i < td.patches.size(); ++i) {
                const PatchDef& p = td.patches[i];
                // If the lead-in ends at z 9.5 on a 20 m straight, the midpoint at 10 is within
                // the 1 m margin and dropped, while the exit at 20 stays. This keeps the route
                // from doubling back or bunching points at the join.
                for (RoutePoint rp : pieceCentreLine(f.pieces[p.roadID])) {
                    // On patch 0 the lead-in already covers the road up to where it joins.
                    if (i == 0 && rp.pos.z <= s.leadIn.back().pos.z + 1.0f) continue;
                    rp.pos = onPatch(p.pos, p.yaw, rp.pos);
                    r.push_back(rp);
                }
            }
            td.routes.push_back(std::move(r));
        }
        f.templates.push_back(std::move(td));
    }
}

}  // namespace

// Turns the local point about the vertical axis, then shifts it. For a patch at (5, 0, 20) with
// yaw 90, local (2, 0, 10) becomes (15, 0, 18).
Vec3 onPatch(Vec3 patchPos, float patchYaw, Vec3 local) {
    float a = patchYaw * kDegToRad;
    float c = std::cos(a), s = std::sin(a);
    // yaw 90 turns +z into +x
    return {patchPos.x + local.x * c + local.z * s, patchPos.y + local.y,
            patchPos.z - local.x * s + local.z * c};
}

// yawOut must not be null and receives the change of heading in degrees, not a world heading.
// Curves are quarter circles and ignore the piece's length.
Vec3 pieceExit(const PieceDef& p, float* yawOut) {
    *yawOut = 0;
    switch (p.shape) {
        case PieceShape::CurveLeft:
            *yawOut = -90;
            return {-kCurveRadius, 0, kCurveRadius};
        case PieceShape::CurveRight:
            *yawOut = 90;
            return {kCurveRadius, 0, kCurveRadius};
        default:
            return {0, 0, p.length};
    }
}

std::vector<RoutePoint> pieceCentreLine(const PieceDef& p) {
    std::vector<RoutePoint> out;
    switch (p.shape) {
        case PieceShape::CurveLeft:
        case PieceShape::CurveRight: {
            float side = p.shape == PieceShape::CurveLeft ? -1.0f : 1.0f;
            // Six steps of 15 degrees: the second lies about 2 m to the side and 7.5 m ahead, and
            // the sixth at 15 and 15, the same point pieceExit gives, so the next piece joins on
            // without a gap.
            for (int k = 1; k <= 6; ++k) {
                float a = k * 15.0f * kDegToRad;
                out.push_back(
                    {{side * kCurveRadius * (1 - std::cos(a)), 0, kCurveRadius * std::sin(a)},
                     kCurveKmh});
            }
            break;
        }
        case PieceShape::Finish:
            out.push_back({{0, 0, kFinishApproach * 0.5f}, kCurveKmh});
            // This is 10 m in, the centre of a bay of the default 12 m length, and the route stops
            // there rather than at the piece's exit. It has to change together with TemplateDef's
            // finishSize.
            out.push_back({{0, 0, kFinishApproach + 6.0f}, kBayKmh});
            break;
        default:
            out.push_back({{0, 0, p.length * 0.5f}, kStraightKmh});
            out.push_back({{0, 0, p.length}, kStraightKmh});
            break;
    }
    return out;
}

bool parseEditorText(const std::string& textIn, const std::string& label, EditorFile& out,
                     std::string* error) {
    // Filled apart from out and moved over only on success, so a failed parse leaves the caller's
    // data as it was.
    EditorFile f;
    f.path = label;
    bool ok = json_reader::loadContentText(
        textIn, label,
        [&f](const json& doc, std::string* err) {
            // Bad is turned into a false return here, so it does not pass through the JSON loader.
            try {
                parse(doc, f);
                return true;
            } catch (const Bad& b) {
                *err = b.where + ": " + b.what;
                return false;
            }
        },
        error);
    if (ok) out = std::move(f);
    return ok;
}

// The path also serves as the label, so read errors and content errors both name the file.
bool loadEditorFile(const std::string& path, EditorFile& out, std::string* error) {
    std::string body, why;
    if (!json_reader::readText(path, &body, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return parseEditorText(body, path, out, error);
}

}  // namespace editor
