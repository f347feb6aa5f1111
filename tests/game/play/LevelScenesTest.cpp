/*
 * Pins the table that assigns a scene to each level index, and the choice of scene by mode and
 * index that sends a player past the last level to the main menu.
 */
#include "game/play/LevelScenes.hpp"

#include <gtest/gtest.h>

TEST(LevelScenes, MasksMatchTheSceneOfEveryIndex) {
    const std::vector<int> pro = {0,  1,  2,  9,  10, 11, 18, 19, 20,
                                  26, 27, 28, 35, 36, 37, 44, 45, 46};
    const std::vector<int> forest = {6,  7,  8,  15, 16, 17, 21, 22, 23,
                                     29, 30, 31, 38, 39, 40, 47, 48, 49};
    const std::vector<int> industrial = {3, 4, 5, 12, 13, 14, 24, 25, 32, 33, 34, 41, 42, 43};
    for (int i : pro) EXPECT_STREQ(levelSceneByIndex(i), "Pro Parking") << i;
    for (int i : forest) EXPECT_STREQ(levelSceneByIndex(i), "Open area Forest") << i;
    for (int i : industrial) EXPECT_STREQ(levelSceneByIndex(i), "Industrial Environment") << i;
    // An index listed twice would fail one of the loops above, so 18 + 18 + 14 = 50 entries mean
    // no gap and no overlap.
    EXPECT_EQ(pro.size() + forest.size() + industrial.size(), 50u)
        << "every index below 50 has one scene";
    EXPECT_STREQ(levelSceneByIndex(50), "");
    EXPECT_STREQ(levelSceneByIndex(63), "");
    EXPECT_STREQ(levelSceneByIndex(-1), "");
}

// Index 24 is the last one played in a mode. Index 25 goes to MainMenu even though the table above
// gives it a scene.
TEST(LevelScenes, FinishedModesGoHomeAndBeginnerHasOneScene) {
    struct Case {
        int mode, index;
        const char* scene;
    } cases[] = {
        {0, 0, "Beginner"},         {0, 24, "Beginner"},
        {0, 25, "MainMenu"},        {1, 4, "Industrial Environment"},
        {2, 7, "Open area Forest"}, {1, 24, "Industrial Environment"},
        {1, 25, "MainMenu"},        {2, 26, "MainMenu"},
    };
    for (auto& c : cases)
        EXPECT_EQ(sceneForLevel(c.mode, c.index), c.scene) << c.mode << "/" << c.index;
}
