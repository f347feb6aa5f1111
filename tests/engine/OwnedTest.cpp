#include "engine/Owned.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scheduler.hpp"
#include "engine/Tween.hpp"

namespace {

class Holder : public Component {
    PL_COMPONENT(Holder)
  public:
    int hits = 0;
};

// Destroys the target object from its update, at once or deferred.
class Destroyer : public Component {
    PL_COMPONENT(Destroyer)
  public:
    Object* target = nullptr;
    bool immediate = true;
    bool refused = false;
    void update() override {
        if (!target) return;
        if (immediate)
            refused = !rt().destroyImmediate(target);
        else
            rt().destroy(target);
        target = nullptr;
    }
};

class Counter : public Component {
    PL_COMPONENT(Counter)
  public:
    int updates = 0;
    void update() override { ++updates; }
};

Routine countEvery(Holder* h, float seconds) {
    while (true) {
        co_await WaitSeconds{seconds};
        ++h->hits;  // reaches the owner's memory: must never run after it is gone
    }
}

struct OwnedTest : ::testing::Test {
    Runtime rt;
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    Holder* holder(const std::string& name = "holder") { return rt.create(name)->add<Holder>(); }
};

}  // namespace

TEST_F(OwnedTest, ReferenceFollowsTheOwnerThroughDestructionAndSlotReuse) {
    Holder* h = holder();
    OwnerRef ref(h);
    EXPECT_EQ(ref.get(), h);
    EXPECT_STREQ(ref.typeName(), "Holder");

    rt.destroy(h->object());
    EXPECT_EQ(ref.get(), nullptr) << "marked for destruction: no longer alive";
    EXPECT_EQ(ref.lookup(), h) << "its memory lives until the end of the frame";
    frames(1);
    EXPECT_EQ(ref.lookup(), nullptr);

    // The next component takes the freed slot; the old reference must not find it.
    Holder* next = holder("next");
    OwnerRef nextRef(next);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(nextRef.get(), next);
    EXPECT_FALSE(ref == nextRef);
    EXPECT_STREQ(ref.typeName(), "Holder");
    EXPECT_TRUE(OwnerRef().empty());
    EXPECT_EQ(OwnerRef(nullptr).get(), nullptr);
}

TEST(OwnedRuntimeTest, ReferenceMadeUnderOneRuntimeFindsNothingInTheNext) {
    OwnerRef old;
    {
        Runtime first;
        old = OwnerRef(first.create("a")->add<Holder>());
        EXPECT_TRUE(old.alive());
    }
    Runtime second;
    Holder* h = second.create("a")->add<Holder>();  // same slot number as before
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(OwnerRef(h).get(), h);
}

TEST_F(OwnedTest, OwnedCallbacksRunOnlyWhileTheOwnerLivesAndOnceWhenAskedTo) {
    Holder* h = holder();
    std::function<void(int)> add = ownedBy(h, [h](int n) { h->hits += n; });
    std::function<void()> once = ownedOnce(h, [h] { h->hits += 100; });
    add(2);
    once();
    once();  // a network repeating its notice
    EXPECT_EQ(h->hits, 102);

    Holder* other = holder("other");
    std::function<void()> late = ownedOnce(other, [other] { ++other->hits; });
    rt.destroy(other->object());
    frames(1);
    add(1);
    late();  // owner freed: dropped, never run on freed memory (ASan would tell)
    EXPECT_EQ(h->hits, 103);

    rt.destroy(h->object());
    add(5);  // marked for destruction counts as gone
    frames(1);
    add(5);
}

// A scheduler, routine list or tween list that is not the runtime's own is not cleaned up when
// the owner goes: the checked reference alone keeps each kind from touching freed memory.
TEST_F(OwnedTest, DelayedCallOutlivingItsOwnerIsDropped) {
    Scheduler other;
    Holder* h = holder();
    Holder* keep = holder("keep");
    int ran = 0;
    other.invoke(h, "late", 0.1f, [h, &ran] { ++h->hits, ++ran; });
    other.invokeRepeating(h, "tick", 0.0f, 0.05f, [h, &ran] { ++h->hits, ++ran; });
    other.invoke(keep, "kept", 0.1f, [&ran] { ran += 10; });
    other.invoke(nullptr, "ownerless", 0.1f, [&ran] { ran += 100; });
    rt.destroy(h->object());
    frames(1);
    other.run(1.0, 1.0);
    EXPECT_EQ(ran, 110);
    EXPECT_FALSE(other.isPending(h, "tick")) << "the repeating call went with its owner";

    // The runtime's own scheduler cancels at destruction, deferred or not.
    Holder* g = holder("g");
    rt.scheduler.invoke(g, "late", 0.0f, [g] { ++g->hits; });
    rt.destroy(g->object());
    frames(2);
    EXPECT_EQ(rt.scheduler.pendingCount(), 0u);
}

