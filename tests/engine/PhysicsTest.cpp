#include "engine/Physics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

namespace {

// Writes every contact callback into a shared log as "who:event:other".
class ContactLog : public Component {
    PL_COMPONENT(ContactLog)
  public:
    std::vector<std::string>* log = nullptr;
    std::string who;
    int lastContactCount = -1;
    Vec3 lastRelativeVelocity{};
    ContactLog(std::vector<std::string>* l, std::string w) : log(l), who(std::move(w)) {}
    void onTriggerEnter(Collider& o) override {
        log->push_back(who + ":enter:" + o.object()->name);
    }
    void onTriggerStay(Collider& o) override { log->push_back(who + ":stay:" + o.object()->name); }
    void onTriggerExit(Collider& o) override { log->push_back(who + ":exit:" + o.object()->name); }
    void onCollisionEnter(const Collision& c) override {
        lastContactCount = c.contactCount;
        lastRelativeVelocity = c.relativeVelocity;
        log->push_back(who + ":hit:" + c.object->name);
    }
    void onCollisionExit(const Collision& c) override {
        log->push_back(who + ":unhit:" + c.object->name);
    }
};

// Destroys its own object at once from inside a trigger callback.
class SelfDestruct : public Component {
    PL_COMPONENT(SelfDestruct)
  public:
    void onTriggerEnter(Collider&) override { rt().destroyImmediate(object()); }
};

// A gate that switches its own trigger off when first entered.
class OneShotGate : public Component {
    PL_COMPONENT(OneShotGate)
  public:
    int enters = 0, stays = 0;
    void onTriggerEnter(Collider&) override {
        ++enters;
        object()->get<BoxCollider>()->setEnabled(false);
    }
    void onTriggerStay(Collider&) override { ++stays; }
};

struct PhysicsTest : ::testing::Test {
    Runtime rt;
    std::vector<std::string> log;

