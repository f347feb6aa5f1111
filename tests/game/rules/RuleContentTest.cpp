// Traffic-rule level data: what the rules course ships, and how bad sign, crossing, light and
// traffic entries are refused with the file and the entry named.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/rules/RuleLog.hpp"
#include "game/rules/RuleReport.hpp"
#include "scenes/LevelContent.hpp"

namespace {
// Wraps one piece of JSON in an otherwise complete level. The commas on both sides are supplied
// here, so extra must be a bare, non-empty "key": value member. The level has a single spot, which
// is why spot 3 is unknown in the table below.
std::string level(const std::string& extra) {
    return R"({"levels": [{"name": "Road", "start": {"pos": [0, -20]}, "spots": [{"pos": [0, 10]}], )" +
           extra + R"(, "route": [{"pos": [0, 0]}, {"pos": [0, 10]}]}]})";
}
}  // namespace

TEST(RuleContent, TheRulesCourseHasEveryCheckerOnItsRoad) {
    LevelFile f;
    std::string err;
    ASSERT_TRUE(loadLevelFile(
        std::string(PARKLINE_SOURCE_DIR) + "/content/levels/rules_course.json", f, &err))
        << err;
    // Stops the test here if the count is wrong, since the lines below index levels[0].
    ASSERT_EQ(f.levels.size(), 1u);
    // A set, so the check counts different sign types: a second sign of one type would not make up
    // for a missing type.
    std::set<std::string> types;
    for (const SignDef& s : f.levels[0].signs) types.insert(s.type);
    EXPECT_EQ(types.size(), 14u);
    EXPECT_EQ(f.levels[0].crossings.size(), 1u);
    EXPECT_FALSE(f.levels[0].lights.empty());
    EXPECT_EQ(f.levels[0].traffic.size(), 2u);
}

TEST(RuleContent, BadRuleEntriesNameTheFileTheEntryAndTheProblem) {
    // message is a fragment of the expected error. Some rows give the path from levels[0] down,
    // others just its tail, which is why it is searched for rather than compared whole.
    struct Case {
        const char* what;
        std::string extra;
        std::string message;
    };
    // A correct entry, parsed after the table as a counter-check. If level() itself produced bad
    // JSON, every row would be refused for the wrong reason, and this one would reveal it.
    const std::string sign = R"("signs": [{"type": "StopSign", "name": "stopA", "pos": [0, 0]}])";
    const Case cases[] = {
        {"unknown checker", R"("signs": [{"type": "StopSgn", "name": "stopA", "pos": [0, 0]}])",
         R"(levels[0] ("Road").signs[0] ("stopA").type: unknown sign "StopSgn")"},
        {"nameless sign", R"("signs": [{"type": "StopSign", "pos": [0, 0]}])",
         "levels[0] (\"Road\").signs[0]: missing name"},
        {"unknown crossing",
         R"("signs": [{"type": "StopSign", "name": "stopA", "pos": [0, 0], "zebra": "nowhere"}])",
         R"(signs[0] ("stopA").zebra: unknown crossing "nowhere")"},
        {"pedestrian without a path",
         R"("crossings": [{"name": "zebraA", "pos": [0, 0], "people": [{"speed": 1}]}])",
         R"(crossings[0] ("zebraA").people[0]: missing path)"},
        {"pedestrian path of one point",
         R"("crossings": [{"name": "zebraA", "pos": [0, 0], "people": [{"path": [[0, 0]]}]}])",
         R"(people[0].path: needs at least 2 points)"},
        {"traffic without a path", R"("traffic": [{"name": "busA", "speed": 5}])",
         R"(traffic[0] ("busA"): missing path)"},
        {"empty phase list", R"("lights": [{"name": "lightA", "pos": [0, 0], "phases": []}])",
         R"(lights[0] ("lightA").phases: a light needs at least one phase)"},
        {"unknown lamp",
         R"("lights": [{"name": "lightA", "pos": [0, 0], "phases": [{"light": "blue", "seconds": 2}]}])",
         "phases[0].light: expected red, yellow or green"},
        {"indicator without a turn",
         R"("signs": [{"type": "IndicatorChecker", "name": "turnA", "pos": [0, 0]}])",
         "turnA\").turn: an indicator checkpoint needs turn LeftTurn or RightTurn"},
        {"guard of a missing spot",
         R"("signs": [{"type": "ReverseParkingChecker", "name": "guardA", "pos": [0, 10], "spot": 3}])",
         "guardA\").spot: unknown spot 3"},
        {"limit on a stop sign",
         R"("signs": [{"type": "StopSign", "name": "stopA", "pos": [0, 0], "limit": 30}])",
         "stopA\").limit: only speed signs have a limit"},
        {"two signs of one name",
         R"("signs": [{"type": "StopSign", "name": "stopA", "pos": [0, 0]}, {"type": "YieldSign", "name": "stopA", "pos": [0, 5]}])",
         "signs[1] (\"stopA\"): a second sign of that name"},
        {"traffic off the ground", R"("traffic": [{"name": "busA", "path": [[0, 0], [0, 500]]}])",
         "path[1]: lies outside the ground"},
    };
    for (const Case& c : cases) {
        LevelFile f;
        std::string err;
        EXPECT_FALSE(parseLevelText(level(c.extra), "levels/road.json", f, &err)) << c.what;
        // rfind with position 0 can match at the start only, so this requires the error to begin
        // with the file name and not merely contain it.
        EXPECT_EQ(err.rfind("levels/road.json: ", 0), 0u) << c.what << ": " << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
        // A refused file must leave no half-read level behind for the caller.
        EXPECT_TRUE(f.levels.empty()) << c.what;
    }
    LevelFile ok;
    std::string err;
    EXPECT_TRUE(parseLevelText(level(sign), "levels/road.json", ok, &err)) << err;
}

TEST(RuleReport, BrokenRulesComeFirstAndOtherwiseInTheOrderTheyCame) {
    auto v = [](const char* where, bool kept) {
        RuleVerdict r;
        r.where = where;
        r.followed = kept;
        return r;
    };
    // Kept and broken rules alternate, so both groups have to be pulled together without being
    // reordered inside: the broken b and d come first, then the kept a and c. An unstable sort
    // could swap either pair.
    auto out = RuleReport::ordered({v("a", true), v("b", false), v("c", true), v("d", false)});
    std::string order;
    for (const RuleVerdict& r : out) order += r.where;
    EXPECT_EQ(order, "bdac");
}

TEST(RuleReport, SpeedsReadAsAPlayerWritesThem) {
    // Speeds are rounded to one decimal and a zero decimal is dropped: 61.538 reads 61.5, while
    // 9.99 rounds to 10.0 and reads 10.
    const std::pair<float, const char*> cases[] = {
        {20.0f, "20"}, {20.1f, "20.1"}, {61.538f, "61.5"}, {9.99f, "10"}, {0.0f, "0"}};
    for (auto [kmh, text] : cases) EXPECT_EQ(kmhText(kmh), text) << kmh;
}
