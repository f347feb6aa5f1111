// The editor's camera rig and road patches on a bare runtime.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "game/editor/CamLerpSelfMode.hpp"
#include "game/editor/RoadPatch.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {
struct EditorBare : ::testing::Test {
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    Runtime rt;
    void SetUp() override { rt.setPrefs(prefs.get()); }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) rt.frame(1.0f / 60.0f);
    }
};

TEST_F(EditorBare, TheEditorCameraEasesOntoItsViewpointAndStaysThere) {
    Object* rig = rt.create("rig");
    rig->localPosition = {0, 60, 0};
    auto* cam = rig->add<CamLerpSelfMode>();
    cam->time2reach = 2.0f;
    Object* lens = rt.create("lens", rig);
    lens->add<Camera>()->height = 60;
    Object* view = rt.create("view");
    view->localPosition = {30, 40, 30};
    view->localRotation = Quat::yaw(90);
    cam->SetTarget(view);
    seconds(0.1f);
    // It sets off gently...
    EXPECT_GT(rig->position().x, 1.0f);
    EXPECT_LT(rig->position().x, 10.0f);
    // ...and, each step starting where the last ended, is nearly there long before the end.
    seconds(0.6f);
    EXPECT_GT(rig->position().x, 28.0f);
    seconds(1.4f);
    EXPECT_NEAR(rig->position().x, 30.0f, 1e-3f);
    EXPECT_NEAR(rig->position().y, 40.0f, 1e-3f);
    EXPECT_NEAR(rig->rotation().yawDegrees(), 90.0f, 0.01f);
    // Higher up sees more: the lens follows the rig's height.
    EXPECT_NEAR(lens->get<Camera>()->height, 40.0f, 1e-3f);
    // A new target starts a new flight from the pose reached.
    cam->SetTarget(rt.create("other"));
    EXPECT_FLOAT_EQ(cam->t, 0.0f);
    cam->HideCamera();
    EXPECT_EQ(cam->Target, nullptr);
    EXPECT_FALSE(lens->activeSelf());
    seconds(0.5f);
    EXPECT_NEAR(rig->position().x, 30.0f, 1e-3f);
}

TEST_F(EditorBare, ALaidPatchWearsTheStoredPropSetAndAStoredSetItLacksLeavesItBare) {
    struct Case {
        int stored;
        int shown;  // -1: none
    } cases[] = {{1, 1}, {0, 0}, {5, -1}, {-1, -1}};
    for (const Case& c : cases) {
        prefs->setInt(PrefKeys::Prop, c.stored);
        Object* parent = rt.create("patches");
        rt.create("first", parent);
        Object* patch = rt.create("second", parent);
        patch->setActive(false);
        auto* rp = patch->add<RoadPatch>();
        for (int s = 0; s < 3; ++s) rp->propsList.push_back(rt.create("set", patch));
        patch->setActive(true);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(rp->propsList[s]->activeSelf(), s == c.shown) << "stored " << c.stored;
    }
}
}  // namespace