    void steps(int n) {
        // 1/50 s frames: exactly one fixed step each.
        for (int i = 0; i < n; ++i) rt.frame(Clock::kFixedDelta);
    }
    Object* box(const std::string& name, Vec3 pos, Vec2 size, bool trigger) {
        Object* o = rt.create(name);
        o->localPosition = pos;
        auto* c = o->add<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    Rigidbody* body(Object* o, bool kinematic) {
        auto* rb = o->add<Rigidbody>();
        rb->isKinematic = kinematic;
        return rb;
    }
    int count(const std::string& entry) const {
        int n = 0;
        for (auto& s : log) n += s == entry;
        return n;
    }
    std::vector<std::string> of(const std::string& who) const {
        std::vector<std::string> v;
        for (auto& s : log)
            if (s.rfind(who + ":", 0) == 0) v.push_back(s);
        return v;
    }
};

}  // namespace

TEST_F(PhysicsTest, KinematicBoxThroughTriggerEntersStaysAndExitsOnceEach) {
    Object* volume = box("volume", {0, 0, 0}, {2, 2}, true);
    volume->add<ContactLog>(&log, "volume");
    Object* mover = box("mover", {0, 0, -5}, {1, 1}, false);
    body(mover, true);
    mover->add<ContactLog>(&log, "mover");

    // 5 m/s along +z from z = -5 to z = +5: overlapping while |z| < 1.5, about 0.6 s.
    int overlappingSteps = 0;
    for (int i = 0; i < 100; ++i) {
        mover->localPosition.z += 5.0f * Clock::kFixedDelta;
        steps(1);
        if (std::fabs(mover->localPosition.z) < 1.5f) ++overlappingSteps;
    }

    for (std::string who : {"volume", "mover"}) {
        std::string other = who == "volume" ? "mover" : "volume";
        auto seq = of(who);
        ASSERT_GE(seq.size(), 3u) << who;
        EXPECT_EQ(seq.front(), who + ":enter:" + other);
        EXPECT_EQ(seq.back(), who + ":exit:" + other);
        EXPECT_EQ(count(who + ":enter:" + other), 1);
        EXPECT_EQ(count(who + ":exit:" + other), 1);
        for (size_t i = 1; i + 1 < seq.size(); ++i) EXPECT_EQ(seq[i], who + ":stay:" + other);
        // One stay per fixed step while overlapping, the first one with the enter.
        EXPECT_NEAR(static_cast<int>(seq.size()) - 2, overlappingSteps, 1) << who;
    }
}

TEST_F(PhysicsTest, TwoStaticCollidersNeverReportToEachOther) {
    box("volume", {0, 0, 0}, {2, 2}, true)->add<ContactLog>(&log, "volume");
    box("wall", {0.5f, 0, 0}, {1, 1}, false)->add<ContactLog>(&log, "wall");
    steps(5);
    EXPECT_TRUE(log.empty());
}

// Which pairs report, and how often: once per step from each side, whichever side moves.
TEST(PhysicsPairs, EveryKindOfTriggerPairReportsOncePerStepOrNotAtAll) {
    enum Side { Static, Kinematic, Dynamic };
    struct Case {
        const char* name;
        Side aSide;
        bool aTrigger;
        Side bSide;
        bool bTrigger;
        int staysEach;  // stays each side hears over the steps
    };
    const int kSteps = 4;
    const Case cases[] = {
        {"static trigger, static trigger", Static, true, Static, true, 0},
        {"static trigger, kinematic solid", Static, true, Kinematic, false, kSteps},
        {"kinematic trigger, static solid", Kinematic, true, Static, false, kSteps},
        {"kinematic trigger, static trigger", Kinematic, true, Static, true, kSteps},
        {"static trigger, kinematic trigger", Static, true, Kinematic, true, kSteps},
        {"kinematic trigger, kinematic trigger", Kinematic, true, Kinematic, true, kSteps},
        {"kinematic solid, dynamic trigger", Kinematic, false, Dynamic, true, kSteps},
        {"kinematic solid, kinematic solid", Kinematic, false, Kinematic, false, 0},
    };
    for (const Case& c : cases) {
        Runtime local;
        std::vector<std::string> seen;
        auto make = [&](const char* name, Side side, bool trigger, float x) {
            Object* o = local.create(name);
            o->localPosition = {x, 0, 0};
            auto* col = o->add<BoxCollider>();
            col->size = {2, 2};
            col->isTrigger = trigger;
            if (side != Static) o->add<Rigidbody>()->isKinematic = side == Kinematic;
            o->add<ContactLog>(&seen, name);
        };
        make("a", c.aSide, c.aTrigger, 0);
        make("b", c.bSide, c.bTrigger, 0.5f);
        for (int i = 0; i < kSteps; ++i) local.frame(Clock::kFixedDelta);
        auto n = [&](const std::string& e) {
            return static_cast<int>(std::count(seen.begin(), seen.end(), e));
        };
        EXPECT_EQ(n("a:stay:b"), c.staysEach) << c.name;
        EXPECT_EQ(n("b:stay:a"), c.staysEach) << c.name;
        EXPECT_EQ(n("a:enter:b"), c.staysEach ? 1 : 0) << c.name;
        EXPECT_EQ(n("b:enter:a"), c.staysEach ? 1 : 0) << c.name;
    }
}

// A body switched off and on again, and colliders coming and going among many, keep their pairs.
TEST_F(PhysicsTest, CollidersLeavingAndRejoiningAmongManyStillMeetTheirTrigger) {
    std::vector<Object*> walls;
    for (int i = 0; i < 20; ++i) walls.push_back(box("wall", {i * 3.0f, 0, 10}, {1, 1}, false));
    box("gate", {0, 0, 0}, {2, 2}, true)->add<ContactLog>(&log, "gate");
    Object* car = box("car", {0.5f, 0, 0}, {1, 1}, false);
    Rigidbody* rb = body(car, true);
    steps(2);
    for (int i = 0; i < 20; i += 2) walls[i]->setActive(false);
    rb->setEnabled(false);
    steps(2);
    EXPECT_EQ(count("gate:exit:car"), 1);
    rb->setEnabled(true);
    for (int i = 0; i < 20; i += 4) rt.destroy(walls[i + 1]);
    steps(2);
    EXPECT_EQ(count("gate:enter:car"), 2);
    EXPECT_EQ(count("gate:stay:car"), 4);
}

TEST_F(PhysicsTest, CollisionEnterCarriesContactCountAndBothSidesHearIt) {
    Object* wall = box("wall", {0, 0, 5}, {10, 1}, false);
    wall->tag = "Prop";
    wall->add<ContactLog>(&log, "wall");
    Object* car = box("car", {0, 0, 0}, {1, 2}, false);
    auto* rb = body(car, false);
    rb->mass = 1200;
    auto* carLog = car->add<ContactLog>(&log, "car");
    rb->setVelocity({0, 0, 6});
    steps(60);

    EXPECT_EQ(count("car:hit:wall"), 1);
    EXPECT_EQ(count("wall:hit:car"), 1);
    // A flat face against a flat wall touches at two points.
    EXPECT_EQ(carLog->lastContactCount, 2);
    EXPECT_NEAR(carLog->lastRelativeVelocity.z, -6.0f, 0.5f);
    EXPECT_LT(car->position().z, 5.0f - 0.5f - 1.0f + 0.05f) << "the wall stops the car";

    // Switching the wall off ends the touch with one exit each.
    wall->setActive(false);
    steps(2);
    EXPECT_EQ(count("car:unhit:wall"), 1);
    EXPECT_EQ(count("wall:unhit:car"), 0) << "an inactive object hears nothing";
}

TEST_F(PhysicsTest, DragSlowsABodyAndCanBeChangedAtAnyTime) {
    struct Case {
        float drag;
        float minSpeed, maxSpeed;  // after 1 s from 10 m/s
    };
    // Box2D damping: v *= 1 / (1 + dt * drag) per 0.02 s step.
    const Case cases[] = {{0.0f, 9.99f, 10.01f},
                          {0.05f, 9.45f, 9.56f},
                          {5, 0.05f, 0.12f},
                          {30, 0.0f, 0.01f},
                          {50, 0.0f, 0.001f}};
    std::vector<Rigidbody*> bodies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Object* o = box("b" + std::to_string(i), {i * 10.0f, 0, 0}, {1, 1}, false);
        auto* rb = body(o, false);
        rb->drag = cases[i].drag;
        rb->setVelocity({0, 0, 10});
        bodies.push_back(rb);
    }
    steps(50);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_GE(bodies[i]->speed(), cases[i].minSpeed) << "drag " << cases[i].drag;
        EXPECT_LE(bodies[i]->speed(), cases[i].maxSpeed) << "drag " << cases[i].drag;
    }
    // Raised mid-run, it takes effect on the next step.
    bodies[0]->drag = 50;
    steps(10);
    EXPECT_LT(bodies[0]->speed(), 0.01f);
}

