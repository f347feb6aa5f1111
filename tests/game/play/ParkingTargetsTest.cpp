// Parking targets on the real Beginner levels: the bar, the spot sequence, neon and academy
// targets and the parked cutscene that ends the level.
#include <gtest/gtest.h>

#include "engine/Animator.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/CamLerp.hpp"
#include "game/play/ClassicParkingSpot.hpp"
#include "game/play/DrivingAcademyParkingSpot.hpp"
#include "game/play/NeonFinish.hpp"
#include "game/play/Parking.hpp"
#include "tests/game/play/LevelFixture.hpp"

namespace K = PrefKeys;

namespace {
// Adds the test for a finished level to the level fixture.
struct ParkingTargets : LevelFixture {
    // The win shows the loading panel; 0.05 s later the result scene replaces the level.
    bool levelEnded() const {
        // The scene name is checked first: gpm is the manager that boot() found, and it is not
        // read once another scene has replaced the level.
        return rt.activeScene() != "Beginner" || gpm->loadingPanel->activeSelf();
    }
};
}  // namespace

// A classic spot needs the vehicle only to start its bar. Once startBar is set the fill runs to
// the end by itself, unlike the neon target in a sequence further down, which resets when the
// vehicle leaves.
TEST_F(ParkingTargets, ASpotTouchedAndLeftStillParksWhenTheBarIsFull) {
    boot(0);
    Object* spot = find("Parking/spot0");
    ASSERT_NE(spot, nullptr);
    auto* cps = spot->get<ClassicParkingSpot>();
    EXPECT_FALSE(barShown());

    park(spot);
    until([&] { return cps->startBar; }, 10);
    ASSERT_TRUE(cps->startBar);
    EXPECT_TRUE(barShown());
    // While the bar fills, the game clock runs at a fifth of its speed and the drag is raised to
    // 30 to hold the vehicle. Parking puts the clock back to 1.
    EXPECT_FLOAT_EQ(rt.clock.timeScale, 0.2f);
    EXPECT_FLOAT_EQ(body()->drag, 30.0f);
    EXPECT_FALSE(cps->animateArrow->activeSelf());

    // Drives straight out again: the bar does not care.
    awayFromEverything();
    // The added 1 counts the frame that set startBar. A bar that gains 0.015 a frame, the step the
    // neon test below reads, needs 1 / 0.015 = 66.7, so 67 frames, and the slowed clock does not
    // stretch that.
    int framesToPark = 1 + until([&] { return cps->isCarParked; }, 200);
    EXPECT_NEAR(framesToPark, 67, 1);
    EXPECT_EQ(textOf(gpm->parkingCount), "1/1");
    EXPECT_FLOAT_EQ(body()->drag, 50.0f);
    EXPECT_FLOAT_EQ(rt.clock.timeScale, 1.0f);
    EXPECT_FALSE(ArrowManager::instance()->waypointArrow->child(0)->activeSelf());

    // The parked cutscene 0.05 s later, the level end 1.3 s after that.
    seconds(0.1f);
    EXPECT_TRUE(gpm->parkedCutsceneUi->activeInHierarchy());
    EXPECT_TRUE(gpm->camLerp->obj().activeInHierarchy());
    EXPECT_EQ(gpm->camLerp->parent, hits()->camLerpPostion);
    EXPECT_TRUE(gpm->camLerp->particles->activeSelf());
    EXPECT_FALSE(vehicle()->chaseCamera->activeSelf());
    EXPECT_FALSE(vehicle()->gauges->activeSelf());
    EXPECT_FALSE(barShown());
    // The end is due 0.05 + 1.3 = 1.35 s after parking, which is 81 frames. The 6 frames above and
    // these 72 make 78, so the level still runs; 4 more make 82 and it has ended.
    seconds(1.2f);
    EXPECT_FALSE(levelEnded());
    frames(4);
    EXPECT_TRUE(levelEnded());
    EXPECT_EQ(prefs->getInt(K::GameStatus), 0);
    // The loading panel is up but the scene has not changed yet. The 3 frames that follow are the
    // 0.05 s until GameOver takes over.
    EXPECT_EQ(rt.activeScene(), "Beginner");
    frames(3);
    EXPECT_EQ(rt.activeScene(), "GameOver");
}

