/*
 * Walks a WaypointMover along short paths inside a bare Runtime and compares position, heading,
 * flags and callbacks with what speed times time predicts. mover() builds a walker at the origin
 * and records each reached point index in the fixture's list, and seconds() then advances the
 * runtime in steps of 1/60 s. Nothing moves between those steps, so a test changes the mover
 * first, runs frames next and reads the result last. The final test adds colliders and a component
 * that counts trigger notices, to check that moving this way still reaches the physics.
 */
#include "engine/WaypointMover.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace {

class Gate : public Component {
    PL_COMPONENT(Gate)
  public:
    int enters = 0, exits = 0;
    std::string lastTag;
    void onTriggerEnter(Collider& o) override {
        ++enters;
        lastTag = o.object()->tag;
    }
    void onTriggerExit(Collider&) override { ++exits; }
};

struct WaypointMoverTest : ::testing::Test {
    Runtime rt;
    std::vector<int> reached;

    WaypointMover* mover(WaypointPath path, float speed) {
        Object* o = rt.create("walker");
        auto* m = o->add<WaypointMover>();
        m->setPath(path);
        m->speed = speed;
        m->onPointReached = [this](int i) { reached.push_back(i); };
        return m;
    }
    void seconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest frame count, since a product that lands
        // just under a whole number, such as 113.99 for 1.9 s, would otherwise lose a frame.
        int n = static_cast<int>(s * 60.0f + 0.5f);
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
};

}  // namespace

TEST_F(WaypointMoverTest, ReachesThePointsInOrderAndFacesTheWay) {
    auto* m = mover({{{0, 0, 10}, {10, 0, 10}, {10, 0, 0}}}, 10);
    bool done = false;
    m->onFinished = [&] { done = true; };
    m->startMoving();
    seconds(0.5f);
    EXPECT_NEAR(m->object()->position().z, 5, 0.2f);
    EXPECT_NEAR(m->object()->rotation().yawDegrees(), 0, 0.1f);
    seconds(1.0f);  // 15 m: past the first corner
    EXPECT_EQ(reached, (std::vector<int>{0}));
    EXPECT_NEAR(m->object()->rotation().yawDegrees(), 90, 0.1f) << "heading +x";
    // The run now totals 3.5 s, or 35 m at speed 10, against a path of three 10 m legs, so the
    // mover has 5 m to spare for reaching the end and stopping there.
    seconds(2.0f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(done);
    EXPECT_TRUE(m->finished);
    EXPECT_FALSE(m->moving);
    EXPECT_NEAR(Vec3::distance(m->object()->position(), {10, 0, 0}), 0, 1e-4);
}

TEST_F(WaypointMoverTest, TimedPauseResumesByItself) {
    auto* m = mover({{{0, 0, 100}}}, 5);
    m->startMoving();
    seconds(1);
    float z = m->object()->position().z;
    m->pause(2);
    seconds(1.9f);
    EXPECT_NEAR(m->object()->position().z, z, 1e-4) << "still paused";
    EXPECT_TRUE(m->paused);
    seconds(0.2f);
    EXPECT_TRUE(m->moving);
    seconds(1);
    // About 0.1 s of the previous step came after the two-second pause ended, worth 0.5 m at speed
    // 5, and this second adds 5 m.
    EXPECT_NEAR(m->object()->position().z, z + 5.5f, 0.3f);
}

TEST_F(WaypointMoverTest, PauseZeroAndStopWaitUntilStartedAgain) {
    auto* m = mover({{{0, 0, 100}}}, 5);
    m->startMoving();
    seconds(1);
    // A pause of zero has no end of its own: five seconds pass without movement until
    // startMoving() is called again.
    m->pause(0);
    float z = m->object()->position().z;
    seconds(5);
    EXPECT_NEAR(m->object()->position().z, z, 1e-4);
    m->startMoving();
    seconds(1);
    EXPECT_NEAR(m->object()->position().z, z + 5, 0.2f);
    m->stop();
    z = m->object()->position().z;
    seconds(2);
    EXPECT_NEAR(m->object()->position().z, z, 1e-4);
    m->setSpeed(10);
    // Starting after stop() continues from where the walker stands, so the distance is measured
    // from the z read after the stop.
    m->startMoving();
    seconds(1);
    EXPECT_NEAR(m->object()->position().z, z + 10, 0.3f) << "carries on at the new speed";
}

TEST_F(WaypointMoverTest, ScaledTimeAndLooping) {
    auto* m = mover({{{0, 0, 4}, {0, 0, 0}}}, 8);
    m->loop = true;
    m->startMoving();
    rt.clock.timeScale = 0;
    seconds(1);
    EXPECT_NEAR(m->object()->position().z, 0, 1e-4) << "nothing moves while the game is held";
    rt.clock.timeScale = 1;
    seconds(2.1f);  // 16.8 m: four legs and a bit
    EXPECT_GE(reached.size(), 4u);
    // The loop wraps from the last point to index 0, so the reached indices must alternate 0, 1,
    // 0, 1 with no repeat at the wrap.
    for (size_t i = 0; i < reached.size(); ++i) EXPECT_EQ(reached[i], static_cast<int>(i % 2));
    EXPECT_FALSE(m->finished);
}

TEST_F(WaypointMoverTest, PathFromChildObjectsAndADestroyedPath) {
    Object* path = rt.create("path");
    for (int i = 0; i < 2; ++i)
        rt.create("p" + std::to_string(i), path)->localPosition = {0, 0, 3.0f * (i + 1)};
    Object* o = rt.create("walker");
    auto* m = o->add<WaypointMover>();
    m->setPath(path);
    m->speed = 6;
    EXPECT_EQ(m->pointCount(), 2);
    m->startMoving();
    // The child points lie at z = 3 and z = 6, so 0.75 s at speed 6 leaves the walker at 4.5,
    // between two points, when the path is destroyed.
    seconds(0.75f);
    EXPECT_NEAR(o->position().z, 4.5f, 0.2f);
    rt.destroy(path);
    seconds(0.5f);
    EXPECT_FALSE(m->moving) << "a path that is gone ends the walk";
}

TEST_F(WaypointMoverTest, KinematicTrafficTriggersVolumesOnItsWay) {
    Object* volume = rt.create("volume");
    volume->localPosition = {0, 0, 10};
    auto* box = volume->add<BoxCollider>();
    box->size = {4, 2};
    box->isTrigger = true;
    auto* gate = volume->add<Gate>();

    Object* car = rt.create("traffic");
    car->tag = "TrafficCar";
    car->add<Rigidbody>()->isKinematic = true;
    car->add<BoxCollider>()->size = {1.8f, 4};
    auto* m = car->add<WaypointMover>();
    m->setPath(WaypointPath{{{0, 0, 30}}});
    m->speed = 10;
    m->startMoving();
    // The car covers 30 m and the volume sits at 10 m, so it passes right through. Many frames of
    // overlap must still count as one enter and one exit.
    seconds(3);
    EXPECT_EQ(gate->enters, 1);
    EXPECT_EQ(gate->exits, 1);
    EXPECT_EQ(gate->lastTag, "TrafficCar");
    EXPECT_NEAR(car->position().z, 30, 1e-3);
}