TEST_F(PhysicsTest, KinematicSwitchFreezesTheBodyAndLetsTheTransformLead) {
    Object* o = box("car", {0, 0.3f, 0}, {1, 2}, false);
    auto* rb = body(o, false);
    rb->setVelocity({3, 0, 0});
    steps(10);
    EXPECT_NEAR(o->position().x, 0.6f, 0.02f);
    EXPECT_FLOAT_EQ(o->position().y, 0.3f) << "height is the game's, not the physics'";

    rb->isKinematic = true;
    rb->setVelocity({});
    steps(10);
    EXPECT_NEAR(o->position().x, 0.6f, 0.02f) << "a kinematic body does not drift";

    // The game moves it (a tween, a platform) and the body follows.
    o->setPosition({4, 0.3f, 2});
    o->setRotation(Quat::yaw(90));
    steps(2);
    EXPECT_NEAR(o->position().x, 4, 1e-4);
    EXPECT_NEAR(o->rotation().yawDegrees(), 90, 1e-2);

    // A dynamic box thrown at it bounces off without moving it.
    Object* ball = box("ball", {4, 0, -3}, {0.5f, 0.5f}, false);
    body(ball, false)->setVelocity({0, 0, 8});
    steps(40);
    EXPECT_NEAR(o->position().x, 4, 1e-4);
    EXPECT_NEAR(o->position().z, 2, 1e-4);
    EXPECT_LT(ball->position().z, 2.0f);

    rb->isKinematic = false;
    rb->setVelocity({0, 0, 2});
    steps(10);
    EXPECT_NEAR(o->position().z, 2.4f, 0.05f) << "dynamic again";
}

TEST_F(PhysicsTest, DynamicBodyTurnsItsObjectAboutTheUpAxisOnly) {
    Object* o = box("car", {0, 1, 0}, {1, 2}, false);
    o->localRotation = Quat::euler(10, 0, 0);  // tilted by the game
    auto* rb = body(o, false);
    rb->angularDrag = 0;
    rb->setAngularVelocity(90);
    steps(50);
    Vec3 e = o->rotation().eulerDegrees();
    EXPECT_NEAR(e.y, 90, 2);
    EXPECT_NEAR(e.x, 10, 0.5f);
    EXPECT_FLOAT_EQ(o->position().y, 1);
}