// Parking in one spot of a sequence hides it and its arrow, shows the next pair, points the
// waypoint arrow there and gives the vehicle back to the driver. Only the last spot leads to the
// cutscene and the level end.
TEST_F(ParkingTargets, AThreeSpotSequenceCountsEverySpotAndEndsAfterTheCutscene) {
    boot(6);
    Parking* parking = Parking::instance();
    ASSERT_NE(parking, nullptr);
    ASSERT_EQ(parking->parkingSpot.size(), 3u);
    EXPECT_TRUE(gpm->parkingCount->activeInHierarchy());
    EXPECT_EQ(textOf(gpm->parkingCount), "0/3");
    EXPECT_FALSE(gpm->parkingLeft->activeSelf());
    EXPECT_EQ(ArrowManager::instance()->currentTarget, parking->parkingSpot[0]);
    EXPECT_FALSE(parking->parkingSpot[1]->activeSelf());

    park(parking->parkingSpot[0]);
    // The limit of 200 frames leaves ample room for the 67 or so that the bar takes. until() also
    // returns at the limit, so the ASSERT after it is what catches a spot that never parks.
    until([&] { return parking->currentSpot == 1; }, 200);
    ASSERT_EQ(parking->currentSpot, 1);
    EXPECT_EQ(textOf(gpm->parkingCount), "1/3");
    EXPECT_TRUE(gpm->parkingLeft->activeSelf());
    EXPECT_EQ(textOf(gpm->parkingLeft), "2 PARKING LEFT");
    EXPECT_EQ(gpm->parkingCount->get<Animator>()->currentState, Parking::kCountAnimation);
    EXPECT_FALSE(parking->parkingSpot[0]->activeSelf());
    EXPECT_FALSE(parking->parkingArrows[0]->activeSelf());
    EXPECT_TRUE(parking->parkingSpot[1]->activeSelf());
    EXPECT_TRUE(parking->parkingArrows[1]->activeSelf());
    EXPECT_EQ(ArrowManager::instance()->currentTarget, parking->parkingSpot[1]);
    EXPECT_FLOAT_EQ(rt.clock.timeScale, 1.0f);
    // Between spots the drag drops to 0.05 so that the vehicle can drive on, whereas a finished
    // level leaves it at 50.
    EXPECT_FLOAT_EQ(body()->drag, 0.05f);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(barShown());

    park(parking->parkingSpot[1]);
    until([&] { return parking->currentSpot == 2; }, 200);
    EXPECT_EQ(textOf(gpm->parkingCount), "2/3");
    EXPECT_EQ(textOf(gpm->parkingLeft), "1 PARKING LEFT");

    // For the last spot the wait is on its own isCarParked flag, since there is no further spot to
    // advance to.
    auto* last = parking->parkingSpot[2]->get<ClassicParkingSpot>();
    park(parking->parkingSpot[2]);
    until([&] { return last->isCarParked; }, 200);
    EXPECT_EQ(textOf(gpm->parkingCount), "3/3");
    until([&] { return gpm->parkedCutsceneUi->activeSelf(); }, 20);
    ASSERT_TRUE(gpm->parkedCutsceneUi->activeSelf());
    // Counted from the cutscene's first frame, the end comes after 1.3 s, or 78 frames: 75 are too
    // few, and 6 more pass it.
    seconds(1.25f);
    EXPECT_FALSE(levelEnded());
    seconds(0.1f);
    EXPECT_TRUE(levelEnded());
    EXPECT_EQ(prefs->getInt(K::GameStatus), 0);
}

