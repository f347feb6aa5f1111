// The Beginner level file: what ships, and what the loader says about broken level data.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes/LevelContent.hpp"

namespace {
// Checks the shipped Beginner level file and the errors the loader gives for bad data. The first
// test loads the real file from the source tree and looks at its contents as a whole. The refusal
// test builds small documents in memory, mostly by changing one part of the level that oneLevel()
// writes, and passes them to parseLevelText() under a made-up file name. Both ways in fill a
// LevelFile on success and an error string on failure.
const std::string kPath = std::string(PARKLINE_SOURCE_DIR) + "/content/levels/beginner.json";

// One level around a single spot at (0, 10), with `extra` spliced into the level object.
std::string oneLevel(const std::string& extra,
                     const std::string& route = R"([{"pos": [0, 0]}, {"pos": [0, 10]}])",
                     const std::string& goal = R"("spots": [{"pos": [0, 10]}])") {
    // The comma after `extra` is added only when there is something to splice, since JSON allows
    // no empty member. `goal` replaces the whole spots entry, so a case can swap in another kind
    // of goal.
    return R"({"levels": [{"name": "Test", "start": {"pos": [0, -20]}, )" + goal + ", " +
           (extra.empty() ? "" : extra + ", ") + R"("route": )" + route + "}]}";
}
}  // namespace

TEST(LevelContent, TheBeginnerFileHoldsTwentyFiveDrivableLevelsOnARisingCurve) {
    LevelFile f;
    std::string err;
    ASSERT_TRUE(loadLevelFile(kPath, f, &err)) << err;
    // Stops here on a wrong count, because the checks below index levels up to 24.
    ASSERT_EQ(f.levels.size(), 25u);
    const auto& l = f.levels;
    EXPECT_EQ(l[0].spots.size(), 1u);
    EXPECT_FALSE(l[0].spots[0].reverse);
    EXPECT_TRUE(l[0].props.empty());
    EXPECT_TRUE(l[1].spots.size() == 1 && l[1].spots[0].reverse);
    // The file's judging values reach every bay unless an entry sets its own.
    EXPECT_FLOAT_EQ(l[0].spots[0].bay.tolerance, 0.10f);
    EXPECT_FLOAT_EQ(l[4].neon.bay.maxAngle, 12.0f);
    // Kept where the level run's own scenario expects the third level to start.
    EXPECT_EQ(l[2].start.pos, (Vec3{-10, 0, -25}));
    EXPECT_FLOAT_EQ(l[2].start.yaw, 90.0f);

    std::set<size_t> sequenceSizes;
    std::set<std::string> tags;
    bool neon = false, academy = false, checkpoints = false;
    for (const LevelDef& d : l) {
        // Only levels with more than one spot are recorded, so single-spot levels do not add a 1
        // to the set compared below.
        if (d.spots.size() > 1) sequenceSizes.insert(d.spots.size());
        neon = neon || d.neon.present;
        academy = academy || d.academy.present;
        checkpoints = checkpoints || !d.checkpoints.empty();
        for (const PropDef& p : d.props) tags.insert(p.tag);
        EXPECT_GE(d.route.size(), 2u) << d.name;
    }
    EXPECT_EQ(sequenceSizes, (std::set<size_t>{2, 3, 4}));
    EXPECT_TRUE(neon && academy && checkpoints);
    // Comparing whole sets works both ways: each of these tags must occur somewhere, and no other
    // tag may.
    EXPECT_EQ(tags, (std::set<std::string>{"Prop", "TrafficCar", "Hurdle", "HardHurdles"}));
    // The later half asks more of the driver than the first levels.
    auto work = [](const LevelDef& d) {
        return d.props.size() + d.spots.size() + d.checkpoints.size();
    };
    size_t early = 0, late = 0;
    for (size_t i = 0; i < 5; ++i) early += work(l[i]);
    for (size_t i = 20; i < 25; ++i) late += work(l[i]);
    // Props, spots and checkpoints weigh the same; the last five levels together must hold more
    // than twice what the first five do.
    EXPECT_GT(late, 2 * early);
}