TEST_F(PhysicsTest, ChildColliderBelongsToTheBodyAndBothObjectsHear) {
    Object* volume = box("volume", {0, 0, 3}, {2, 2}, true);
    volume->add<ContactLog>(&log, "volume");
    Object* car = rt.create("car");
    auto* rb = body(car, false);
    car->add<ContactLog>(&log, "root");
    Object* rear = box("rear", {0, 0, -1.5f}, {1, 0.5f}, true);
    rear->setParent(car);
    rear->add<ContactLog>(&log, "rear");
    steps(1);
    EXPECT_EQ(rear->get<BoxCollider>()->attachedRigidbody(), rb);

    // Drive the car forward until its rear collider (1.5 m behind) reaches the volume.
    rb->setVelocity({0, 0, 5});
    steps(50);
    EXPECT_EQ(count("volume:enter:rear"), 1);
    EXPECT_EQ(count("rear:enter:volume"), 1);
    EXPECT_EQ(count("root:enter:volume"), 1) << "the body's object hears its child's contacts";
    EXPECT_NEAR(rear->position().z, car->position().z - 1.5f, 1e-3);
}

TEST_F(PhysicsTest, DisabledColliderExitsOnceAndEntersAgainWhenBack) {
    Object* volume = box("volume", {0, 0, 0}, {4, 4}, true);
    volume->add<ContactLog>(&log, "volume");
    Object* car = box("car", {0, 0, 0}, {1, 2}, false);
    body(car, false);
    steps(3);
    ASSERT_EQ(count("volume:enter:car"), 1);

    car->get<BoxCollider>()->setEnabled(false);
    steps(3);
    EXPECT_EQ(count("volume:exit:car"), 1);
    int stays = count("volume:stay:car");
    steps(3);
    EXPECT_EQ(count("volume:stay:car"), stays) << "no stays while switched off";

    car->get<BoxCollider>()->setEnabled(true);
    steps(2);
    EXPECT_EQ(count("volume:enter:car"), 2);
}

TEST_F(PhysicsTest, DestroyedObjectMidOverlapIsNeverCalledOrHandedOut) {
    Object* volume = box("volume", {0, 0, 0}, {4, 4}, true);
    volume->add<ContactLog>(&log, "volume");
    Object* car = box("car", {0, 0, 0}, {1, 2}, false);
    body(car, false);
    car->add<ContactLog>(&log, "car");
    steps(3);
    ASSERT_EQ(count("volume:enter:car"), 1);

    rt.destroy(car);  // deferred to the end of the frame
    steps(5);
    EXPECT_EQ(count("volume:exit:car"), 0) << "a destroyed collider is never handed out";
    size_t before = log.size();
    steps(5);
    EXPECT_EQ(log.size(), before);
}

TEST_F(PhysicsTest, ObjectDestroyedInsideACallbackStopsItsDelivery) {
    Object* volume = box("volume", {0, 0, 0}, {4, 4}, true);
    volume->add<ContactLog>(&log, "volume");
    Object* car = box("car", {0, 0, 0}, {1, 2}, false);
    body(car, false);
    car->add<SelfDestruct>();
    car->add<ContactLog>(&log, "car");  // after the one that destroys the object
    steps(5);
    EXPECT_EQ(count("car:enter:volume"), 0);
    EXPECT_EQ(rt.find("car"), nullptr);
    // The volume was told before the car's side ran, and hears nothing after.
    EXPECT_EQ(count("volume:enter:car"), 1);
    EXPECT_EQ(count("volume:exit:car"), 0);
    EXPECT_EQ(count("volume:stay:car"), 0);
}

TEST_F(PhysicsTest, TriggerSwitchedOffInsideItsOwnCallbackGetsNoMoreStays) {
    Object* gate = box("gate", {0, 0, 0}, {4, 4}, true);
    auto* shot = gate->add<OneShotGate>();
    Object* car = box("car", {0, 0, 0}, {1, 2}, false);
    body(car, false);
    steps(5);
    EXPECT_EQ(shot->enters, 1);
    EXPECT_EQ(shot->stays, 0);
}

