// The level loader's checks, as every level file meets them, and the Pro Parking file itself.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/play/LevelScenes.hpp"
#include "scenes/LevelContent.hpp"

namespace {
// Taken from the source directory macro, so the tests read the shipped files wherever they are run
// from. File names are appended directly, hence the slash at the end.
const std::string kLevels = std::string(PARKLINE_SOURCE_DIR) + "/content/levels/";

// A level on a lane running north (x -4 to 4), a bay at its end; `extra` is spliced in.
std::string lane(const std::string& extra, const std::string& route,
                 const std::string& goal = R"("spots": [{"pos": [0, 20]}])") {
    // The road is centred on its position, so it covers z -25 to 25 and holds both the start at z
    // -20 and the bay at z 20. An empty `extra` also drops its comma, as the text must stay valid
    // JSON.
    return R"({"levels": [{"name": "Lane", "start": {"pos": [0, -20]}, )" + goal +
           R"(, "roads": [{"pos": [0, 0], "size": [8, 50]}])" +
           (extra.empty() ? "" : ", " + extra) + R"(, "route": )" + route + "}]}";
}
// The start is not a route point, so route[0] names the leg from z -20 to 0 and route[1] the leg
// from 0 to 20. Anything a case places at z 8 is therefore met on route[1].
const std::string kStraight = R"([{"pos": [0, 0]}, {"pos": [0, 20]}])";
}  // namespace

TEST(LevelValidator, EveryShippedLevelFilePassesTheSameChecks) {
    // The names are listed by hand, so a new level file is checked only once it is added here.
    for (const char* file : {"beginner.json", "pro_parking.json", "open_area_forest.json",
                             "industrial_environment.json", "rules_course.json"}) {
        LevelFile f;
        std::string err;
        EXPECT_TRUE(loadLevelFile(kLevels + file, f, &err)) << err;
        EXPECT_FALSE(f.levels.empty()) << file;
    }
}

TEST(LevelValidator, BadLevelsAreRefusedNamingTheLevelAndTheWayPoint) {
    struct Case {
        const char* what;
        std::string doc;
        const char* mentions;
    };
    // The first route runs from (0, -20) to (9, 0) and crosses the lane's edge at x 4, where z is
    // -20 + 20 * 4/9, about -11; that is the point in its message. Two routes miss a goal at z 20
    // by length alone: one runs on to z 23, the other backs up to z 14. The case without lanes
    // spells out its own document, since lane() adds a road to each level it makes.
    const Case cases[] = {
        {"a route that leaves the lane", lane("", R"([{"pos": [9, 0]}, {"pos": [0, 20]}])"),
         "levels[0] (\"Lane\").route[0]: leaves the road near (4, -11)"},
        {"a route across a parked car's box",
         lane(R"("props": [{"kind": "car", "pos": [0, 8], "size": [1.9, 4.4]}])", kStraight),
         "levels[0] (\"Lane\").route[1]: passes too close to props[0]"},
        {"a route ending past its bay",
         lane("", R"([{"pos": [0, 0]}, {"pos": [0, 20]}, {"pos": [0, 23]}])"),
         "levels[0] (\"Lane\").route[2]: ends outside its goal (spots[0])"},
        {"a route ending short of its neon target",
         lane("", R"([{"pos": [0, 0]}, {"pos": [0, 20]}, {"pos": [0, 14], "reverse": true}])",
              R"("neon": {"pos": [0, 20]})"),
         "route[2]: ends outside its goal (neon)"},
        {"a reverse guard crossed nose first",
         lane(R"("signs": [{"type": "ReverseParkingChecker", "name": "guardA", "pos": [0, 17.5],
                  "size": [2, 1], "spot": 0}])",
              kStraight, R"("spots": [{"pos": [0, 20], "reverse": true}])"),
         "route[1]: crosses signs[0] (\"guardA\", ReverseParkingChecker) the wrong way"},
        {"a stop sign met against its traffic",
         lane(R"("signs": [{"type": "StopSign", "name": "stopA", "pos": [0, 8], "yaw": 180}])",
              kStraight),
         "route[1]: crosses signs[0] (\"stopA\", StopSign) the wrong way"},
        {"a route into a no-entry lane",
         lane(R"("signs": [{"type": "DonotEnterSign", "name": "noEntryA", "pos": [0, 8]}])",
              kStraight),
         "route[1]: drives into signs[0] (\"noEntryA\", DonotEnterSign)"},
        {"a checker beside the lane",
         lane(R"("signs": [{"type": "NoParkingSign", "name": "noParkA", "pos": [12, 8]}])",
              kStraight),
         "signs[0] (\"noParkA\"): stands off the road it guards"},
        {"a speed sign no route crosses (no lanes given)",
         R"({"levels": [{"name": "Open", "start": {"pos": [0, -20]}, "spots": [{"pos": [0, 20]}],
             "signs": [{"type": "SpeedLimitSign", "name": "limitA", "pos": [15, 0]}],
             "route": [{"pos": [0, 0]}, {"pos": [0, 20]}]}]})",
         "levels[0] (\"Open\").signs[0] (\"limitA\"): is off the road it guards"},
        {"a light without phases",
         lane(R"("lights": [{"name": "lightA", "pos": [0, 8], "phases": []}])", kStraight),
         "lights[0] (\"lightA\").phases: a light needs at least one phase"},
        {"a traffic car without a path", lane(R"("traffic": [{"name": "vanA"}])", kStraight),
         "traffic[0] (\"vanA\"): missing path"},
        {"a walker standing still",
         lane(R"("crossings": [{"name": "zebraA", "pos": [0, 8], "people": [{"path": [[1, 8]]}]}])",
              kStraight),
         "people[0].path: needs at least 2 points"},
        {"two goals", lane(R"("neon": {"pos": [0, 10]})", kStraight), "needs exactly one goal"},
        {"an unknown time of day", lane(R"("timeOfDay": "noon")", kStraight),
         "timeOfDay: unknown time of day \"noon\""},
        {"a mode without an index", lane(R"("mode": 1)", kStraight), "mode and index go together"},
        {"a level index past the mode's last", lane(R"("mode": 2, "index": 25)", kStraight),
         "index: expected a level index from 0 to 24"},
        {"an unknown surface", lane(R"("roads": [{"kind": "grass", "pos": [0, 0]}])", kStraight),
         "roads[0].kind: unknown surface \"grass\""},
    };
    for (const Case& c : cases) {
        LevelFile f;
        std::string err;
        EXPECT_FALSE(parseLevelText(c.doc, "levels/test.json", f, &err)) << c.what;
        // rfind with position 0 matches only at the start, so the message must open with the name
        // passed to the parser, not just contain it.
        EXPECT_EQ(err.rfind("levels/test.json: ", 0), 0u) << c.what << ": " << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << c.what << ": " << err;
        // A refused file must yield no levels, so a caller that ignores the result has nothing
        // half-checked to play.
        EXPECT_TRUE(f.levels.empty()) << c.what;
    }
}

