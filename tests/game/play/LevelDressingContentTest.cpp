// A level's look in its level file: grounds, markings and decorations, and what the loader does
// with the ones it cannot use (the level still loads; the file and the entry are named).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "scenes/LevelContent.hpp"

namespace {
std::string withLook(const std::string& look) {
    return R"({"levels": [{"name": "Test", "start": {"pos": [0, -20]}, "spots": [{"pos": [0, 10]}], )" +
           look + R"(, "route": [{"pos": [0, 0]}, {"pos": [0, 10]}]}]})";
}

using Outline = std::vector<Vec2>;

Outline box(Vec3 centre, float yawDeg, Vec2 size) {
    const float r = yawDeg * 3.14159265f / 180.0f;
    const Vec2 across{std::cos(r) * size.x * 0.5f, -std::sin(r) * size.x * 0.5f};
    const Vec2 along{std::sin(r) * size.y * 0.5f, std::cos(r) * size.y * 0.5f};
    const Vec2 c{centre.x, centre.z};
    return {c - across - along, c + across - along, c + across + along, c - across + along};
}

// Two convex outlines overlap unless some edge of one separates them.
bool overlap(const Outline& a, const Outline& b) {
    for (const Outline* p : {&a, &b}) {
        for (size_t i = 0; i < p->size(); ++i) {
            Vec2 e = (*p)[(i + 1) % p->size()] - (*p)[i];
            Vec2 n{-e.y, e.x};
            float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
            for (Vec2 q : a) {
                float d = q.x * n.x + q.y * n.y;
                a0 = std::min(a0, d);
                a1 = std::max(a1, d);
            }
            for (Vec2 q : b) {
                float d = q.x * n.x + q.y * n.y;
                b0 = std::min(b0, d);
                b1 = std::max(b1, d);
            }
            if (a1 <= b0 || b1 <= a0) return false;
        }
    }
    return true;
}

// Where a car may drive: the level's roads and decks, and the road and asphalt it is drawn with.
std::vector<Outline> drivable(const LevelDef& l) {
    std::vector<Outline> out;
    for (const RoadDef& r : l.roads) out.push_back(box(r.at.pos, r.at.yaw, r.size));
    for (const SurfaceDef& s : l.surfaces) {
        if (s.kind != "road" && s.kind != "asphalt") continue;
        if (s.points.empty()) {
            out.push_back(box(s.at.pos, s.at.yaw, s.size));
        } else {
            Outline o;
            for (Vec3 p : s.points) o.push_back({p.x, p.z});
            out.push_back(o);
        }
    }
    return out;
}

// Every place a decoration entry stands, with room for the wobble and growth a row's planted
// members get (up to 15 % of the spacing off the line, 17.5 % larger).
std::vector<Outline> footprints(const DecorationDef& d) {
    if (d.every <= 0) return {box(d.at.pos, d.at.yaw, d.size)};
    std::vector<Outline> out;
    Vec3 run = d.to - d.at.pos;
    float len = std::sqrt(run.x * run.x + run.z * run.z);
    int steps = static_cast<int>(len / d.every);
    float slack = d.every * 0.15f * 1.415f * 2;
    for (int k = 0; k <= steps; ++k) {
        Vec3 p = d.at.pos + (steps > 0 ? run * (static_cast<float>(k) / steps) : Vec3{});
        out.push_back(box(p, d.at.yaw, {d.size.x * 1.175f + slack, d.size.y * 1.175f + slack}));
    }
    return out;
}

// Whether the level paints a marking of this kind, of about this length, within `within` metres
// of a place (measured to the painted line, so a long line passing by counts).
bool paintedNear(const LevelDef& l, const std::string& kind, Vec3 at, float within, float shortest,
                 float longest) {
    for (const MarkingDef& m : l.markings) {
        if (m.kind != kind) continue;
        // Lines given across the lane (a stop line) are long across their own x.
        float length = std::max(m.size.x, m.size.y);
        if (length < shortest - 0.01f || length > longest + 0.01f) continue;
        const float r = m.at.yaw * 3.14159265f / 180.0f;
        Vec2 dir{std::sin(r), std::cos(r)};
        Vec2 d{at.x - m.at.pos.x, at.z - m.at.pos.z};
        float t = std::clamp(d.x * dir.x + d.y * dir.y, -m.size.y * 0.5f, m.size.y * 0.5f);
        if (std::hypot(d.x - dir.x * t, d.y - dir.y * t) <= within) return true;
    }
    return false;
}

bool mentions(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& l : lines)
        if (l.find(what) != std::string::npos) return true;
    return false;
}
}  // namespace

