// Hits, hurdles and the checkpoint route on the real Beginner levels, and the hit voices.
#include <gtest/gtest.h>

#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/CamLerp.hpp"
#include "game/play/DrivingGameplayMission.hpp"
#include "game/play/EnvHitSoundManager.hpp"
#include "game/play/HitAi.hpp"
#include "game/play/HitReceive.hpp"
#include "game/play/checkpointAnimate.hpp"
#include "tests/game/play/LevelFixture.hpp"

namespace K = PrefKeys;

namespace {
// Plays collisions on booted Beginner levels and checks what they cost, then checks hit voices on
// a bare Runtime. Level tests boot a level first, then either hand a contact straight to the hit
// handler through hit() or place the car and let the simulation make the contact. Results are read
// back from the handler's health, the marks in the health UI, the vehicle's state, the saved prefs
// and the active scene. Much of the checking is about time: waits are chosen to fall just before
// or just after a delay ends.
struct Collisions : LevelFixture {
    // The loading panel comes up about a second before the scene changes, so either sign counts as
    // failed. The scene is tested first, so gpm is only read while Beginner is still active.
    bool failed() const {
        return rt.activeScene() != "Beginner" || gpm->loadingPanel->activeSelf();
    }
    // Asks for the state in the hierarchy, so a mark under a hidden health panel counts as not
    // shown.
    bool markShown(int i) const { return gpm->carHealthUi->child(i)->activeInHierarchy(); }
    // Calls the handler directly, so the car's position and speed play no part. A missing prop
    // ends only this helper, not the test that called it.
    void hit(const std::string& prop) {
        Object* o = find(prop);
        ASSERT_NE(o, nullptr) << prop;
        hits()->onCollisionEnter(touch(o));
    }
};
}  // namespace

TEST_F(Collisions, FiveSeparateHitsShowEveryMarkThenWreckTheCarAndFailTheLevel) {
    boot(5);
    ASSERT_TRUE(hits()->allowHit);
    EXPECT_TRUE(gpm->carHealthUi->activeInHierarchy());
    // Health starts at 5: hit 0 leaves 4 and shows mark 0, and hit 4 leaves 0 with all five marks
    // on.
    for (int i = 0; i < 5; ++i) {
        hit("prop" + std::to_string(i));
        EXPECT_FLOAT_EQ(hits()->carHealth, 4.0f - i);
        for (int m = 0; m < 5; ++m) EXPECT_EQ(markShown(m), m <= i) << "hit " << i << " mark " << m;
        // 1.55 s outlasts the 1.5 s in which further contacts are ignored. There is no wait after
        // the last hit, so the times below run from the wreck itself.
        if (i < 4) seconds(1.55f);
    }
    EXPECT_EQ(device.vibrations, 5);
    // The wreck: stopped where it stands, the crash camera on, no celebration.
    EXPECT_FLOAT_EQ(body()->drag, 6.0f);
    EXPECT_FALSE(vehicle()->engineOn);
    EXPECT_FALSE(vehicle()->controlEnabled);
    EXPECT_TRUE(gpm->camLerp->obj().activeInHierarchy());
    EXPECT_EQ(gpm->camLerp->parent, hits()->camLerpPostion);
    EXPECT_FALSE(gpm->parkedCutsceneUi->activeSelf());
    EXPECT_FALSE(gpm->camLerp->particles->activeSelf());

    // 2.9 s and then 0.15 s more put the failure between 2.9 and 3.05 s after the wreck.
    seconds(2.9f);
    EXPECT_FALSE(failed());
    seconds(0.15f);
    EXPECT_TRUE(failed());
    EXPECT_EQ(prefs->getInt(K::GameStatus), 1);
    // The total is now 3.95 s with Beginner still active; the next 0.15 s brings it to 4.1 s, by
    // which time GameOver must have replaced it.
    seconds(0.9f);
    EXPECT_EQ(rt.activeScene(), "Beginner");
    seconds(0.15f);
    EXPECT_EQ(rt.activeScene(), "GameOver");
}

