// The cutscene camera, the intro flight, the lesson cutscene, the garage-entry cutscene, the
// guide arrow and the chase lights, on a bare runtime.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Animator.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/WaypointMover.hpp"
#include "engine/Widgets.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/CamLerp.hpp"
#include "game/play/CarActionListner.hpp"
#include "game/play/CutsceneCar.hpp"
#include "game/play/CutsceneManager.hpp"
#include "game/play/ParkingCutsceneManager.hpp"
#include "game/play/checkpointAnimate.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

namespace {
// Base for the tests that need only a runtime and a store. The runtime is given a raw pointer to
// the store, so prefs is declared first: members are destroyed in reverse order, and the store
// outlives the runtime.
struct Bare : ::testing::Test {
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();
    Runtime rt;
    void SetUp() override { rt.setPrefs(prefs.get()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    // Converts to whole frames at 60 per second. The added half rounds to the nearest frame, so a
    // product that lands just under a whole number does not lose one: 1.05 s is 63 frames.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // A camera path of three points and the cutscene camera on it.
    CamLerp* cutsceneCamera(Object** path = nullptr) {
        Object* p = rt.create("path");
        const Vec3 at[] = {{0, 5, -10}, {10, 5, 0}, {0, 5, 10}};
        for (int i = 0; i < 3; ++i) {
            // Creation order matters, because the tests look points up by child index: child 1 is
            // the point at (10, 5, 0) with a yaw of 90 degrees.
            Object* pt = rt.create("point" + std::to_string(i), p);
            pt->localPosition = at[i];
            pt->localRotation = Quat::yaw(90.0f * i);
        }
        auto* cam = rt.create("camLerp")->add<CamLerp>();
        // This field names the object whose children are the path points. The camera's own object
        // is not placed under it.
        cam->parent = p;
        if (path) *path = p;
        return cam;
    }
};
}  // namespace

TEST_F(Bare, TheCutsceneCameraSitsOnItsPointAfterTime2reach) {
    Object* path = nullptr;
    CamLerp* cam = cutsceneCamera(&path);
    cam->time2reach = 1.0f;
    cam->num = 1;
    // The camera starts exactly on point 0, so the way to point 1 is 10 along x and 10 along z, a
    // distance of 14.14. The limits below are measured against that.
    cam->obj().setPosition({0, 5, -10});
    frames(2);
    float firstStep = Vec3::distance(cam->obj().position(), {0, 5, -10});
    seconds(0.1f);
    EXPECT_GT(Vec3::distance(cam->obj().position(), path->child(1)->position()), 5.0f);
    // By now 2 + 6 + 57 = 65 frames have run, a little more than the 60 that time2reach allows, so
    // the camera must have arrived in both position and rotation.
    seconds(0.95f);
    EXPECT_NEAR(Vec3::distance(cam->obj().position(), path->child(1)->position()), 0.0f, 1e-3f);
    EXPECT_NEAR(cam->obj().rotation().yawDegrees(), 90.0f, 0.1f);
    // It eased in: the first steps covered only a sliver of the way.
    EXPECT_LT(firstStep, 0.05f * 14.14f);
}

TEST_F(Bare, TheFlightTurnsRoundTheOriginAndKeepsTheLengthInBetween) {
    // Halfway from (10,0,0) to (0,0,20): the direction is at 45 degrees, the length 15.
    Vec3 mid = slerpVector({10, 0, 0}, {0, 0, 20}, 0.5f);
    // The length is interpolated separately from the direction: halfway between 10 and 20 is 15. A
    // straight blend would give (5, 0, 10), only about 11.2 long.
    EXPECT_NEAR(mid.length(), 15.0f, 1e-3f);
    EXPECT_NEAR(mid.x, mid.z, 1e-3f);
    // A fraction above 1 is held at 1, so a late frame cannot carry the flight past its goal.
    EXPECT_EQ(slerpVector({1, 0, 0}, {0, 0, 1}, 2.0f), slerpVector({1, 0, 0}, {0, 0, 1}, 1.0f));
}

// At either end the index stays put, yet the flight time still returns to 0. t is set to a
// non-zero value before the calls at the ends so that this reset can be seen.
TEST_F(Bare, NextAndPreviousStopAtTheEndsAndRestartTheFlight) {
    CamLerp* cam = cutsceneCamera();
    cam->num = 2;
    cam->t = 0.7f;
    cam->OnNext();
    EXPECT_EQ(cam->num, 2);
    EXPECT_FLOAT_EQ(cam->t, 0.0f);
    cam->OnPrevious();
    cam->OnPrevious();
    cam->t = 0.3f;
    cam->OnPrevious();
    EXPECT_EQ(cam->num, 0);
    EXPECT_FLOAT_EQ(cam->t, 0.0f);
    cam->OnNext();
    EXPECT_EQ(cam->num, 1);
}

// The parent exists but has no children, so there is no point to look up. A whole second of frames
// must leave the position exactly as it was.
TEST_F(Bare, APathWithoutPointsKeepsTheCameraStill) {
    auto* cam = rt.create("camLerp")->add<CamLerp>();
    cam->parent = rt.create("empty");
    cam->obj().setPosition({1, 2, 3});
    seconds(1);
    EXPECT_EQ(cam->obj().position(), (Vec3{1, 2, 3}));
}

namespace {
// Adds the intro component with its cameras, fade overlay and skip button. The mode differs per
// test, so each one calls build() itself, before running any frames.
struct Intro : Bare {
    ParkingCutsceneManager* intro = nullptr;
    Object* vehicleCam = nullptr;
    void build(int mode) {
        prefs->setInt(K::Mode, mode);
        // The scope stays open until build() returns, so the component's references are filled in
        // before its start-up needs them.
        Runtime::BuildScope scope(rt);
        intro = rt.create("ParkingCutsceneManager")->add<ParkingCutsceneManager>();
        intro->anim = rt.create("introCam")->add<Animator>();
        intro->animationCamera = intro->anim->object();
        intro->animationCamera->setActive(false);
        vehicleCam = rt.create("vehicleCam");
        intro->vehicleCamera = vehicleCam;
        intro->fadeScreen = rt.createUi("fadeScreen");
        intro->fadeScreen->add<CanvasGroup>();
        intro->fadeScreen->setActive(false);
        intro->skipButton = rt.createUi("skipButton");
        intro->skipButton->add<Button>();
        intro->skipButton->setActive(false);
        intro->NewValue = {0, 1, 2, 3, 7};
    }
};
}  // namespace

// Modes 0 and 1 put the level straight behind their letter, giving M4 and L4. Mode 2 goes through
// NewValue first: entry 4 holds 7, so level 4 raises L7. Each mode reads its level from a
// different key.
TEST(IntroFlag, IsPickedByModeAndLevel) {
    struct Case {
        int mode;
        const char* key;
        const char* flag;
    };
    for (Case c : {Case{0, K::selectedLevel0, "M4"}, Case{1, K::selectedLevel, "L4"},
                   Case{2, K::selectedLevel2, "L7"}}) {
        Runtime fresh;
        // Each case on its own runtime, so every intro is the first of its kind.
        auto p = Prefs::inMemory();
        fresh.setPrefs(p.get());
        p->setInt(K::Mode, c.mode);
        p->setFloat(c.key, 4.0f);
        auto* m = fresh.create("intro")->add<ParkingCutsceneManager>();
        m->anim = fresh.create("cam")->add<Animator>();
        m->NewValue = {0, 1, 2, 3, 7};
        fresh.frame(1.0f / 60);
        m->startCamAnimation();
        EXPECT_EQ(m->lastFlag, c.flag) << "mode " << c.mode;
        EXPECT_TRUE(m->anim->getBool(c.flag));
    }
}

TEST_F(Intro, SkipDuringTheFadeAsksTheStartPromptOnce) {
    build(0);
    frames(1);
    intro->startCamAnimation();
    EXPECT_FALSE(vehicleCam->activeSelf());
    EXPECT_TRUE(intro->animationCamera->activeSelf());
    intro->FadeIn();
    EXPECT_TRUE(intro->skipButton->activeSelf());
    EXPECT_TRUE(intro->fadeScreen->activeSelf());

    // build() attaches no handler to this button, so the click has an effect only because the
    // component hooked itself up to it.
    intro->skipButton->get<Button>()->click();
    EXPECT_TRUE(intro->isSkipPressed);
    EXPECT_EQ(intro->promptsAsked, 1);
    EXPECT_FALSE(intro->skipButton->activeSelf());
    EXPECT_FALSE(intro->fadeScreen->activeSelf());
    EXPECT_FALSE(intro->fadeScreen->get<CanvasGroup>()->blocksRaycasts);
    EXPECT_TRUE(vehicleCam->activeSelf());
    EXPECT_FALSE(intro->animationCamera->activeSelf());

    // The animation's later moments still arrive; none of them acts any more.
    intro->fadeOut();
    // Without a skip this moment asks the start prompt, so the count would become 2 if it still
    // acted.
    intro->startMission();
    EXPECT_EQ(intro->promptsAsked, 1);
    EXPECT_FALSE(intro->fadeScreen->activeSelf());
    EXPECT_FALSE(intro->skipButton->activeSelf());
}

TEST_F(Intro, WithoutASkipTheMissionStartBringsTheVehicleCameraBack) {
    build(0);
    // The three times are, in order, when the skip button appears, when the fade out begins and
    // when the mission starts. The checks fall just after each one, at 0.6, 2.1 and 3.1 seconds.
    intro->introMoments = {0.5f, 2.0f, 3.0f};
    frames(1);
    intro->startCamAnimation();
    seconds(0.6f);
    EXPECT_TRUE(intro->skipButton->activeSelf());
    seconds(1.5f);
    EXPECT_FALSE(intro->skipButton->activeSelf());
    // The fade overlay outlives the skip button: it must still cover the view until the cameras
    // are swapped at the mission start.
    EXPECT_TRUE(intro->fadeScreen->activeSelf());
    seconds(1.0f);
    EXPECT_EQ(intro->promptsAsked, 1);
    EXPECT_FALSE(intro->fadeScreen->activeSelf());
    EXPECT_TRUE(vehicleCam->activeSelf());
    EXPECT_FALSE(intro->animationCamera->activeSelf());
}

// Runs one box action along its whole timeline: the car halts at once, the camera returns to point
// 0 after 3.5 s, and the car drives on only after a further pause.
TEST_F(Bare, ALerpToCamPosBoxStopsTheCarMovesTheCameraAndComesBack) {
    CamLerp* cam = cutsceneCamera();
    Object* carObj = rt.create("demoCar");
    auto* mover = carObj->add<WaypointMover>();
    mover->setPath(WaypointPath{{{0, 0, 0}, {0, 0, 100}}});
    mover->speed = 2;
    auto* car = carObj->add<CutsceneCar>();
    car->carSpline = mover;
    car->carBrakesParent = rt.create("brakes", carObj);
    frames(1);
    EXPECT_TRUE(car->carBrakesParent->activeSelf());
    // The brake lights are lit on the first frame and must be out after 64 frames, so they go off
    // within about a second of the start.
    seconds(1.05f);
    EXPECT_FALSE(car->carBrakesParent->activeSelf());
    seconds(0.8f);
    ASSERT_TRUE(mover->moving);

    // The box is given neither the camera nor the car, so it has to find both in the runtime by
    // itself.
    auto* box = rt.create("box")->add<CarActionListner>();
    box->carAction = CarActionListner::CarActions::LerpToCamPos;
    box->camIndex = 2;
    box->runAction();
    EXPECT_EQ(cam->num, 2);
    EXPECT_FLOAT_EQ(cam->t, 0.0f);
    // Taken before another frame runs, so even one more frame of movement after the action would
    // show up in the distance.
    Vec3 stoppedAt = carObj->position();
    seconds(3.4f);
    EXPECT_EQ(cam->num, 2);
    seconds(0.2f);
    EXPECT_EQ(cam->num, 0);  // back on the car after 3.5 s
    EXPECT_NEAR(Vec3::distance(carObj->position(), stoppedAt), 0.0f, 1e-4f);
    seconds(0.8f);  // 4.4 s
    EXPECT_NEAR(Vec3::distance(carObj->position(), stoppedAt), 0.0f, 1e-4f);
    seconds(0.3f);  // 4.7 s: moving again
    EXPECT_GT(Vec3::distance(carObj->position(), stoppedAt), 0.1f);
}

// No frame is run in this test, so every action has to take effect inside runAction itself.
TEST_F(Bare, LessonBoxesSwitchTheDemonstrationCarsLightsAndSpeed) {
    Object* carObj = rt.create("demoCar");
    auto* mover = carObj->add<WaypointMover>();
    auto* car = carObj->add<CutsceneCar>();
    car->carSpline = mover;
    car->carLeftIndicatorParent = rt.create("left", carObj);
    car->carRightIndicatorParent = rt.create("right", carObj);
    car->carLeftIndicatorParent->setActive(false);
    car->carRightIndicatorParent->setActive(false);
    auto* box = rt.create("box")->add<CarActionListner>();
    using A = CarActionListner::CarActions;
    box->carAction = A::LeftIndicatorOn;
    box->runAction();
    EXPECT_TRUE(car->carLeftIndicatorParent->activeSelf());
    box->carAction = A::RightIndicatorOn;
    box->runAction();
    box->carAction = A::IndicatorsOFF;
    box->runAction();
    EXPECT_FALSE(car->carLeftIndicatorParent->activeSelf());
    EXPECT_FALSE(car->carRightIndicatorParent->activeSelf());
    box->carAction = A::ChangeSpeed;
    // The value becomes the mover's speed as it is; it is not added to the old speed.
    box->speedChange = 7.5f;
    box->runAction();
    EXPECT_FLOAT_EQ(mover->speed, 7.5f);
}

TEST_F(Bare, TheFirstGarageVisitWritesModeAsAFloat) {
    CutsceneManager* cs = nullptr;
    {
        Runtime::BuildScope scope(rt);
        cs = rt.create("CutsceneManager")->add<CutsceneManager>();
        cs->cutsceneGarageEnter = rt.create("cutscene");
        cs->cutsceneGarageEnter->setActive(false);
    }
    // No frame has run yet, but the object switched off inside the scope is on again: the
    // component's start-up ran as the scope closed, when its field was already set.
    EXPECT_TRUE(cs->cutsceneGarageEnter->activeSelf());
    cs->playCutscene();
    // The stored type matters as much as the value, since preferences are typed and a reader
    // asking for an int gets 0 from this float.
    EXPECT_EQ(prefs->typeOf(K::Mode), Prefs::Type::Float);
    EXPECT_EQ(prefs->getInt(K::Mode), 0);
    EXPECT_FLOAT_EQ(prefs->getFloat(K::FirstTimeVisit), 1.0f);
    EXPECT_FLOAT_EQ(prefs->getFloat(K::selectedLevel), 0.0f);
    // Nothing loads after the first visit's cutscene, so it goes on into the garage as well.
    EXPECT_FALSE(cs->cutsceneGarageEnter->activeSelf());
}

// The cycle is one step longer than the number of arrows, because the dark state takes a step of
// its own. Six steps over four arrows therefore show the full cycle and its restart.
TEST_F(Bare, AChaseOfFourSegmentsLightsOneMoreEachStepThenGoesDark) {
    auto* look = rt.create("checkpoint")->add<checkpointAnimate>();
    for (int i = 0; i < 4; ++i) {
        look->arrows.push_back(rt.create("arrow" + std::to_string(i)));
        look->arrows.back()->setActive(false);
    }
    auto lit = [&] {
        int n = 0;
        for (Object* a : look->arrows) n += a->activeSelf();
        return n;
    };
    std::vector<int> seen;
    for (int step = 0; step < 6; ++step) {
        look->animate();
        seen.push_back(lit());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0, 1}));
}

