// A level's look in its level file: grounds, markings and decorations, and what the loader does
// with the ones it cannot use (the level still loads; the file and the entry are named).
#include <gtest/gtest.h>

#include <string>

#include "scenes/LevelContent.hpp"

namespace {
std::string withLook(const std::string& look) {
    return R"({"levels": [{"name": "Test", "start": {"pos": [0, -20]}, "spots": [{"pos": [0, 10]}], )" +
           look + R"(, "route": [{"pos": [0, 0]}, {"pos": [0, 10]}]}]})";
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