TEST(LevelDressing, EveryBeginnerLevelIsACarParkWithSomethingAroundIt) {
    LevelFile f;
    std::string err;
    ASSERT_TRUE(
        loadLevelFile(std::string(PARKLINE_SOURCE_DIR) + "/content/levels/beginner.json", f, &err))
        << err;
    EXPECT_TRUE(f.warnings.empty()) << f.warnings.front();
    for (const LevelDef& l : f.levels) {
        bool lot = false;
        for (const SurfaceDef& s : l.surfaces)
            lot = lot || s.kind == "asphalt" || s.kind == "concrete";
        EXPECT_TRUE(lot) << l.name;
        EXPECT_GE(l.decorations.size(), 10u) << l.name;
        EXPECT_FALSE(l.markings.empty()) << l.name;
    }
}

TEST(LevelDressing, EntriesAreReadWithTheirDefaultsAndLinesByTheirEnds) {
    LevelFile f;
    std::string err;
    ASSERT_TRUE(parseLevelText(withLook(R"(
        "surfaces": [{"kind": "grass", "pos": [0, 0], "yaw": 30, "size": [40, 20]},
                     {"kind": "pavement", "points": [[0, 0], [4, 0], [4, 3]]}],
        "markings": [{"kind": "dashed", "from": [0, 0], "to": [6, 8]},
                     {"kind": "zebra", "pos": [1, 2]}],
        "decorations": [{"kind": "tree", "pos": [5, 5]},
                        {"kind": "building", "pos": [30, 0], "size": [8, 6], "color": [0.5, 0.4, 0.4]}])"),
                               "t.json", f, &err))
        << err;
    EXPECT_TRUE(f.warnings.empty());
    const LevelDef& l = f.levels[0];
    ASSERT_EQ(l.surfaces.size(), 2u);
    EXPECT_FLOAT_EQ(l.surfaces[0].at.yaw, 30);
    EXPECT_EQ(l.surfaces[1].points.size(), 3u);
    ASSERT_EQ(l.markings.size(), 2u);
    EXPECT_EQ(l.markings[0].at.pos, (Vec3{3, 0, 4}));
    EXPECT_FLOAT_EQ(l.markings[0].size.y, 10);  // the line is as long as its ends are apart
    EXPECT_NEAR(l.markings[0].at.yaw, 36.87f, 0.01f);
    EXPECT_FLOAT_EQ(l.markings[1].size.x, 3);  // a zebra's own size
    ASSERT_EQ(l.decorations.size(), 2u);
    EXPECT_FLOAT_EQ(l.decorations[0].size.x, 5);  // a tree's usual crown
    EXPECT_FLOAT_EQ(l.decorations[1].size.y, 6);
}

TEST(LevelDressing, ABadEntryCostsOnlyItselfAndIsNamed) {
    struct Case {
        const char* look;
        const char* where;  // the entry the warning names
        size_t surfaces, markings, decorations;
    };
    const Case cases[] = {
        // An unknown kind is kept: the game draws a placeholder for it.
        {R"("decorations": [{"kind": "tree", "pos": [1, 1]}, {"kind": "zeppelin", "pos": [2, 2]}])",
         "decorations[1].kind: unknown kind \"zeppelin\"", 0, 0, 2},
        {R"("surfaces": [{"kind": "lava", "pos": [0, 0], "size": [4, 4]}])",
         "surfaces[0].kind: unknown kind \"lava\"", 1, 0, 0},
        // Entries that cannot be placed are left out, the rest stay.
        {R"("decorations": [{"kind": "tree"}, {"kind": "bush", "pos": [2, 2]}])",
         "decorations[0]: missing pos", 0, 0, 1},
        {R"("decorations": [{"kind": "bench", "pos": [0, 0], "size": [-1, 2]}])",
         "decorations[0].size: sizes must be positive", 0, 0, 0},
        {R"("markings": [{"kind": "line", "from": [0, 0]}, "stripe"])",
         "markings[0]: needs both from and to", 0, 0, 0},
        {R"("markings": [{"kind": "line", "from": [0, 0], "to": [0, 4], "colour": [1, 1, 0]}])",
         "markings[0]: unknown field \"colour\"", 0, 0, 0},
        {R"("markings": {"kind": "line"})", "markings: expected an array", 0, 0, 0},
    };
    for (const Case& c : cases) {
        LevelFile f;
        std::string err;
        ASSERT_TRUE(parseLevelText(withLook(c.look), "levels/t.json", f, &err)) << c.look << err;
        ASSERT_EQ(f.levels.size(), 1u);
        EXPECT_TRUE(
            mentions(f.warnings, std::string("levels/t.json: levels[0] (\"Test\").") + c.where))
            << c.look << "\n"
            << (f.warnings.empty() ? "(no warning)" : f.warnings.front());
        EXPECT_EQ(f.levels[0].surfaces.size(), c.surfaces) << c.look;
        EXPECT_EQ(f.levels[0].markings.size(), c.markings) << c.look;
        EXPECT_EQ(f.levels[0].decorations.size(), c.decorations) << c.look;
    }
}