// In mode 1 a neon target outside a sequence skips the bar and the cutscene: contact alone parks
// the vehicle and ends the level.
TEST_F(ParkingTargets, ALoneNeonTargetInAverageEndsAtFirstContactWithoutBarOrCutscene) {
    // boot() writes selectedLevel0 but not this key, so it is set here, before the scene loads.
    prefs->setFloat(K::selectedLevel, 0.0f);
    boot(0, 0, 1);
    Object* mission = gpm->missionsBeginner[4];  // the neon bay, played as an Average level
    // boot() loads the Beginner scene whatever the mode, so the neon mission can be switched on by
    // hand beside the booted level.
    mission->setActive(true);
    Object* neonObj = mission->findChild("neon");
    auto* neon = neonObj->get<NeonFinish>();
    ASSERT_FALSE(neon->isMultiparking);
    ASSERT_FLOAT_EQ(neon->mode, 1.0f);

    park(neonObj);
    until([&] { return neon->isCarParked; }, 10);
    ASSERT_TRUE(neon->isCarParked);
    EXPECT_FALSE(neon->startBar);
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(neon->parkHereSprite->activeSelf());
    EXPECT_FLOAT_EQ(body()->drag, 12.0f);
    EXPECT_FLOAT_EQ(rt.clock.timeScale, 0.2f);
    // 0.05 s on the slowed clock is up to 0.25 s of real time.
    frames(5);
    // Five frames move the slowed clock by 5 / 60 * 0.2, about 0.017 s, which is short of 0.05.
    // The 15 frames below bring it to about 0.067 s.
    EXPECT_FALSE(levelEnded());
    seconds(0.25f);
    EXPECT_TRUE(levelEnded());
    EXPECT_FALSE(gpm->parkedCutsceneUi->activeSelf());
}

// Here the bar needs the vehicle to stay. Leaving clears startBar, empties and hides the bar, and
// the next visit begins at zero.
TEST_F(ParkingTargets, ANeonTargetInASequenceLeftHalfwayStartsAgainFromZero) {
    boot(0);  // a spot sequence is running
    Object* mission = gpm->missionsBeginner[4];
    mission->setActive(true);
    Object* neonObj = mission->findChild("neon");
    auto* neon = neonObj->get<NeonFinish>();
    // The same neon object as in the test above, but with a spot sequence running it counts as
    // part of that sequence and so uses the bar.
    ASSERT_TRUE(neon->isMultiparking);

    park(neonObj);
    // At 0.015 a frame, half is passed at the 34th step, with the fill at 0.51.
    until([&] { return fill() >= 0.5f; }, 100);
    EXPECT_TRUE(neon->startBar);
    EXPECT_TRUE(barShown());
    EXPECT_FLOAT_EQ(body()->drag, 10.0f);

    awayFromEverything();
    until([&] { return !neon->inside; }, 10);
    EXPECT_FALSE(neon->startBar);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(barShown());
    // Further frames show that the fill has stopped and not merely been set to zero once.
    frames(5);
    EXPECT_FLOAT_EQ(fill(), 0.0f);

    park(neonObj);
    until([&] { return neon->startBar; }, 10);
    EXPECT_TRUE(barShown());
    // One step after the restart. A fill kept from the first visit would read about 0.525 here.
    EXPECT_NEAR(fill(), 0.015f, 1e-5);
}

TEST_F(ParkingTargets, ABeginnerNeonTargetFillsTheBarThenPlaysTheCutscene) {
    boot(4);
    auto* neon = find("neon")->get<NeonFinish>();
    ASSERT_FALSE(neon->isMultiparking);
    park(find("neon"));
    until([&] { return neon->isCarParked; }, 100);
    EXPECT_FLOAT_EQ(body()->drag, 50.0f);
    seconds(0.1f);
    EXPECT_TRUE(gpm->parkedCutsceneUi->activeSelf());
    // With the 6 frames above this is 237 frames, or 3.95 s after parking, and the level still
    // runs. Six more reach 4.05 s, so this cutscene lasts far longer than the 1.3 s of a classic
    // spot.
    seconds(3.85f);
    EXPECT_FALSE(levelEnded());
    seconds(0.1f);
    EXPECT_TRUE(levelEnded());
}