// A still collider is skipped by the step until something it was placed from changes; every way
// the game can change one must still reach the world.
TEST_F(PhysicsTest, StaticColliderMovedByCodeStillMovesInTheWorld) {
    struct Case {
        const char* name;
        std::function<void(Object* group, Object* volume)> move;
    };
    const std::vector<Case> cases = {
        {"setPosition",
         [](Object*, Object* v) {
             v->setPosition({10, 0, 0});
         }},
        {"one member written", [](Object*, Object* v) { v->localPosition.x += 10; }},
        {"its parent moved",
         [](Object* g, Object*) {
             g->localPosition = {10, 0, 0};
         }},
        {"its parent scaled",
         [](Object* g, Object*) {
             g->localScale = {21, 1, 1};
         }},
        {"grown in place",
         [](Object*, Object* v) {
             v->get<BoxCollider>()->size = {19, 1};
         }},
        {"moved under another parent",
         [this](Object*, Object* v) {
             Object* other = rt.create("other");
             other->localPosition = {10, 0, 0};
             v->setParent(other);
         }},
    };
    for (const Case& c : cases) {
        log.clear();
        Object* group = rt.create("group");
        Object* volume = box("volume", {0, 0, 0}, {1, 1}, true);
        volume->setParent(group);
        volume->add<ContactLog>(&log, "volume");
        Object* car = box("car", {10, 0, 0}, {1, 1}, false);
        body(car, false);
        steps(3);
        ASSERT_EQ(count("volume:enter:car"), 0) << c.name;
        c.move(group, volume);
        steps(2);
        EXPECT_EQ(count("volume:enter:car"), 1) << c.name;
        rt.destroyImmediate(group);
        rt.destroyImmediate(car);
        if (Object* other = rt.find("other")) rt.destroyImmediate(other);
    }
}

TEST_F(PhysicsTest, ColliderUnderANewBodyRidesWithIt) {
    Object* car = rt.create("car");
    Object* bumper = box("bumper", {0, 0, 2}, {1, 1}, false);
    bumper->setParent(car);
    Object* wall = box("wall", {0, 0, 6}, {4, 1}, false);
    wall->add<ContactLog>(&log, "wall");
    steps(2);  // placed as a static collider first
    auto* rb = body(car, false);
    steps(1);
    EXPECT_EQ(bumper->get<BoxCollider>()->attachedRigidbody(), rb);
    rb->setVelocity({0, 0, 5});
    steps(60);
    EXPECT_EQ(count("wall:hit:bumper"), 1);
}

TEST_F(PhysicsTest, ShapeMovedOnItsBodyIsRebuiltWhereItNowSits) {
    Object* car = rt.create("car");
    body(car, false);
    Object* bumper = box("bumper", {0, 0, 2}, {1, 1}, false);
    bumper->setParent(car);
    Object* wall = box("wall", {0, 0, 6}, {4, 1}, false);
    wall->add<ContactLog>(&log, "wall");
    steps(3);
    EXPECT_EQ(count("wall:hit:bumper"), 0);
    bumper->localPosition.z = 5.4f;  // pushed out into the wall by code, the car standing still
    steps(2);
    EXPECT_EQ(count("wall:hit:bumper"), 1);
}

TEST_F(PhysicsTest, SolidNearSeesWhatRaysInsideTheBoxCanHit) {
    Object* car = box("car", {0, 0, 0}, {2, 4}, false);
    Rigidbody* own = body(car, true);
    box("bay", {0, 0, 4}, {3, 3}, true);     // a trigger ahead: rays see through it
    box("wall", {10, 0, 0}, {1, 6}, false);  // solid, off to the side
    steps(1);
    // Ahead of the bumper only the car itself and the trigger are near.
    EXPECT_FALSE(solidGroundNear({-1.5f, 2.0f}, {1.5f, 5.0f}, own));
    RayHit hit;
    EXPECT_FALSE(raycastGround({0, 0, 2.05f}, {0, 0, 1}, 3, hit, own));
    // The car counts when it is not the one looking.
    EXPECT_TRUE(solidGroundNear({-1.5f, 2.0f}, {1.5f, 5.0f}));
    // A box reaching the wall says yes, and a ray inside it hits the wall.
    EXPECT_TRUE(solidGroundNear({1.0f, -0.5f}, {9.6f, 0.5f}, own));
    ASSERT_TRUE(raycastGround({1.05f, 0, 0}, {1, 0, 0}, 8.5f, hit, own));
    EXPECT_EQ(hit.object->name, "wall");
    EXPECT_NEAR(hit.distance, 8.45f, 1e-3f);
}