TEST_F(Bare, TheGuideArrowFollowsItsGoalSmoothlyAndNeverTilts) {
    Object* arrowObj = rt.create("ArrowManager");
    auto* arrows = arrowObj->add<ArrowManager>();
    // This has to be the first child, because hideArrow and showArrow are checked on child 0
    // rather than on the manager's own object.
    rt.create("shown", arrowObj);
    arrows->arrowTargetSmooth = 2.0f;
    arrows->followObject = rt.create("anchor");  // stays at the origin
    Object* goal = rt.create("goal");
    goal->setPosition({0, 0, 0});
    frames(1);
    // The test never creates this object: the manager makes its own follow point by the first
    // frame, and that point is what trails the goal.
    ASSERT_NE(arrows->arrowTarget, nullptr);
    EXPECT_EQ(arrows->arrowTarget->name, "Arrow Target");
    goal->setPosition({30, -6, 30});
    arrows->setCurrentTarget(goal);
    Vec3 before = arrows->arrowTarget->position();
    frames(1);
    Vec3 after = arrows->arrowTarget->position();
    // One frame closes arrowTargetSmooth times the frame time of the remaining gap: 2 × 1/60 =
    // 1/30.
    EXPECT_NEAR(Vec3::distance(after, before), Vec3::distance(goal->position(), before) / 30.0f,
                1e-3f);
    frames(30);
    // The goal lies 6 below the arrow, so pointing straight at it would pitch the arrow down. Only
    // the heading may follow, and equal x and z offsets of 30 make that 45 degrees.
    Vec3 e = arrowObj->rotation().eulerDegrees();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_NEAR(arrowObj->rotation().yawDegrees(), 45.0f, 0.5f);
    arrows->hideArrow();
    EXPECT_FALSE(arrowObj->child(0)->activeSelf());
    arrows->showArrow();
    EXPECT_TRUE(arrowObj->child(0)->activeSelf());
}