TEST_F(Collisions, ARealBumpIntoAConeCountsThroughThePhysics) {
    boot(5);
    Object* cone = find("prop0");
    // The car starts 3 units short of the cone and moves towards it at 3 units per second, so this
    // contact comes from the simulation and not from hit().
    place(cone->position() + Vec3{0, 0, -3.0f}, 0);
    body()->setVelocity({0, 0, 3.0f});
    until([&] { return hits()->carHealth < 5.0f; }, 120);
    EXPECT_FLOAT_EQ(hits()->carHealth, 4.0f);
    EXPECT_TRUE(cone->get<HitReceive>()->isTriggered);
    EXPECT_TRUE(cone->get<HitReceive>()->particle->activeSelf());
    EXPECT_TRUE(markShown(0));
}

TEST_F(Collisions, TwoTrafficCarsHitWithinHalfASecondCountOnce) {
    boot(18);
    hit("prop0");
    seconds(0.3f);
    hit("prop1");
    EXPECT_FLOAT_EQ(hits()->carHealth, 4.0f);
    EXPECT_TRUE(markShown(0));
    EXPECT_FALSE(markShown(1));
    // An ignored contact must not use the object up, since each object counts only once and this
    // one is hit again below.
    EXPECT_FALSE(find("prop1")->get<HitReceive>()->isTriggered);
    // 1.5 s after the first contact of the burst the next one counts again.
    seconds(1.25f);
    // This is 1.55 s after the first contact but only 1.25 s after the ignored one, so an ignored
    // contact does not restart the wait.
    hit("prop1");
    EXPECT_FLOAT_EQ(hits()->carHealth, 3.0f);
    EXPECT_TRUE(markShown(1));
}

TEST_F(Collisions, AnObjectCountsOnlyOnce) {
    boot(18);
    hit("prop0");
    // Long enough for the burst window to pass, so only the once-per-object rule can hold back the
    // second hit.
    seconds(1.6f);
    hit("prop0");
    EXPECT_FLOAT_EQ(hits()->carHealth, 4.0f);
}

TEST_F(Collisions, AModeWrittenAsAFloatReadsAsBeginnerAndTakesTheBeginnerLevel) {
    // The four-mode screen stores "Mode" as a float: an integer read gives 0, so the run is a
    // Beginner one, and its level index is the float "selectedLevel0", not "selectedLevel".
    boot(0);
    prefs->setFloat(K::Mode, 1.0f);
    // A decoy: hits cost nothing on level 1 but do on level 5, so the checks below show which key
    // was read.
    prefs->setFloat(K::selectedLevel, 1.0f);
    prefs->setFloat(K::selectedLevel0, 5.0f);
    // boot(0) ran before these prefs were written, so the scene is loaded again to read them. That
    // load makes a new manager, which is why gpm is fetched afresh.
    rt.loadSceneNow("Beginner");
    frames(2);
    gpm = GamePlayManager::instance();
    ASSERT_NE(hits(), nullptr);
    EXPECT_EQ(hits()->modeValue, 0);
    EXPECT_EQ(hits()->currentMissionID, 5);
    EXPECT_TRUE(hits()->allowHit);
    EXPECT_TRUE(gpm->carHealthUi->activeInHierarchy());
}

TEST_F(Collisions, TheFirstLevelsNeverCostHealthAndKeepTheMarksHidden) {
    boot(1);
    EXPECT_FALSE(hits()->allowHit);
    EXPECT_FALSE(gpm->carHealthUi->activeInHierarchy());
    for (int i = 0; i < 6; ++i) {
        hit("prop0");
        seconds(1.6f);
    }
    EXPECT_FLOAT_EQ(hits()->carHealth, 5.0f);
    // The contact is still recorded although it costs nothing.
    EXPECT_TRUE(hits()->isCarCollisionHappened);
    for (int m = 0; m < 5; ++m) EXPECT_FALSE(markShown(m));
    EXPECT_TRUE(vehicle()->controlEnabled);
    // Longer than the roughly 3 s a wreck takes to bring up the loading panel, so a delayed
    // failure would show.
    seconds(4.0f);
    EXPECT_FALSE(failed());
}

