// A level's look is laid out when the level first shows, not when its scene is built.
#include "scenes/LevelDressing.hpp"

#include <gtest/gtest.h>

#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"

TEST(LevelDressingLayout, RowsAndRepeatsAreLaidOutWhenTheLevelFirstShows) {
    Runtime rt;
    LevelDef l;
    MarkingDef bays;
    bays.kind = "bay";
    bays.size = {2.5f, 5};
    bays.count = 4;
    l.markings.push_back(bays);
    DecorationDef trees;
    trees.kind = "tree";
    trees.size = {5, 5};
    trees.at.pos = {0, 0, 20};
    trees.to = {20, 0, 20};
    trees.every = 5;
    l.decorations.push_back(trees);
    SurfaceDef lot;
    lot.kind = "asphalt";
    lot.size = {30, 30};
    l.surfaces.push_back(lot);

    Object* level = rt.create("mission0");
    level->setActive(false);
    buildLevelDressing(rt, level, l);
    rt.frame(1.0f / 60);
    Object* dressing = level->findChild("dressing");
    ASSERT_NE(dressing, nullptr);
    EXPECT_EQ(dressing->childCount(), 0) << "a level nobody plays costs no scenery";

    level->setActive(true);
    rt.frame(1.0f / 60);
    // One ground, four bays side by side, five trees from one end of the row to the other.
    ASSERT_EQ(dressing->childCount(), 1 + 4 + 5);
    EXPECT_EQ(dressing->findChild("surface0")->get<Shape>()->look, "surface.asphalt");
    for (int k = 0; k < 4; ++k) {
        Object* bay = dressing->findChild("marking" + std::to_string(k));
        ASSERT_NE(bay, nullptr);
        EXPECT_NEAR(bay->position().x, -3.75f + 2.5f * k, 1e-4f);
    }
    Object* first = dressing->findChild("decoration0");
    Object* last = dressing->findChild("decoration4");
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(first->position().x, 0, 1.0f);
    EXPECT_NEAR(last->position().x, 20, 1.0f);
    EXPECT_EQ(last->get<Shape>()->look, "decor.tree");

    level->setActive(false);
    level->setActive(true);
    rt.frame(1.0f / 60);
    EXPECT_EQ(dressing->childCount(), 10) << "laid out once";
}