TEST(LevelDressing, AGroundThatCannotBePlacedStopsTheFileWithItsEntry) {
    // Grounds share their key with the plain shapes other levels are drawn with, which have
    // always been checked as strictly as the rest of the level.
    for (const char* look : {R"("surfaces": [{"kind": "grass", "pos": [0, 0], "size": [-4, 4]}])",
                             R"("surfaces": [{"kind": "road", "points": [[0, 0], [1, 1]]}])"}) {
        LevelFile f;
        std::string err;
        EXPECT_FALSE(parseLevelText(withLook(look), "levels/t.json", f, &err)) << look;
        EXPECT_NE(err.find("levels/t.json: levels[0] (\"Test\").surfaces[0]"), std::string::npos)
            << err;
    }
}

TEST(LevelDressing, RowsAndRepeatsAreReadAndCheckedLikeSingleEntries) {
    LevelFile f;
    std::string err;
    ASSERT_TRUE(parseLevelText(withLook(R"(
        "markings": [{"kind": "bay", "pos": [0, 0], "count": 4}],
        "decorations": [{"kind": "tree", "from": [0, 20], "to": [20, 20], "every": 5}])"),
                               "t.json", f, &err))
        << err;
    EXPECT_EQ(f.levels[0].markings[0].count, 4);
    EXPECT_FLOAT_EQ(f.levels[0].decorations[0].every, 5);
    EXPECT_EQ(f.levels[0].decorations[0].to, (Vec3{20, 0, 20}));
    for (const char* bad : {R"("markings": [{"kind": "bay", "pos": [0, 0], "count": 0}])",
                            R"("markings": [{"kind": "bay", "pos": [0, 0], "count": 2.5}])",
                            R"("decorations": [{"kind": "tree", "from": [0, 0], "to": [9, 0]}])",
                            R"("decorations": [{"kind": "tree", "from": [0, 0], "to": [9, 0],
                                                "every": 0}])"}) {
        LevelFile g;
        ASSERT_TRUE(parseLevelText(withLook(bad), "t.json", g, &err)) << bad;
        EXPECT_EQ(g.warnings.size(), 1u) << bad;
        EXPECT_TRUE(g.levels[0].markings.empty() && g.levels[0].decorations.empty()) << bad;
    }
}