// A street of still kerbs, three to a block, many blocks: the walls a level is made of. Each case
// writes one thing by hand, as props, lifts and pedestrians do, and rays then look for every kerb
// where it should now be.
TEST(PhysicsStillWalls, AWriteToAnyKerbOrBlockAmongManyIsFollowed) {
    struct Case {
        const char* name;
        int block, kerb;  // the kerb that moves; -1: the whole block
        std::function<void(Object* block, Object* kerb)> move;
        float dx;          // how far along x the moved kerbs end up
        float halfAcross;  // their half width across x then
        float zScale;      // and how their places along z were stretched
    };
    const std::vector<Case> cases = {
        {"nothing written", 0, 0, [](Object*, Object*) {}, 0, 0.25f, 1},
        {"a kerb's position member", 7, 1, [](Object*, Object* k) { k->localPosition.x += 2; }, 2,
         0.25f, 1},
        {"a kerb turned about its centre", 12, 2,
         [](Object*, Object* k) { k->localRotation = Quat::yaw(90); }, 0, 1, 1},
        {"the block's position", 20, -1, [](Object* b, Object*) { b->localPosition.x += 3; }, 3,
         0.25f, 1},
        {"the block's scale", 33, -1,
         [](Object* b, Object*) {
             b->localScale = {2, 1, 2};
         },
         0, 0.5f, 2},
        {"a kerb moved to another block", 39, 0,
         [](Object*, Object* k) {
             k->setParent(k->parent()->parent()->child(38));
             k->localPosition.x -= 2;
         },
         -12, 0.25f, 1},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Object* street = rt.create("street");
        std::vector<Object*> blocks;
        for (int b = 0; b < 40; ++b) {
            Object* block = rt.create("block", street);
            block->localPosition = {b * 10.0f, 0, 0};
            blocks.push_back(block);
            for (int k = 0; k < 3; ++k) {
                Object* kerb =
                    rt.create("kerb" + std::to_string(b) + "_" + std::to_string(k), block);
                kerb->localPosition = {0, 0, k * 4.0f};
                kerb->add<BoxCollider>()->size = {0.5f, 2};  // thin across x, long along z
            }
        }
        for (int i = 0; i < 3; ++i) rt.frame(Clock::kFixedDelta);
        c.move(blocks[c.block], blocks[c.block]->child(std::max(0, c.kerb)));
        rt.frame(Clock::kFixedDelta);

        for (int b = 0; b < 40; ++b)
            for (int k = 0; k < 3; ++k) {
                std::string name = "kerb" + std::to_string(b) + "_" + std::to_string(k);
                const bool moved = b == c.block && (c.kerb < 0 || c.kerb == k);
                const float x = b * 10.0f + (moved ? c.dx : 0);
                const float z = k * 4.0f * (moved ? c.zScale : 1);
                const float half = moved ? c.halfAcross : 0.25f;
                // A ray along x towards the kerb's centre line, from 1.5 m short of it.
                RayHit hit;
                ASSERT_TRUE(raycastGround({x - 1.5f, 0, z + 0.1f}, {1, 0, 0}, 2.5f, hit))
                    << c.name << ": " << name;
                EXPECT_EQ(hit.object->name, name) << c.name;
                EXPECT_NEAR(hit.distance, 1.5f - half, 1e-3f) << c.name << ": " << name;
            }
    }
}

// A car pressed against a wall that the game then moves (a lift gate, a turntable): the touch
// goes on, with no second hit, until the wall really leaves it.
TEST_F(PhysicsTest, WallMovedWhileTouchedKeepsItsTouchUntilItLeaves) {
    for (int i = 0; i < 40; ++i) box("kerb", {-20.0f - i, 0, 0}, {0.5f, 0.5f}, false);
    Object* wall = box("wall", {0, 0, 2}, {10, 1}, false);
    wall->add<ContactLog>(&log, "wall");
    Object* car = box("car", {0, 0, 0}, {1, 2}, false);
    auto* rb = body(car, false);
    car->add<ContactLog>(&log, "car");
    rb->setVelocity({0, 0, 1});
    steps(30);
    ASSERT_EQ(count("car:hit:wall"), 1);
    for (int i = 0; i < 20; ++i) {  // slides along the car's nose
        wall->localPosition.x += 0.05f;
        rb->setVelocity({0, 0, 1});
        steps(1);
    }
    EXPECT_EQ(count("car:hit:wall"), 1);
    EXPECT_EQ(count("car:unhit:wall"), 0);
    EXPECT_EQ(count("wall:hit:car"), 1);
    EXPECT_NEAR(wall->position().x, 1.0f, 1e-4f);
    RayHit hit;
    ASSERT_TRUE(raycastGround({5.9f, 0, 0}, {0, 0, 1}, 3, hit));
    EXPECT_EQ(hit.object, wall) << "the wall's far end is where it was moved to";
    wall->localPosition.z = 10;  // lifted away
    rb->stop();
    steps(2);
    EXPECT_EQ(count("car:unhit:wall"), 1);
    EXPECT_EQ(count("wall:unhit:car"), 1);
}