TEST(LevelContent, BrokenLevelsAreRefusedWithTheFileTheEntryAndTheProblem) {
    struct Case {
        // Names the case in failure messages, since all cases share one loop.
        const char* what;
        std::string doc;
        // A fragment the error must contain, not the whole message, so the wording around it is
        // free to change.
        const char* mentions;
    };
    // Where a change would break a second rule, the document is adjusted to avoid it: the spot at
    // z = 99 has its route extended to reach it. For the bay entered across its axis, the last leg
    // from (-4, 2) to (0, 10) runs 4 across and 8 along, and atan(4/8) is 26.6 degrees, which the
    // message gives as 26.
    const Case cases[] = {
        {"not JSON", "{levels: [", "not valid JSON"},
        {"spot outside the ground",
         oneLevel("", R"([{"pos": [0, 0]}, {"pos": [0, 99]}])", R"("spots": [{"pos": [0, 99]}])"),
         "levels[0] (\"Test\").spots[0]: lies outside the ground"},
        {"route through a prop",
         oneLevel(R"("props": [{"kind": "cone", "pos": [0.5, 0], "size": [0.6, 0.6]}])"),
         "passes too close to props[0]"},
        {"route that never reaches the spot",
         oneLevel("", R"([{"pos": [0, 0]}, {"pos": [4, 10]}])"),
         "never reaches the middle of spots[0]"},
        {"route that skips a checkpoint", oneLevel(R"("checkpoints": [{"pos": [20, -5]}])"),
         "never passes checkpoints[0]"},
        {"route too fast", oneLevel("", R"([{"pos": [0, 0], "speed": 90}, {"pos": [0, 10]}])"),
         "route[0].speed"},
        {"route of one point", oneLevel("", R"([{"pos": [0, 10]}])"),
         "needs at least two way points"},
        {"no route", R"({"levels": [{"start": {"pos": [0, 0]}, "spots": [{"pos": [0, 10]}]}]})",
         "missing route"},
        {"unknown tag", oneLevel(R"("props": [{"tag": "Wall", "pos": [9, 0]}])"),
         "props[0].tag: unknown tag \"Wall\""},
        {"unknown vehicle index",
         oneLevel("", R"([{"pos": [0, 0]}, {"pos": [0, 10]}])",
                  R"("academy": {"pos": [0, 10], "parked": [{"vehicle": 11, "pos": [0, 10]}]})"),
         "academy.parked[0].vehicle: unknown vehicle index 11"},
        {"two goals", oneLevel(R"("neon": {"pos": [0, 10]})"), "needs exactly one goal"},
        {"misspelt field", oneLevel(R"("prop": [])"), "unknown field \"prop\""},
        {"route into a reverse bay nose first",
         oneLevel("", R"([{"pos": [0, 0]}, {"pos": [0, 10]}])",
                  R"("spots": [{"pos": [0, 10], "reverse": true}])"),
         "route[1]: enters spots[0] forwards: it is a reverse bay"},
        {"route into a forward bay in reverse",
         oneLevel("", R"([{"pos": [0, 20]}, {"pos": [0, 10], "reverse": true}])",
                  R"("spots": [{"pos": [0, 10], "yaw": 180}])"),
         "enters spots[0] in reverse: it is a forward bay"},
        {"route into a bay across its axis",
         oneLevel("", R"([{"pos": [-4, 2]}, {"pos": [0, 10]}])"),
         "route[1]: comes into spots[0] 26 degrees off its axis"},
        {"tolerance too large",
         oneLevel("", R"([{"pos": [0, 0]}, {"pos": [0, 10]}])",
                  R"("spots": [{"pos": [0, 10], "tolerance": 2}])"),
         "spots[0].tolerance: must be from 0 to 0.5 m"},
        {"file's bay angle of zero", R"({"bay": {"maxAngle": 0}, "levels": []})",
         "bay.maxAngle: must be above 0"},
    };
    for (const Case& c : cases) {
        // A fresh file and error for each case, so nothing left by an earlier one can satisfy the
        // checks.
        LevelFile f;
        std::string err;
        EXPECT_FALSE(parseLevelText(c.doc, "levels/test.json", f, &err)) << c.what;
        // The name passed in is used for the message; the text itself comes from memory, so no
        // such file has to exist.
        EXPECT_NE(err.find("levels/test.json: "), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << c.what << ": " << err;
        // A refused document must not leave levels behind for a caller to pick up.
        EXPECT_TRUE(f.levels.empty()) << c.what;
    }
}

TEST(LevelContent, AMissingFileIsNamed) {
    LevelFile f;
    std::string err;
    EXPECT_FALSE(loadLevelFile("/nonexistent/beginner.json", f, &err));
    // rfind with position 0 can match only at the very start, so this is a prefix test and
    // whatever follows the prefix is left open. With no entry to blame, the message names the
    // document itself.
    EXPECT_EQ(err.rfind("/nonexistent/beginner.json: document: cannot be read", 0), 0u) << err;
}
