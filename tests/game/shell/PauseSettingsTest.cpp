/*
 * Checks the pause screen's sensitivity bar and control choices, and how they share stored
 * preferences with the settings dialog. Tests seed the preferences they need, call build() to
 * create both components, and run a frame before reading anything back. Mouse input is set on the
 * runtime and acted on as frames run. The stored sensitivity is five times the bar's fill, so 1.75
 * shows as 0.35.
 */
#include "game/shell/PauseSettings.hpp"

#include <gtest/gtest.h>

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/SettingPanelManager.hpp"

namespace {

struct PauseSettingsTest : ::testing::Test {
    Runtime rt;
    PauseSettings* ps = nullptr;
    SettingPanelManager* spm = nullptr;

    Button* button(const char* name, Object* canvas, float x) {
        Object* o = rt.createUi(name, canvas);
        o->rect.anchor = {0, 0};
        o->rect.pivot = {0, 0};
        o->rect.anchoredPosition = {x, 100};
        o->rect.size = {60, 60};
        o->add<Image>();
        return o->add<Button>();
    }
    // Call this after seeding preferences, because the components read them as they start. The
    // scope delays waking until the fields below are set.
    void build() {
        Runtime::BuildScope scope(rt);
        Object* canvas = rt.createUi("canvas");
        canvas->rect.anchor = {0, 0};
        canvas->rect.pivot = {0, 0};
        canvas->rect.size = {1280, 720};
        canvas->add<Canvas>();
        spm = rt.create("SettingPanelManager")->add<SettingPanelManager>();
        ps = rt.create("PauseSettings")->add<PauseSettings>();
        ps->SteeringFill = rt.createUi("fill", canvas)->add<Image>();
        ps->SteerLeft = button("SteerLeft", canvas, 100);
        ps->SteerRight = button("SteerRight", canvas, 400);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60);
    }
    // Points at the middle of the button and only sets the input state; the next frame acts on it.
    void mouseOn(Button* b, bool down) {
        ScreenRect r = b->object()->screenRect();
        rt.input.mouse = {r.x + r.w / 2, r.y + r.h / 2};
        rt.input.mouseDown = down;
    }
};

TEST_F(PauseSettingsTest, MouseHoldRunsUntilReleasedEvenPastTheDisabledPoint) {
    // Marks the first start as done; otherwise the stored 1.75 would be replaced by 1.
    rt.prefs().setInt(PrefKeys::FirstRunSet, 1);
    rt.prefs().setFloat(PrefKeys::SteerSens, 1.75f);  // fill 0.35
    build();
    frames(1);
    EXPECT_NEAR(ps->SteeringFill->fillAmount, 0.35f, 1e-6f);
    mouseOn(ps->SteerLeft, true);
    // From 0.35 down to 0.2 is 0.15, or 50 steps of the 0.003 that the right button shows below,
    // so 60 frames are enough to reach the bottom.
    frames(60);
    EXPECT_FALSE(ps->SteerLeft->interactable);
    EXPECT_TRUE(ps->isLeft);
    EXPECT_LE(ps->SteeringFill->fillAmount, 0.2f + 1e-4f);  // reached the bottom while held
    rt.input.mouseDown = false;
    frames(1);
    EXPECT_FALSE(ps->isLeft);
    EXPECT_NEAR(rt.prefs().getFloat(PrefKeys::SteerSens), ps->SteeringFill->fillAmount * 5, 1e-4f);

    float before = ps->SteeringFill->fillAmount;
    mouseOn(ps->SteerRight, true);
    frames(10);
    rt.input.mouseDown = false;
    frames(5);
    // Only the ten held frames count, adding 0.03; the five after the release add nothing.
    EXPECT_NEAR(ps->SteeringFill->fillAmount, before + 10 * 0.003f, 1e-4f);
    EXPECT_TRUE(ps->SteerLeft->interactable);
}

TEST_F(PauseSettingsTest, ChoicesMadeHereSurviveTheDialogSaveOnResume) {
    // This flag belongs to the dialog. FirstRunSet stays unset, so the pause settings still go
    // through their first start.
    rt.prefs().setInt(PrefKeys::FirstRun, 1);
    rt.prefs().setInt(PrefKeys::Controls, 1);
    build();
    frames(1);  // the dialog read scheme 1, and the first start of the pause settings kept it
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::Controls), 1);
    ps->SetControls(2);
    ps->RightSideSelect();
    // The dialog read scheme 1 when it was built, and its save must not write that old value over
    // the 2 chosen since.
    spm->SaveSettings();  // what resuming does
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::Controls), 2);
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::ControlDirection), 1);
}

TEST_F(PauseSettingsTest, FirstStartKeepsTheSeededSchemeAndSetsSensitivityOne) {
    build();
    frames(1);
    // The wheel the dialog seeded on the first launch, the scheme the settings screen shows.
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::Controls), 1);
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::ControlDirection), 0);
    EXPECT_EQ(rt.prefs().getFloat(PrefKeys::SteerSens), 1.0f);
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::FirstRunSet), 1);
    EXPECT_FLOAT_EQ(ps->SteeringFill->fillAmount, 0.2f);
    // A later start keeps what the player chose.
    rt.prefs().setFloat(PrefKeys::SteerSens, 3.0f);
    rt.prefs().setInt(PrefKeys::Controls, 2);
    // Stands for a second start: FirstRunSet is now 1, so the stored 3 is kept and shown as 3 / 5
    // = 0.6.
    ps->TotalCheckSettings();
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::Controls), 2);
    EXPECT_FLOAT_EQ(ps->SteeringFill->fillAmount, 0.6f);
}

}  // namespace