TEST_F(OwnedTest, RoutineOutlivingItsOwnerIsDestroyedNotResumed) {
    Routines other;
    Holder* h = holder();
    other.start(h, "count", countEvery(h, 0.1f));
    other.run(0.2, 0.2, 1);
    EXPECT_EQ(h->hits, 1);
    rt.destroy(h->object());
    frames(1);
    other.run(0.4, 0.4, 2);
    EXPECT_EQ(other.count(), 0u);

    Holder* g = holder("g");
    rt.routines.start(g, "count", countEvery(g, 0.0f));
    rt.destroy(g->object());
    frames(3);
    EXPECT_EQ(rt.routines.count(), 0u);
}

TEST_F(OwnedTest, TweenOutlivingItsOwnerEndsWithoutStepOrCompletion) {
    Tweens other;
    Holder* h = holder();
    int steps = 0, completions = 0;
    TweenSpec spec;
    spec.duration = 0.1f;
    spec.onComplete = [h, &completions] { ++h->hits, ++completions; };
    uint64_t id = other.run(h, "fade", spec, [h, &steps](float) { ++h->hits, ++steps; });
    other.advance(0.01f, 0.01f);
    EXPECT_EQ(steps, 1);
    rt.destroy(h->object());
    frames(1);
    other.advance(1.0f, 1.0f);
    other.kill(id, true);  // asking for the completion of a dead owner's tween runs nothing
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.dump().size(), 0u);

    // A step that destroys the owner at once keeps the completion from running.
    Holder* g = holder("g");
    spec.onComplete = [g, &completions] { ++g->hits, ++completions; };
    rt.tweens.run(g, "pop", spec, [&](float t) {
        if (t >= 1.0f) rt.destroyImmediate(g->object());
    });
    frames(10);
    EXPECT_EQ(completions, 0);
}

TEST_F(OwnedTest, ImmediateDestroyDuringTheComponentWalkIsRefused) {
    Counter* before = rt.create("before")->add<Counter>();
    Object* victim = rt.create("victim");
    Counter* victimCounter = victim->add<Counter>();
    auto* d = rt.create("destroyer")->add<Destroyer>();
    Counter* after = rt.create("after")->add<Counter>();
    frames(1);
    d->target = victim;
    frames(1);
    EXPECT_TRUE(d->refused);
    EXPECT_EQ(rt.find("victim"), victim) << "refused: nothing was destroyed";
    EXPECT_EQ(victimCounter->updates, 2);
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(after->updates, 2) << "the walk went on to the end";

    // The deferred form named in the refusal works from the same place.
    d->immediate = false;
    d->target = victim;
    frames(1);
    EXPECT_EQ(rt.find("victim"), nullptr);
    EXPECT_EQ(after->updates, 3);

    // Outside a walk, immediate destruction is allowed.
    Object* loose = rt.create("loose");
    loose->add<Counter>();
    EXPECT_TRUE(rt.destroyImmediate(loose));
    EXPECT_EQ(rt.find("loose"), nullptr);
    EXPECT_FALSE(rt.walkingComponents());
}

TEST_F(OwnedTest, SchedulerStopsARunawayPhaseAndReportsIt) {
    Holder* h = holder("spinner");
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        rt.scheduler.invoke(h, "spin", 0.0f, again);
    };
    rt.scheduler.invoke(h, "spin", 0.0f, again);
    bool otherRan = false;
    rt.scheduler.invoke(h, "other", 0.0f, [&] { otherRan = true; });
    frames(1);
    EXPECT_EQ(runs, Scheduler::kMaxCallsPerRun - 1);
    EXPECT_TRUE(otherRan);
    EXPECT_EQ(rt.scheduler.overruns(), 1u);
    EXPECT_EQ(rt.scheduler.lastOverrun(), "Holder.spin");
    bool listed = false;
    for (const std::string& line : rt.dumpPending())
        listed = listed || line.find("scheduler stopped 1 time") != std::string::npos;
    EXPECT_TRUE(listed);
    // The rest was kept for the next frame, not dropped.
    EXPECT_TRUE(rt.scheduler.isPending(h, "spin"));
    rt.scheduler.cancel(h, "spin");
    frames(1);
    EXPECT_EQ(rt.scheduler.overruns(), 1u);
}