TEST(LevelValidator, TwoLevelsOfTheSameModeAndIndexAreRefused) {
    const std::string one =
        R"({"name": "A", "mode": 1, "index": 9, "start": {"pos": [0, -20]},
            "spots": [{"pos": [0, 20]}], "route": [{"pos": [0, 0]}, {"pos": [0, 20]}]})";
    std::string two = one;
    // The two levels differ only in their name, so the clash can come only from mode and index.
    // The 3 replaced characters are the letter with its two quotes.
    two.replace(two.find("\"A\""), 3, "\"B\"");
    LevelFile f;
    std::string err;
    EXPECT_FALSE(parseLevelText("{\"levels\": [" + one + ", " + two + "]}", "t.json", f, &err));
    EXPECT_NE(err.find("levels[1] (\"B\").index: a second level 9 of mode 1 (\"A\" is one)"),
              std::string::npos)
        << err;
    // The pair has to be unique, not the index alone: with B moved to mode 2, the same index 9
    // loads. The 9 passed here is the length of the replaced text.
    two.replace(two.find("\"mode\": 1"), 9, "\"mode\": 2");
    EXPECT_TRUE(parseLevelText("{\"levels\": [" + one + ", " + two + "]}", "t.json", f, &err))
        << err;
}

TEST(LevelValidator, ProParkingHoldsEachOfItsIndicesOfBothModesOnceAndSaysHowEachStarts) {
    LevelFile f;
    std::string err;
    ASSERT_TRUE(loadLevelFile(kLevels + "pro_parking.json", f, &err)) << err;
    std::set<std::pair<int, int>> held;
    for (const LevelDef& l : f.levels) {
        EXPECT_EQ(std::string(levelSceneByIndex(l.index)), "Pro Parking") << l.name;
        held.insert({l.mode, l.index});
        EXPECT_FALSE(l.roads.empty()) << l.name;
    }
    // The expected pairs come from the game's own index table, so the comparison catches a
    // mismatch in either direction: a level missing from the file or one too many.
    std::set<std::pair<int, int>> wanted;
    for (int mode : {1, 2})
        for (int k = 0; k < kLevelsPerMode; ++k)
            if (std::string(levelSceneByIndex(k)) == "Pro Parking") wanted.insert({mode, k});
    EXPECT_EQ(held, wanted);
    // A set hides repeats, so the count is taken from the list itself. As the loader refuses a
    // repeated pair, 18 levels means nine indices in each of the two modes.
    EXPECT_EQ(f.levels.size(), 18u);

    // Each level spells out its prompt, intro, hidden buttons and light rather than leaning on
    // defaults; the Expert ones open with the flight and both prompts.
    std::ifstream in(kLevels + "pro_parking.json");
    std::stringstream text;
    text << in.rdbuf();
    // The raw JSON is read a second time because a loaded level can't show whether a value was
    // written or filled in.
    const auto doc = nlohmann::json::parse(text.str());
    for (const auto& l : doc["levels"]) {
        const std::string name = l["name"];
        // This has to stop the test on failure: the document is const, and nlohmann's const
        // operator[] must not be given a key that is absent.
        ASSERT_TRUE(l.contains("timeOfDay") && l.contains("startPrompt")) << name;
        const auto& sp = l["startPrompt"];
        EXPECT_TRUE(sp.contains("prompt") && sp.contains("parkingCutscene") && sp.contains("hide"))
            << name;
        if (l["mode"] == 2) {
            EXPECT_EQ(sp["prompt"], "engineThenSeatBelt") << name;
            EXPECT_EQ(sp["parkingCutscene"], true) << name;
            EXPECT_NE(l["timeOfDay"], "day") << name;
        }
    }
    // The Average mode's first level teaches the controls.
    for (const LevelDef& l : f.levels)
        if (l.mode == 1 && l.index == 0) {
            EXPECT_TRUE(l.controlsTutorial);
        }
}
