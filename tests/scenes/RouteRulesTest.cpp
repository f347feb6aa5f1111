// A level's recorded route must win it by the rules: the loader names a route that would break
// one (the level still loads), and refuses bad values of the fields that let it keep them.
#include <gtest/gtest.h>

#include <string>

#include "scenes/LevelContent.hpp"

namespace {
// A straight road north from z -40 to a bay at z 30, with the given rule parts and route points.
std::string road(const std::string& parts, const std::string& route) {
    // `parts` brings its own trailing comma and may be empty, while `route` needs at least one
    // point because a comma follows it. The last point is in the bay, so no case fails for missing
    // its goal. The first point a case gives is route[0], reached from the start at z -40.
    return R"({"levels": [{"name": "Road", "start": {"pos": [0, -40]}, "spots": [{"pos": [0, 30]}], )" +
           parts + R"("route": [)" + route + R"(, {"pos": [0, 30], "speed": 6}]}]})";
}
// The sign's area covers z -3 to 3, so a stop at z 0 is inside it, while a leg ending at z 10 only
// passes through.
const std::string kStop =
    R"("signs": [{"type": "StopSign", "name": "stopA", "pos": [0, 0], "size": [6, 6]}], )";
// The sign says 30, but the highest accepted route speed is 23: the cases let 23 pass and have 24
// named.
const std::string kLimit =
    R"("signs": [{"type": "SpeedLimitSign", "name": "limitA", "pos": [0, 0], "size": [6, 8], "limit": 30}], )";
// No limit is written here, so the 20 in the expected message comes from the loader.
const std::string kSchool =
    R"("signs": [{"type": "SchoolSpeedLimit", "name": "schoolA", "pos": [0, 0], "size": [6, 4]}], )";
// A posted 40 gives a cap of 20, so a curve does not share the margin of 7 that the speed limit
// sign has.
const std::string kCurve =
    R"("signs": [{"type": "CurveAdvisorySpeed", "name": "curveA", "pos": [0, 0], "size": [6, 8], "limit": 40}], )";
const std::string kTurn =
    R"("signs": [{"type": "IndicatorChecker", "name": "turnA", "pos": [0, 0], "size": [6, 6], "turn": "LeftTurn"}], )";
// The area spans x 0.5 to 2.5 and the route runs along x 0, so the line itself misses it by 0.5.
// The case holds only if the check allows for the car's width.
const std::string kNoEntry =
    R"("signs": [{"type": "DonotEnterSign", "name": "noEntryA", "pos": [1.5, 0], "size": [2, 6]}], )";
const std::string kBox =
    R"("signs": [{"type": "DonotBlock", "name": "boxA", "pos": [0, 0], "size": [6, 6]}], )";
const std::string kLight =
    R"("lights": [{"name": "lightA", "pos": [0, 0], "phases": [{"light": "green", "seconds": 2}]}], )";
}  // namespace