TEST_F(Collisions, AHardHurdleFailsTheLevelAtFullHealth) {
    boot(12);
    Object* hurdle = find("prop0");
    ASSERT_EQ(hurdle->tag, "HardHurdles");
    place(hurdle->position(), 0);
    until([&] { return !vehicle()->controlEnabled; }, 10);
    // The level fails without going through health, which stays full.
    EXPECT_FLOAT_EQ(hits()->carHealth, 5.0f);
    EXPECT_FALSE(vehicle()->engineOn);
    // The trigger is switched off once used, so a car standing in it does not set it off again.
    EXPECT_FALSE(hurdle->findChild("trigger")->get<BoxCollider>()->enabled());
    EXPECT_TRUE(gpm->camLerp->obj().activeInHierarchy());
    seconds(2.9f);
    EXPECT_FALSE(failed());
    seconds(0.15f);
    EXPECT_TRUE(failed());
    EXPECT_EQ(prefs->getInt(K::GameStatus), 1);
    seconds(1.05f);
    EXPECT_EQ(rt.activeScene(), "GameOver");
}

TEST_F(Collisions, ASoftHurdleFallsOverAndCostsNothing) {
    boot(8);
    Object* hurdle = find("prop0");
    ASSERT_EQ(hurdle->tag, "Hurdle");
    place(hurdle->position(), 0);
    frames(3);
    EXPECT_TRUE(hurdle->get<Animator>()->enabled());
    EXPECT_EQ(hurdle->get<Animator>()->currentState, "Fall");
    EXPECT_FALSE(hurdle->findChild("trigger")->get<BoxCollider>()->enabled());
    EXPECT_FLOAT_EQ(hits()->carHealth, 5.0f);
    // Control stays with the player, unlike after a hard hurdle.
    EXPECT_TRUE(vehicle()->controlEnabled);
}

TEST_F(Collisions, ARouteOfThreeCheckpointsLeadsToTheParkingZone) {
    boot(7);
    auto* route = DrivingGameplayMission::instance();
    ASSERT_NE(route, nullptr);
    Object* cps = route->checkpointsParent;
    ASSERT_EQ(cps->childCount(), 3);
    auto look = [&](int i) { return cps->child(i)->get<checkpointAnimate>(); };
    auto listening = [&](int i) { return cps->child(i)->get<BoxCollider>()->enabled(); };
    // At any time the current checkpoint is green and listening, the next one is a yellow preview
    // with its collider off, and later ones are hidden.
    EXPECT_TRUE(cps->child(0)->activeSelf());
    EXPECT_TRUE(look(0)->green->activeSelf());
    EXPECT_FALSE(look(0)->yellow->activeSelf());
    EXPECT_TRUE(listening(0));
    EXPECT_TRUE(cps->child(1)->activeSelf());
    EXPECT_TRUE(look(1)->yellow->activeSelf());
    EXPECT_FALSE(look(1)->green->activeSelf());
    EXPECT_FALSE(listening(1));
    EXPECT_FALSE(cps->child(2)->activeSelf());
    EXPECT_EQ(ArrowManager::instance()->currentTarget, cps->child(0));
    EXPECT_FALSE(route->parkingZone->activeSelf());

    // The preview does not count before its turn.
    place(cps->child(1)->position(), 30);
    frames(3);
    EXPECT_EQ(route->currentCheckpoint, 0);

    place(cps->child(0)->position(), 0);
    // Passing one checkpoint moves every role along by one: 0 disappears, 1 turns green and starts
    // listening, 2 becomes the preview.
    until([&] { return route->currentCheckpoint == 1; }, 10);
    EXPECT_FALSE(cps->child(0)->activeSelf());
    EXPECT_TRUE(look(1)->green->activeSelf());
    EXPECT_TRUE(listening(1));
    EXPECT_TRUE(cps->child(2)->activeSelf());
    EXPECT_TRUE(look(2)->yellow->activeSelf());
    EXPECT_EQ(ArrowManager::instance()->currentTarget, cps->child(1));
    // One sound for checkpoint 0; the earlier visit to the preview made none.
    EXPECT_EQ(rt.audio.playCount("checkpoint"), 1);

    place(cps->child(1)->position(), 30);
    until([&] { return route->currentCheckpoint == 2; }, 10);
    place(cps->child(2)->position(), 0);
    // An index equal to the number of checkpoints means the route is done, and only then does the
    // parking zone open.
    until([&] { return route->currentCheckpoint == 3; }, 10);
    EXPECT_TRUE(route->parkingZone->activeSelf());
    EXPECT_EQ(ArrowManager::instance()->currentTarget, route->parkingZone);
    EXPECT_EQ(rt.audio.playCount("checkpoint"), 3);
    // A stray extra call changes nothing once the route is done.
    route->incrementCheckpoint();
    EXPECT_EQ(route->currentCheckpoint, 3);
}