// The vehicle index given to boot() also picks the place to glide to: vehicle 3 ends at
// lerpTransfoms[3], not at the centre of the target.
TEST_F(ParkingTargets, TheAcademyTargetGlidesVehicleThreeToItsOwnParkedPlace) {
    boot(9, 3);
    Object* target = find("academy");
    auto* academy = target->get<DrivingAcademyParkingSpot>();
    ASSERT_EQ(academy->carIndex, 3);
    Object* parkedAt = academy->lerpTransfoms[3];
    // Half in, it waits: the target takes over only once the vehicle stands in its bay.
    place(target->position() + Vec3{0.3f, 0, -4.0f}, 5);
    frames(5);
    EXPECT_FALSE(academy->isTriggered);
    EXPECT_GT(academy->bay.fit.fractionInside, 0.2f);
    EXPECT_LT(academy->bay.fit.fractionInside, 0.8f);
    // Whole but a little short of the middle and askew.
    place(target->position() + Vec3{0.3f, 0, -0.5f}, 8);
    until([&] { return academy->isTriggered; }, 10);
    ASSERT_TRUE(academy->isTriggered);
    // From the trigger on, the target moves the vehicle itself, so the engine, the controls and
    // their display go off and the body turns kinematic.
    EXPECT_FALSE(vehicle()->engineOn);
    EXPECT_FALSE(vehicle()->controlEnabled);
    EXPECT_TRUE(body()->isKinematic);
    EXPECT_FALSE(vehicle()->gauges->activeSelf());
    EXPECT_FALSE(vehicle()->controlButtons->activeSelf());

    // After 0.4 s the glide is still under way, and by 0.9 s it is within 1 cm and half a degree
    // of its end.
    seconds(0.4f);
    EXPECT_GT(Vec3::distance(car()->position(), parkedAt->position()), 0.05f);
    seconds(0.5f);
    EXPECT_NEAR(Vec3::distance(car()->position(), parkedAt->position()), 0.0f, 0.01f);
    EXPECT_NEAR(car()->rotation().yawDegrees(), parkedAt->rotation().yawDegrees(), 0.5f);

    seconds(0.15f);  // 1 s after arrival
    EXPECT_TRUE(gpm->parkedCutsceneUi->activeSelf());
    // The count since the trigger is now 24 + 30 + 9 + 234 = 297 frames, or 4.95 s. The end falls
    // at about 5 s, 4 s after the cutscene begins.
    seconds(3.9f);
    EXPECT_FALSE(levelEnded());
    seconds(0.1f);
    EXPECT_TRUE(levelEnded());
    EXPECT_EQ(prefs->getInt(K::GameStatus), 0);
}

TEST_F(ParkingTargets, AReverseSpotStartsTheBarOnlyForAVehicleBackedInWhole) {
    boot(1);  // "Back in": one reverse bay
    Object* spot = find("Parking/spot0");
    auto* cps = spot->get<ClassicParkingSpot>();
    ASSERT_TRUE(cps->isReverseParkingSpot);
    // park() would copy this yaw and leave the vehicle nose first, so the cases below call place()
    // with the yaw they need.
    const float bayYaw = spot->rotation().yawDegrees();

    // Nose first, whole and straight: not parked.
    place(spot->position(), bayYaw);
    frames(5);
    EXPECT_FALSE(cps->startBar);
    EXPECT_NEAR(cps->bay.fit.fractionInside, 1.0f, 1e-3);
    EXPECT_NEAR(cps->bay.fit.angleOffAxis, 180.0f, 0.5f);

    // Tail first but with the nose a metre out of the bay's open end: still not.
    place(spot->position() + spot->forward() * -1.9f, bayYaw + 180);
    frames(5);
    EXPECT_FALSE(cps->startBar);
    EXPECT_FALSE(barShown());

    // Backed in whole: the bar starts.
    place(spot->position(), bayYaw + 180);
    until([&] { return cps->startBar; }, 10);
    EXPECT_TRUE(cps->startBar);
    EXPECT_NEAR(cps->bay.fit.angleOffAxis, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(body()->drag, 30.0f);
}
