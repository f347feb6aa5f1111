// The editor's data: the shipped templates, where the pieces go, and the files it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/editor/SelfCreativeContent.hpp"

using namespace editor;

namespace {

// Distance over the ground: height is ignored, so only x and z have to match.
float flat(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A small valid file: a start straight, a right curve and the finish, one start, two prop sets.
std::string file(const std::string& patches, const std::string& propButtons = R"(["A", "B"])") {
    // A patch's "road" is an index into roadButtons: 0 is the straight, 1 the right curve, 2 the
    // finish. Each shape has two prop sets to match the two default prop buttons, so passing a
    // third button is enough to make the file invalid.
    return R"({
      "roadButtons": [
        {"label": "STRAIGHT", "shape": "straight", "length": 20},
        {"label": "CURVE RIGHT", "shape": "curveRight"},
        {"label": "PARKING", "shape": "finish", "length": 20}
      ],
      "propButtons": )" +
           propButtons + R"(,
      "startingPoints": [{"label": "S", "pos": [0, 4], "route": [{"pos": [0, 12]}]}],
      "propSets": {
        "straight": [[{"kind": "cone", "pos": [4, 5]}], []],
        "curveRight": [[], [{"kind": "roadblock", "pos": [4.39, 10.61], "yaw": 45}]],
        "finish": [[], []]
      },
      "templates": [{"name": "T", "patches": )" +
           patches + "}]}";
}

TEST(SelfCreativeContent, ShippedTemplatesLoadAndEveryRouteEndsInTheFinishBay) {
    EditorFile f;
    std::string err;
    ASSERT_TRUE(loadEditorFile(
        std::string(PARKLINE_SOURCE_DIR) + "/content/levels/selfcreative.json", f, &err))
        << err;
    EXPECT_GE(f.templates.size(), 3u);
    EXPECT_GE(f.starts.size(), 4u);
    for (const TemplateDef& t : f.templates) {
        EXPECT_GE(t.patches.size(), 4u) << t.name;
        EXPECT_LE(t.patches.size(), 7u) << t.name;
        // One route per starting point, in every template; adding a start to the file therefore
        // needs a route through each template.
        ASSERT_EQ(t.routes.size(), f.starts.size()) << t.name;
        for (const auto& r : t.routes) {
            // Stops the test here, because back() on an empty route is undefined.
            ASSERT_FALSE(r.empty());
            EXPECT_LT(flat(r.back().pos, t.finishPos), 0.01f) << t.name;
        }
    }
}

TEST(SelfCreativeContent, PiecesAreLaidEndToEndAndTheRouteFollowsThem) {
    EditorFile f;
    std::string err;
    ASSERT_TRUE(
        parseEditorText(file(R"([{"road": 0}, {"road": 1}, {"road": 2}])"), "t.json", f, &err))
        << err;
    const TemplateDef& t = f.templates[0];
    // The indexing below relies on exactly three patches, hence an assertion that ends the test.
    ASSERT_EQ(t.patches.size(), 3u);
    // The right curve begins where the straight ends and leaves facing +x; the finish follows it.
    EXPECT_LT(flat(t.patches[1].pos, {0, 0, 20}), 1e-3f);
    // A quarter turn to the right moves one radius ahead and one radius sideways: from (0, 20) it
    // ends at x = radius, z = 20 + radius, with the yaw gone from 0 to 90.
    EXPECT_LT(flat(t.patches[2].pos, {kCurveRadius, 0, 20 + kCurveRadius}), 1e-3f);
    EXPECT_NEAR(t.patches[2].yaw, 90.0f, 1e-3f);
    EXPECT_NEAR(t.finishYaw, 90.0f, 1e-3f);
    // At yaw 90 ahead means +x, so the bay's centre lies further along x than the point where its
    // patch begins.
    EXPECT_GT(t.finishPos.x, t.patches[2].pos.x + 4.0f);
    // The route: the start's own way, then along the road, never doubling back along z.
    const auto& r = t.routes[0];
    // The first point is the start's own waypoint from the file, [0, 12] read as x and z.
    EXPECT_LT(flat(r.front().pos, {0, 0, 12}), 1e-3f);
    // Past the curve the road runs along x and z stays level, so equal values must pass; the small
    // slack absorbs rounding.
    for (size_t i = 1; i < r.size(); ++i) EXPECT_GE(r[i].pos.z, r[i - 1].pos.z - 1e-3f);
    // Neighbouring points stay less than 12 apart, so a patch left out of the route would show up
    // as a long gap.
    for (size_t i = 1; i < r.size(); ++i) EXPECT_LT(flat(r[i].pos, r[i - 1].pos), 12.0f);
}

// Each document breaks one rule: too few patches, an unknown button, a prop button without a set,
// a last patch that is no finish, a first patch that is no straight. In the third case the buttons
// are 0 to 2 while a patch has sets 0 and 1, so prop 2 is the one named.
TEST(SelfCreativeContent, BadTemplatesAreRefusedNamingTheFileAndEntry) {
    struct Case {
        std::string doc, entry, what;
    } cases[] = {
        {file(R"([{"road": 0}])"), "templates[0].patches", "at least two road patches (found 1)"},
        {file(R"([{"road": 0}, {"road": 7}, {"road": 2}])"), "templates[0].patches[1].road",
         "road-piece button 7 does not exist"},
        {file(R"([{"road": 0}, {"road": 1}, {"road": 2}])", R"(["A", "B", "C"])"),
         "templates[0].patches[0].props", "prop 2 (C) is beyond the patch's 2 prop sets"},
        {file(R"([{"road": 0}, {"road": 1}, {"road": 1}])"), "templates[0].patches[2].road",
         "must be the parking finish"},
        {file(R"([{"road": 2}, {"road": 2}])"), "templates[0].patches[0].road",
         "must be a straight"},
    };
    for (const Case& c : cases) {
        EditorFile f;
        f.path = "untouched";
        std::string err;
        EXPECT_FALSE(parseEditorText(c.doc, "bad.json", f, &err)) << c.entry;
        EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
        // The colon marks the end of the entry. Without it "templates[0].patches" would also be
        // found inside "templates[0].patches[1].road", and a message about the wrong entry would
        // pass.
        EXPECT_NE(err.find(c.entry + ":"), std::string::npos) << err;
        EXPECT_NE(err.find(c.what), std::string::npos) << err;
        EXPECT_EQ(f.path, "untouched");  // nothing of a refused file is kept
    }
}

TEST(SelfCreativeContent, AMissingFileIsRefusedWithItsPath) {
    EditorFile f;
    std::string err;
    EXPECT_FALSE(loadEditorFile("/nonexistent/selfcreative.json", f, &err));
    EXPECT_NE(err.find("/nonexistent/selfcreative.json"), std::string::npos) << err;
}

}  // namespace