TEST(LevelDressing, RoadLevelsAndTheCarParkAreDressedAndNothingStandsOnALane) {
    struct File {
        const char* path;
        bool road;  // a road through the level, drawn as road with its paint
    };
    for (const File& file :
         {File{"open_area_forest.json", true}, File{"industrial_environment.json", true},
          File{"pro_parking.json", false}}) {
        LevelFile f;
        std::string err;
        ASSERT_TRUE(loadLevelFile(std::string(PARKLINE_SOURCE_DIR) + "/content/levels/" + file.path,
                                  f, &err))
            << err;
        EXPECT_TRUE(f.warnings.empty()) << file.path << ": " << f.warnings.front();
        for (const LevelDef& l : f.levels) {
            const std::string who = std::string(file.path) + " \"" + l.name + "\"";
            std::set<std::string> grounds, paint;
            for (const SurfaceDef& s : l.surfaces) grounds.insert(s.kind);
            for (const MarkingDef& m : l.markings) paint.insert(m.kind);
            for (const char* plain : {"box", "circle", "line"})
                EXPECT_EQ(grounds.count(plain), 0u) << who << " still draws a plain " << plain;
            EXPECT_GE(l.decorations.size(), 10u) << who;
            if (file.road) {
                EXPECT_TRUE(grounds.count("road")) << who;
                EXPECT_TRUE(paint.count("dashed") && paint.count("line")) << who;
                // The paint is where the rules are: a stop line at a stop sign or a light,
                // give-way dashes at a yield, a zebra on the crossing, and so on.
                struct RulePaint {
                    const char* sign;
                    const char* kind;
                    float shortest, longest;  // the painted length
                };
                const RulePaint rules[] = {
                    {"StopSign", "stop", 3, 3.5f},   {"YieldSign", "line", 0.4f, 0.6f},
                    {"DonotBlock", "hatch", 5, 7},   {"NoParkingSign", "hatch", 10, 40},
                    {"DoubleLine", "double", 3, 60}, {"DonotPassSign", "double", 3, 60}};
                for (const SignDef& s : l.signs)
                    for (const RulePaint& r : rules)
                        if (s.type == r.sign) {
                            EXPECT_TRUE(paintedNear(l, r.kind, s.at.pos, 6, r.shortest, r.longest))
                                << who << ": no " << r.kind << " at " << s.name;
                        }
                for (const CrossingDef& c : l.crossings)
                    EXPECT_TRUE(paintedNear(l, "zebra", c.at.pos, 1, 0, 10)) << who << c.name;
                for (const LightDef& g : l.lights)
                    EXPECT_TRUE(paintedNear(l, "stop", g.at.pos, 6, 3, 3.5f)) << who << g.name;
            } else {
                EXPECT_TRUE(grounds.count("pavement")) << who;
            }
            for (const SignDef& s : l.signs) {
                if (file.road && s.type == "YieldSign") {
                    EXPECT_TRUE(paintedNear(l, "giveway", s.at.pos, 6, 0, 4))
                        << who << ": no give-way triangles at " << s.name;
                }
            }
            const std::vector<Outline> lanes = drivable(l);
            ASSERT_FALSE(lanes.empty()) << who;
            // A yard's fences, containers and stacks keep off the car's way as well: every leg of
            // the route, as wide as a car.
            std::vector<Outline> path;
            for (const std::vector<RoutePoint>* r : {&l.route, &l.carelessRoute})
                for (size_t i = 0; i + 1 < r->size(); ++i) {
                    Vec3 a = (*r)[i].pos, b = (*r)[(i + 1)].pos, d = b - a;
                    float len = std::sqrt(d.x * d.x + d.z * d.z);
                    if (len < 0.01f) continue;
                    float yaw = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
                    path.push_back(box(a + d * 0.5f, yaw, {2.4f, len + 2.4f}));
                }
            ASSERT_FALSE(path.empty()) << who;
            for (size_t i = 0; i < l.decorations.size(); ++i) {
                const DecorationDef& d = l.decorations[i];
                if (d.kind != "fence" && d.kind != "container" && d.kind != "pallets" &&
                    d.kind != "crates")
                    continue;
                for (const Outline& fp : footprints(d))
                    for (const Outline& leg : path)
                        ASSERT_FALSE(overlap(fp, leg)) << who << ": decorations[" << i << "] ("
                                                       << d.kind << ") stands across the route";
            }
            for (size_t i = 0; i < l.decorations.size(); ++i)
                for (const Outline& fp : footprints(l.decorations[i]))
                    for (const Outline& lane : lanes)
                        ASSERT_FALSE(overlap(fp, lane))
                            << who << ": decorations[" << i << "] (" << l.decorations[i].kind
                            << ") stands on a lane";
        }
    }
}

TEST(LevelDressing, TheLaneCheckSeesADecorationOnTheRoad) {
    // The same check on a small level: a tree beside the road is fine, one on it, a row whose
    // wobble may carry it onto the road, or a building over a bent piece of road is not.
    struct Case {
        const char* decoration;
        bool onLane;
    };
    const Case cases[] = {
        {R"({"kind": "tree", "pos": [9, 0]})", false},
        {R"({"kind": "tree", "pos": [5, 0]})", true},
        {R"({"kind": "bush", "from": [5.2, -20], "to": [5.2, 20], "every": 5})", true},
        {R"({"kind": "bush", "from": [7, -20], "to": [7, 20], "every": 5})", false},
        {R"({"kind": "building", "pos": [-6, 40], "size": [6, 6]})", true},
    };
    for (const Case& c : cases) {
        LevelFile f;
        std::string err;
        ASSERT_TRUE(parseLevelText(
            withLook(R"("surfaces": [{"kind": "road", "pos": [0, 0], "size": [7, 60]},
                        {"kind": "road", "points": [[-3.5, 30], [3.5, 30], [-1, 42], [-8, 40]]}],
                        "decorations": [)" +
                     std::string(c.decoration) + "]"),
            "t.json", f, &err))
            << err;
        const LevelDef& l = f.levels[0];
        bool hit = false;
        for (const Outline& fp : footprints(l.decorations[0]))
            for (const Outline& lane : drivable(l)) hit = hit || overlap(fp, lane);
        EXPECT_EQ(hit, c.onLane) << c.decoration;
    }
}
