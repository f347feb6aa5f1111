/*
 * Checks the rules behind the mode screens by running tables of inputs through them and comparing
 * the results: progress figures, the Expert lock, cleared counts, level-row looks and the scene a
 * chosen level loads. The rules that need saved state take a preference store, which the tests
 * fill in memory and read back, because several rules also write to it. The lock and video tables
 * build a new store per row so that no write leaks into the next one. The cleared-count and
 * school-drive tables keep one store for all their rows, so each row must overwrite the key it
 * depends on.
 */
#include "game/modes/ModeRules.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Prefs.hpp"

namespace {
using ModeRules::Look;

// A full course is 25 levels, so one level is 4 percent: 3 gives 12 and a fill of 3/25 = 0.12, and
// the fractional 12.5 gives 50. From 25 upward both figures stay at their maximum, so 40 still
// reads 100 and 1.
TEST(ModeProgress, CountsWholePercentOfTwentyFiveAndNeverPassesAFullCourse) {
    struct Case {
        float cleared;
        int percent;
        float fill;
    } cases[] = {
        {0, 0, 0},    {1, 4, 0.04f},   {3, 12, 0.12f}, {12.5f, 50, 0.5f}, {24, 96, 0.96f},
        {25, 100, 1}, {25.5f, 100, 1}, {26, 100, 1},   {40, 100, 1},
    };
    for (const Case& c : cases) {
        ModeRules::Progress p = ModeRules::modeProgress(c.cleared);
        EXPECT_EQ(p.percent, c.percent) << c.cleared;
        EXPECT_NEAR(p.fill, c.fill, 1e-5f) << c.cleared;
        EXPECT_EQ(ModeRules::percentText(p.percent), std::to_string(c.percent) + "%");
    }
}

TEST(ModeProgress, NamesTheVideosStillNeeded) {
    EXPECT_EQ(ModeRules::videosText(2), "2 VIDEOS");
    EXPECT_EQ(ModeRules::videosText(1), "1 VIDEO");
}

// In these rows the lock holds only with fewer than ten levels cleared and a stored M3 of 1 or 2.
// Values outside that pair, 3 and -1, leave Expert open and stay in the store as they are.
// Reaching ten levels writes 0, so a later drop in the average cannot bring the lock back.
TEST(ExpertLock, OpensAtTenAverageLevelsOrWhenNoVideoIsStillNeeded) {
    struct Case {
        float averageCleared;
        int m3;  // videos still needed, as stored
        bool locked;
        const char* label;
        int m3After;  // ten cleared levels write 0 for good
    } cases[] = {
        {8, 2, true, "2 VIDEOS", 2},  {9, 2, true, "2 VIDEOS", 2}, {10, 2, false, "", 0},
        {8, 1, true, "1 VIDEO", 1},   {9, 1, true, "1 VIDEO", 1},  {10, 1, false, "", 0},
        {8, 0, false, "", 0},         {9, 0, false, "", 0},        {10, 0, false, "", 0},
        {25, 2, false, "", 0},        {9, 3, false, "", 3},        {9, -1, false, "", -1},
        {-4, 2, true, "2 VIDEOS", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.averageCleared << " cleared, M3 " << c.m3);
        auto prefs = Prefs::inMemory();
        prefs->setFloat("LevelMode0Cleared", c.averageCleared);
        prefs->setInt("M3", c.m3);
        ModeRules::ExpertLock lock = ModeRules::evaluateExpertLock(*prefs);
        EXPECT_EQ(lock.locked, c.locked);
        if (c.locked) {
            EXPECT_EQ(lock.label, c.label);
        }
        // Evaluating the lock can change the store, so M3 is read back after the call. With 10
        // cleared a stored 2 becomes 0, while with 9 cleared it stays 2.
        EXPECT_EQ(prefs->getInt("M3"), c.m3After);
        EXPECT_EQ(prefs->getInt("UNlockOneTime"), 0) << "only a video or the result screen says so";
    }
    // The Beginner count and the Expert count open nothing.
    auto prefs = Prefs::inMemory();
    // M3 has to be 2 here: with 0 the lock would be open anyway and the two unrelated counts would
    // prove nothing.
    prefs->setInt("M3", 2);
    prefs->setFloat("LevelModeCleared", 25);
    prefs->setFloat("LevelMode1Cleared", 25);
    EXPECT_TRUE(ModeRules::evaluateExpertLock(*prefs).locked);
}

// A video takes one off M3 with a floor of 0, so 5 becomes 4 and -3 becomes 0. Opening and the
// UNlockOneTime flag both depend on the result being 0. The label uses the singular word even for
// 0 and 4, unlike videosText.
TEST(ExpertLock, TwoVideosOpenItOnceAndTheUnlockIsWrittenOnlyThen) {
    struct Case {
        int m3;  // before the video
        int m3After;
        bool opened;
        const char* label;
        int unlockOneTime;
    } cases[] = {
        {2, 1, false, "1 VIDEO", 0}, {1, 0, true, "0 VIDEO", 1},
        {0, 0, true, "0 VIDEO", 1},   // already open: kept at 0, never below
        {-3, 0, true, "0 VIDEO", 1},  // a damaged store
        {5, 4, false, "4 VIDEO", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "M3 " << c.m3);
        auto prefs = Prefs::inMemory();
        prefs->setInt("M3", c.m3);
        ModeRules::UnlockGrant g = ModeRules::grantUnlockVideo(*prefs);
        EXPECT_EQ(prefs->getInt("M3"), c.m3After);
        EXPECT_EQ(g.opened, c.opened);
        EXPECT_EQ(g.label, c.label);
        EXPECT_EQ(prefs->getInt("UNlockOneTime"), c.unlockOneTime);
    }
    // From the seeded 2: the first video leaves Expert locked, the second opens it, and the next
    // evaluation of the screen agrees.
    auto prefs = Prefs::inMemory();
    prefs->setInt("M3", 2);
    EXPECT_TRUE(ModeRules::evaluateExpertLock(*prefs).locked);
    EXPECT_FALSE(ModeRules::grantUnlockVideo(*prefs).opened);
    EXPECT_EQ(ModeRules::evaluateExpertLock(*prefs).label, "1 VIDEO");
    EXPECT_TRUE(ModeRules::grantUnlockVideo(*prefs).opened);
    EXPECT_FALSE(ModeRules::evaluateExpertLock(*prefs).locked);
    EXPECT_EQ(prefs->getInt("UNlockOneTime"), 1);
}

// Negative and NaN counts read as 0, but 30 is returned unchanged: the limit of 25 belongs to the
// progress figures, not to reading the count.
TEST(ClearedCount, AStoreThatLostItsMindReadsNoLevelsCleared) {
    auto prefs = Prefs::inMemory();
    struct Case {
        float stored;
        float read;
    } cases[] = {{3, 3}, {0, 0}, {-2, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {30, 30}};
    for (const Case& c : cases) {
        prefs->setFloat("LevelMode0Cleared", c.stored);
        EXPECT_EQ(ModeRules::clearedCount(*prefs, "LevelMode0Cleared"), c.read) << c.stored;
        // Mode numbers and key names are one apart: mode 1 reads "LevelMode0Cleared".
        EXPECT_EQ(ModeRules::clearedOfMode(*prefs, 1), c.read) << c.stored;
    }
    // Another type under the key reads as nothing cleared; so does a mode without levels.
    prefs->setInt("LevelModeCleared", 7);
    EXPECT_EQ(ModeRules::clearedOfMode(*prefs, 0), 0);
    EXPECT_EQ(ModeRules::clearedOfMode(*prefs, 4), 0);
}

// With 3 cleared, levels 0 to 2 are complete and level 3 is new. A count beyond the list, 26 of
// 25, marks nothing at all, just like 0. The row scrolls only in the cases that have a new level.
TEST(RowLooks, WonLevelsCompleteTheNextNewTheRestAsTheSceneLaidThem) {
    struct Case {
        float cleared;
        int length;
        int complete;  // levels 0 .. complete-1
        int newest;    // -1: none
        bool scrolls;
    } cases[] = {
        {0, 25, 0, -1, false},  {3, 25, 3, 3, true},     {2.5f, 25, 3, 2, true},
        {24, 25, 24, 24, true}, {25, 25, 25, -1, false}, {26, 25, 0, -1, false},
    };
    for (const Case& c : cases) {
        auto looks = ModeRules::rowLooks(c.cleared, c.length);
        ASSERT_EQ(static_cast<int>(looks.size()), c.length);
        for (int i = 0; i < c.length; ++i) {
            // New is tested before Complete because the two can overlap: 2.5 cleared gives three
            // complete levels, 0 to 2, and level 2 is also the newest.
            Look want = i == c.newest    ? Look::New
                        : i < c.complete ? Look::Complete
                                         : Look::SceneGiven;
            EXPECT_EQ(looks[i], want) << "cleared " << c.cleared << " level " << i;
        }
        EXPECT_EQ(ModeRules::rowScrolls(c.cleared, c.length), c.scrolls) << c.cleared;
    }
}

TEST(SchoolDrive, TheChosenListLevelIsTheLevelThatPlays) {
    auto prefs = Prefs::inMemory();
    // The four-mode screen leaves "Mode" as a float, which a level run reads as Beginner.
    prefs->setFloat("Mode", 1.0f);
    // An index past the last level, 25, leads to the main menu, while -4 plays the same scene as
    // level 0.
    struct Case {
        float selected;
        const char* scene;
    } cases[] = {{0, "Pro Parking"},         {3, "Industrial Environment"},
                 {7.9f, "Open area Forest"}, {24, "Industrial Environment"},
                 {25, "MainMenu"},           {-4, "Pro Parking"}};
    for (const Case& c : cases) {
        prefs->setFloat("selectedLevel", c.selected);
        EXPECT_EQ(ModeRules::schoolDriveScene(*prefs, ModeRules::SchoolList::Parking), c.scene)
            << c.selected;
        EXPECT_EQ(prefs->typeOf("Mode"), Prefs::Type::Int);
        EXPECT_EQ(prefs->getInt("Mode"), 1);
    }
    // This looks at what the last row, -4, left behind, so that row has to stay last.
    EXPECT_EQ(prefs->getFloat("selectedLevel"), 0.0f);  // the bad index was put right
    prefs->setFloat("selectedLevel", 4);
    // Mode was left as an int by the rows above, so it is made a float again; otherwise the check
    // that the lesson leaves it alone could not fail.
    prefs->setFloat("Mode", 0.0f);
    EXPECT_EQ(ModeRules::schoolDriveScene(*prefs, ModeRules::SchoolList::Lesson), "Lesson");
    EXPECT_EQ(prefs->typeOf("Mode"), Prefs::Type::Float);  // the lesson reads its own key
    EXPECT_EQ(ModeRules::schoolDriveScene(*prefs, ModeRules::SchoolList::License),
              "Industrial Environment");
}
}  // namespace