// The trigger search keeps each moving shape's still neighbours between steps. Whatever the game
// does to the world meanwhile, every step must report exactly the pairs a fresh search of the
// broad phase finds: each case is played with and without the kept neighbours, and the two logs,
// step by step, must match.
namespace {

struct KeptNeighbours {
    explicit KeptNeighbours(bool on) { setTriggerSearchCache(on); }
    ~KeptNeighbours() { setTriggerSearchCache(true); }
};

struct Play {
    Runtime rt;
    std::vector<std::string> log;
    Object* box(const std::string& name, Vec3 pos, Vec2 size, bool trigger,
                Object* parent = nullptr) {
        Object* o = rt.create(name, parent);
        o->localPosition = pos;
        auto* c = o->add<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        o->add<ContactLog>(&log, name);
        return o;
    }
    Object* car(const std::string& name, Vec3 pos, bool kinematic) {
        Object* o = box(name, pos, {1.8f, 4}, false);
        o->add<Rigidbody>()->isKinematic = kinematic;
        return o;
    }
    // A street of kerbs and volumes around the origin, so every shape has neighbours to keep.
    void street() {
        for (int i = 0; i < 12; ++i) {
            box("kerb" + std::to_string(i), {-5, 0, -30.0f + i * 5}, {0.3f, 4}, false);
            box("zone" + std::to_string(i), {5, 0, -30.0f + i * 5}, {2, 2}, true);
        }
    }
};

using Script = std::function<void(Play&, int step)>;

std::vector<std::string> play(bool kept, int steps, Script script) {
    // Taken by value: a script's own state (its random numbers) starts afresh for each run.
    KeptNeighbours mode(kept);
    Play p;
    for (int i = 0; i < steps; ++i) {
        script(p, i);
        p.rt.frame(Clock::kFixedDelta);
        p.log.push_back("step " + std::to_string(i));
    }
    p.rt.shutdown();
    return p.log;
}

Object* named(Play& p, const std::string& name) {
    for (Object* o : p.rt.roots())
        if (o->name == name) return o;
    return nullptr;
}

}  // namespace

TEST(PhysicsKeptNeighbours, WhatChangesAroundAMovingShapeIsSeenTheStepItChanges) {
    struct Case {
        const char* name;
        int steps;
        Script script;
        const char* mustSee;  // an entry the log must hold, so the case is not empty
    };
    const Case cases[] = {
        {"a volume made right over a driving car", 30,
         [](Play& p, int i) {
             if (i == 0) {
                 p.street();
                 p.car("car", {0, 0, 0}, false)->get<Rigidbody>()->setVelocity({0, 0, 5});
             }
             if (i == 12)
                 p.box("new", named(p, "car")->position() + Vec3{0, 0, 2.5f}, {3, 1}, true);
         },
         "new:enter:car"},
        {"a still volume moved onto a parked car and away", 30,
         [](Play& p, int i) {
             if (i == 0) {
                 p.street();
                 p.car("car", {0, 0, 0}, true);
                 p.box("lift", {0, 0, 40}, {2, 2}, true);
             }
             if (i == 8) named(p, "lift")->localPosition = {0, 0, 1};
             if (i == 16) named(p, "lift")->localPosition = {0, 0, 40};
         },
         "lift:exit:car"},
        {"two kinematic cars with volumes meeting", 60,
         [](Play& p, int i) {
             if (i == 0) {
                 p.street();
                 p.box("sensorA", {0, 0, 3}, {1, 1}, true, p.car("a", {0, 0, -20}, true));
                 p.box("sensorB", {0, 0, -3}, {1, 1}, true, p.car("b", {0, 0, 20}, true));
             }
             named(p, "a")->localPosition.z += 0.4f;
             named(p, "b")->localPosition.z -= 0.4f;
         },
         "sensorA:enter:sensorB"},
        {"a car placed far away onto a volume", 20,
         [](Play& p, int i) {
             if (i == 0) {
                 p.street();
                 p.box("far", {200, 0, 200}, {4, 4}, true);
                 p.car("car", {0, 0, 0}, false);
                 p.car("van", {0, 0, 8}, true);
             }
             if (i == 6) named(p, "car")->setPosition({200, 0, 200});
             if (i == 9) named(p, "van")->setPosition({201, 0, 199});
             if (i == 14) named(p, "car")->setPosition({0, 0, -10});
         },
         "far:enter:van"},
        {"a kerb made a volume beside a car, and a car made a volume beside a kerb", 20,
         [](Play& p, int i) {
             if (i == 0) {
                 p.box("post", {0, 0, 0}, {1, 1}, false);
                 p.car("car", {1.2f, 0, 0}, true);
                 p.box("bollard", {20, 0, 0}, {1, 1}, false);
                 p.car("van", {21.2f, 0, 0}, true);
             }
             if (i == 5) named(p, "post")->get<BoxCollider>()->isTrigger = true;
             if (i == 8) named(p, "van")->get<BoxCollider>()->isTrigger = true;
         },
         "van:enter:bollard"},
        {"a volume under a car destroyed as another is made", 20,
         [](Play& p, int i) {
             if (i == 0) {
                 p.street();
                 p.car("car", {0, 0, 0}, true);
                 p.box("old", {0, 0, 0}, {2, 2}, true);
             }
             if (i == 5) {
                 p.rt.destroyImmediate(named(p, "old"));
                 p.box("other", {0, 0, 1.5f}, {2, 2}, true);
             }
         },
         "other:enter:car"},
    };
    for (const Case& c : cases) {
        auto kept = play(true, c.steps, c.script);
        auto fresh = play(false, c.steps, c.script);
        EXPECT_EQ(kept, fresh) << c.name;
        EXPECT_NE(std::find(kept.begin(), kept.end(), c.mustSee), kept.end()) << c.name;
    }
}