TEST(RouteRules, RoutesThatBreakARuleAreNamedWithTheirLeg) {
    struct Case {
        const char* what;
        std::string doc;
        std::string message;  // empty: the level loads
    };
    // Broken rules come back as warnings on a level that loads; unknown names and bad values
    // refuse the file. The two accepted indicator cases differ in where it is switched on: at z
    // -10, before the area, or at z 1, already inside it.
    const Case cases[] = {
        {"rolls through a stop", road(kStop, R"({"pos": [0, 10], "speed": 12})"),
         "passes StopSign \"stopA\" without a \"stop\" point inside it"},
        {"stops at the stop",
         road(kStop, R"({"pos": [0, 0], "speed": 8, "stop": 1}, {"pos": [0, 10], "speed": 12})"),
         ""},
        {"too fast under a limit", road(kLimit, R"({"pos": [0, 10], "speed": 24})"),
         "route[0]: drives 24 km/h through SpeedLimitSign \"limitA\" (at most 23)"},
        {"under the limit", road(kLimit, R"({"pos": [0, 10], "speed": 23})"), ""},
        {"too fast into a school zone", road(kSchool, R"({"pos": [0, 10], "speed": 21})"),
         "at most 20"},
        {"too fast round a curve", road(kCurve, R"({"pos": [0, 10], "speed": 21})"), "at most 20"},
        {"no indicator", road(kTurn, R"({"pos": [0, 10], "speed": 12})"),
         "enters IndicatorChecker \"turnA\" without the left indicator on"},
        {"wrong indicator",
         road(
             kTurn,
             R"({"pos": [0, -10], "speed": 12, "indicator": "right"}, {"pos": [0, 10], "speed": 12})"),
         "without the left indicator on"},
        {"indicator before",
         road(
             kTurn,
             R"({"pos": [0, -10], "speed": 12, "indicator": "left"}, {"pos": [0, 10], "speed": 12})"),
         ""},
        {"indicator while inside",
         road(
             kTurn,
             R"({"pos": [0, 1], "speed": 12, "indicator": "left"}, {"pos": [0, 10], "speed": 12})"),
         ""},
        {"grazes a no-entry", road(kNoEntry, R"({"pos": [0, 10], "speed": 12})"),
         "route[0]: drives over DonotEnterSign \"noEntryA\""},
        {"holds in a box junction",
         road(kBox, R"({"pos": [0, 2], "speed": 8, "stop": 1}, {"pos": [0, 10], "speed": 12})"),
         "route[0]: holds still in DonotBlock \"boxA\""},
        {"waits for an unknown light",
         road("", R"({"pos": [0, 0], "speed": 12, "waitGreen": "lightB"})"),
         "route[0].waitGreen: unknown light \"lightB\""},
        {"waits for its light",
         road(kLight, R"({"pos": [0, 0], "speed": 12, "waitGreen": "lightA"})"), ""},
        {"waits for an unknown crossing",
         road("", R"({"pos": [0, 0], "speed": 12, "waitClear": "zebraB"})"),
         "route[0].waitClear: unknown crossing \"zebraB\""},
        {"bad indicator", road("", R"({"pos": [0, 0], "speed": 12, "indicator": "up"})"),
         "route[0].indicator: unknown indicator \"up\" (left, right, off)"},
        {"endless stop", road("", R"({"pos": [0, 0], "speed": 12, "stop": 0})"),
         "route[0].stop: seconds to hold"},
    };
    for (const Case& c : cases) {
        LevelFile f;
        std::string err;
        const bool ok = parseLevelText(c.doc, "levels/road.json", f, &err);
        // Folds both channels into one text, the first warning of an accepted level or the error
        // of a refused one, so that one table can hold both kinds. The emptiness check guards the
        // index, as an accepted level may have no warnings.
        std::string said = ok ? (f.warnings.empty() ? "" : f.warnings[0]) : err;
        if (c.message.empty()) {
            EXPECT_TRUE(ok && f.warnings.empty()) << c.what << ": " << said;
            continue;
        }
        EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(said.rfind("levels/road.json: ", 0), 0u) << c.what << ": " << said;
    }
}

TEST(RouteRules, ACarelessRouteNamesTheRuleItBreaksAndNeedsNotKeepIt) {
    // Drives through the stop's area at 12 with no stop point, which on the regular route would
    // draw a warning.
    const std::string careless =
        R"("carelessRoute": [{"pos": [0, 10], "speed": 12}, {"pos": [0, 30], "speed": 6}], )";
    LevelFile f;
    std::string err;
    ASSERT_TRUE(parseLevelText(
        road(kStop + careless +
                 R"("breaks": "StopSign", "mode": 2, "index": 6, "timeOfDay": "dusk", )",
             R"({"pos": [0, 0], "speed": 8, "stop": 1.5})"),
        "levels/road.json", f, &err))
        << err;
    // Refers into f, which the loop below parses into again, so the checks on it must stay above
    // that loop.
    const LevelDef& l = f.levels[0];
    EXPECT_EQ(l.carelessBreaks, "StopSign");
    EXPECT_EQ(l.carelessRoute.size(), 2u);
    EXPECT_FLOAT_EQ(l.route[0].stopSeconds, 1.5f);
    EXPECT_EQ(l.mode, 2);
    EXPECT_EQ(l.index, 6);
    EXPECT_EQ(l.timeOfDay, "dusk");

    // These refuse the file, unlike a route that breaks a rule. Each entry has one thing wrong,
    // such as a careless route without "breaks", "breaks" without a careless route, or a mode
    // without its index.
    const struct {
        std::string parts, message;
    } bad[] = {
        {kStop + careless, "a careless route needs \"breaks\""},
        {kStop + careless + R"("breaks": "YieldSign", )",
         "the level has no \"YieldSign\" to break"},
        {kStop + R"("breaks": "StopSign", )", "only with a carelessRoute"},
        {kStop + R"("mode": 1, )", "mode and index go together"},
        {kStop + R"("mode": 0, "index": 3, )", "expected 1 (Average) or 2 (Expert)"},
        {kStop + R"("timeOfDay": "noon", )", "unknown time of day \"noon\""},
    };
    for (const auto& b : bad) {
        // The route itself stops inside the sign's area each time, so the refusal can come only
        // from the added parts.
        EXPECT_FALSE(parseLevelText(road(b.parts, R"({"pos": [0, 0], "speed": 8, "stop": 1.5})"),
                                    "levels/road.json", f, &err))
            << b.message;
        EXPECT_NE(err.find(b.message), std::string::npos) << err;
    }
}