TEST(HitVoices, EachKindWalksThroughItsOwnClips) {
    Runtime rt;
    Object* o = rt.create("EnvHitSoundManager");
    auto* sounds = o->add<EnvHitSoundManager>();
    sounds->maleHitSoundClips = {"m0", "m1", "m2"};
    sounds->femaleHitSoundClips = {"f0", "f1"};
    sounds->male_Hit_AudioSource = rt.create("male", o)->add<AudioSource>();
    sounds->female_Hit_AudioSource = rt.create("female", o)->add<AudioSource>();
    std::vector<std::string> heard;
    // Five calls over three clips wrap round once: m0, m1, m2, m0, m1.
    for (int i = 0; i < 5; ++i) {
        sounds->CarHit(HitSoundType::male);
        heard.push_back(sounds->male_Hit_AudioSource->clip);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"m0", "m1", "m2", "m0", "m1"}));
    EXPECT_EQ(rt.audio.playCount("m0"), 2);
    EXPECT_EQ(rt.audio.playCount("m2"), 1);
    sounds->CarHit(HitSoundType::female);
    EXPECT_EQ(sounds->female_Hit_AudioSource->clip, "f0");
    // The counter holds the next clip to play: five calls over three clips leave it at 2, and the
    // female call does not move it.
    EXPECT_EQ(sounds->maleHit, 2);  // kinds keep their own place
    // A kind without clips or source, and an unknown kind, stay silent.
    sounds->CarHit(HitSoundType::BusPessenger);
    sounds->CarHit(static_cast<HitSoundType>(9));
    EXPECT_EQ(sounds->BusHit, 0);
}

TEST(HitVoices, AnObjectSpeaksOnceUntilItIsSwitchedOffAndOn) {
    Runtime rt;
    Object* s = rt.create("sounds");
    auto* sounds = s->add<EnvHitSoundManager>();
    sounds->carPeopleHitSoundClips = {"c0", "c1"};
    sounds->carPeople_Hit_AudioSource = rt.create("src", s)->add<AudioSource>();
    Object* prop = rt.create("prop");
    auto* voice = prop->add<HitAi>();
    voice->hitType = HitSoundType::CarPeople;
    voice->Hit();
    voice->Hit();
    // Two calls moved the counter by one, so the second was dropped.
    EXPECT_EQ(sounds->carPeopleHit, 1);
    prop->setActive(false);
    prop->setActive(true);
    voice->Hit();
    // The second voiced hit plays c1, and the counter wraps from the last of two clips back to 0.
    EXPECT_EQ(sounds->carPeopleHit, 0);
    EXPECT_EQ(rt.audio.playCount("c1"), 1);
}

TEST_F(Collisions, ASpotSequenceAtTheEndOfARouteWakesOnlyWhenTheRouteIsDone) {
    boot(13);
    auto* route = DrivingGameplayMission::instance();
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->parkingZone->name, "Parking");
    EXPECT_FALSE(gpm->parkingCount->activeInHierarchy());
    // Finishes the route by calling the step directly instead of driving through each checkpoint.
    for (int i = 0; i < 4; ++i) route->incrementCheckpoint();
    EXPECT_TRUE(route->parkingZone->activeSelf());
    EXPECT_TRUE(gpm->parkingCount->activeInHierarchy());
    EXPECT_EQ(textOf(gpm->parkingCount), "0/1");
    // The guide arrow's goal is the zone, which sits on its first spot.
    Object* spot = route->parkingZone->findChild("spot0");
    EXPECT_NEAR(
        Vec3::distance(ArrowManager::instance()->currentTarget->position(), spot->position()), 0.0f,
        1e-4f);
}

TEST_F(Collisions, ConesOfTheAlleyCryOutInTurn) {
    boot(5);
    hit("prop0");  // left side: a man
    seconds(1.6f);
    hit("prop2");
    seconds(1.6f);
    hit("prop1");  // right side: a woman
    // The second man gets the next male clip, while the woman starts at the first female one,
    // because each kind keeps its own place.
    EXPECT_EQ(rt.audio.playCount("hitMale0"), 1);
    EXPECT_EQ(rt.audio.playCount("hitMale1"), 1);
    EXPECT_EQ(rt.audio.playCount("hitFemale0"), 1);
}