// A busy street where everything happens at random: cars driven and placed, volumes and kerbs
// moved, made, destroyed, switched off and turned into volumes, for a few hundred steps.
TEST(PhysicsKeptNeighbours, ABusyRandomStreetReportsAsAFreshSearchDoes) {
    for (unsigned seed : {1u, 7u, 42u}) {
        Script script = [rng = seed](Play& p, int i) mutable {
            auto next = [&rng](int n) {
                rng = rng * 1664525u + 1013904223u;
                return static_cast<int>((rng >> 8) % static_cast<unsigned>(n));
            };
            auto at = [&] { return Vec3{next(400) / 10.0f - 20, 0, next(400) / 10.0f - 20}; };
            if (i == 0) {
                for (int k = 0; k < 60; ++k)
                    p.box("s" + std::to_string(k), at(),
                          {1.0f + next(30) / 10.0f, 1.0f + next(30) / 10.0f}, next(3) == 0);
                for (int k = 0; k < 8; ++k) {
                    Object* c = p.car("c" + std::to_string(k), at(), k % 2 == 0);
                    if (k % 3 == 0) p.box("t" + std::to_string(k), {0, 0, 2.5f}, {1, 1}, true, c);
                }
                return;
            }
            for (int k = 0; k < 8; ++k) {
                Object* c = named(p, "c" + std::to_string(k));
                if (!c) continue;
                if (auto* rb = c->get<Rigidbody>(); !rb->isKinematic && next(10) == 0)
                    rb->setVelocity({next(200) / 10.0f - 10, 0, next(200) / 10.0f - 10});
                if (c->get<Rigidbody>()->isKinematic)
                    c->localPosition += Vec3{next(11) / 20.0f - 0.25f, 0, next(11) / 20.0f - 0.25f};
                if (next(60) == 0) c->setPosition(at());
            }
            Object* s = named(p, "s" + std::to_string(next(60)));
            switch (next(12)) {
                case 0:
                    if (s) s->localPosition = at();
                    break;
                case 1:
                    if (s) s->localPosition += Vec3{0.3f, 0, 0};
                    break;
                case 2:
                    if (s) p.rt.destroyImmediate(s);
                    break;
                case 3:
                    p.box("s" + std::to_string(next(60)), at(), {2, 2}, next(2) == 0);
                    break;
                case 4:
                    if (s) s->get<BoxCollider>()->isTrigger = !s->get<BoxCollider>()->isTrigger;
                    break;
                case 5:
                    if (s) s->setActive(!s->activeSelf());
                    break;
                default:
                    break;
            }
        };
        auto kept = play(true, 400, script);
        auto fresh = play(false, 400, script);
        EXPECT_EQ(kept, fresh) << "seed " << seed;
        EXPECT_GT(std::count_if(
                      kept.begin(), kept.end(),
                      [](const std::string& e) { return e.find(":enter:") != std::string::npos; }),
                  40)
            << "seed " << seed;
    }
}
