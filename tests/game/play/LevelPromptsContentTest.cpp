// The start-prompt and guide entries of level data, and what the loader says when they are wrong.
#include <gtest/gtest.h>

#include <string>

#include "scenes/LevelContent.hpp"

namespace {
// Wraps one entry, or several joined by commas, in the smallest level these tests use. The commas
// on both sides of extra are written here, so extra must hold whole "key": value pairs with no
// comma at either end. The level is called Test because the expected messages quote that name.
std::string oneLevel(const std::string& extra) {
    return R"({"levels": [{"name": "Test", "start": {"pos": [0, -20]}, "spots": [{"pos": [0, 10]}], )" +
           extra + R"(, "route": [{"pos": [0, 0]}, {"pos": [0, 10]}]}]})";
}
}  // namespace

TEST(LevelPrompts, EntriesReachTheLevel) {
    LevelFile f;
    std::string err;
    ASSERT_TRUE(parseLevelText(
        oneLevel(
            R"("startPrompt": {"prompt": "engineThenSeatBelt", "hide": ["rearCam", "leftIndicator"],
                   "parkingCutscene": true},
                   "tutorials": [{"sign": "NoTurn", "pos": [0, -5], "size": [6, 2]}],
                   "controlsTutorial": true)"),
        "t.json", f, &err))
        << err;
    const LevelDef& l = f.levels[0];
    EXPECT_TRUE(l.prompt.engineThenSeatBelt);
    EXPECT_FALSE(l.prompt.onlySeatBelt || l.prompt.onlyEngine);
    EXPECT_TRUE(l.prompt.hideRearCam && l.prompt.hideLeftIndicator);
    EXPECT_FALSE(l.prompt.hideFrontCam || l.prompt.hideRightIndicator);
    EXPECT_TRUE(l.prompt.parkingCutscene);
    ASSERT_EQ(l.tutorials.size(), 1u);
    EXPECT_EQ(l.tutorials[0].thing, 9);
    // The file gives a ground position as two numbers; the second becomes z and the height is 0,
    // so [0, -5] is read as (0, 0, -5).
    EXPECT_EQ(l.tutorials[0].at.pos, (Vec3{0, 0, -5}));
    EXPECT_TRUE(l.controlsTutorial);

    // Without the entries a level asks for nothing.
    ASSERT_TRUE(parseLevelText(oneLevel(R"("props": [])"), "t.json", f, &err)) << err;
    // f still held the first level before this parse, so these checks also show that a parse
    // replaces the levels. Had it appended, levels[0] would still carry the earlier prompt.
    EXPECT_FALSE(f.levels[0].prompt.engineThenSeatBelt || f.levels[0].prompt.onlyEngine ||
                 f.levels[0].prompt.onlySeatBelt || f.levels[0].controlsTutorial);
    EXPECT_TRUE(f.levels[0].tutorials.empty());
}

TEST(LevelPrompts, BadEntriesNameTheFileAndTheEntry) {
    struct Case {
        const char* extra;
        const char* message;
    } cases[] = {
        {R"("startPrompt": {"prompt": "seatBeltFirst"})",
         "t.json: levels[0] (\"Test\").startPrompt.prompt: unknown prompt \"seatBeltFirst\""},
        {R"("startPrompt": {"hide": ["horn"]})",
         "t.json: levels[0] (\"Test\").startPrompt.hide[0]: unknown button \"horn\""},
        {R"("startPrompt": {"prompts": "none"})", "startPrompt: unknown field \"prompts\""},
        {R"("startPrompt": "none")", "startPrompt: expected an object"},
        {R"("tutorials": [{"sign": "Stopp", "pos": [0, 0]}])",
         "levels[0] (\"Test\").tutorials[0].sign: unknown guide \"Stopp\""},
        {R"("tutorials": [{"pos": [0, 0]}])", "tutorials[0]: missing sign"},
        {R"("tutorials": [{"sign": "Stop", "pos": [0, 0], "size": [0, 2]}])",
         "tutorials[0].size: sizes must be positive"},
        {R"("controlsTutorial": 1)", "controlsTutorial: expected true or false"},
    };
    // Each case has a single fault in an otherwise valid level and looks for its message anywhere
    // in the error. A fresh LevelFile per case makes the empty check below mean that a refused
    // file delivers no level at all.
    for (const Case& c : cases) {
        LevelFile f;
        std::string err;
        EXPECT_FALSE(parseLevelText(oneLevel(c.extra), "t.json", f, &err)) << c.extra;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.extra << "\n" << err;
        EXPECT_TRUE(f.levels.empty());
    }
}
