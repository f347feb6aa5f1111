/*
 * Runs a Runtime frame by frame and checks what components, delayed calls, coroutines, tweens,
 * scenes and buttons do as frames pass. Probe components append to the shared g_log from their
 * hooks, and tests compare that log, whole or filtered by only(), with the expected order. Tests
 * move time themselves through rt.frame or frames, so expected results can be given as frame
 * counts. Later tests change the object tree from inside hooks, while the runtime is walking it.
 */
#include "engine/Runtime.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Describe.hpp"
#include "engine/Widgets.hpp"

namespace {

std::vector<std::string> g_log;

// Logs its tag and the hook's name, so a probe tagged p writes p:awake, then p:enable. The colon
// lets only() filter by hook, and the tag tells objects apart.
class Probe : public Component {
    PL_COMPONENT(Probe)
  public:
    std::string tag;
    explicit Probe(std::string t = "") : tag(std::move(t)) {}
    void awake() override { g_log.push_back(tag + ":awake"); }
    void onEnable() override { g_log.push_back(tag + ":enable"); }
    void start() override { g_log.push_back(tag + ":start"); }
    void update() override { g_log.push_back(tag + ":update"); }
    void lateUpdate() override { g_log.push_back(tag + ":late"); }
    void fixedUpdate() override { g_log.push_back(tag + ":fixed"); }
    void onDisable() override { g_log.push_back(tag + ":disable"); }
    void onDestroy() override { g_log.push_back(tag + ":destroy"); }
};

// Each test gets its own Runtime, but g_log outlives them, so SetUp drops whatever an earlier test
// or the teardown of its Runtime left there.
struct RuntimeTest : ::testing::Test {
    void SetUp() override { g_log.clear(); }
    Runtime rt;
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
};

// Keeps the entries that end in suffix, in log order. The size test comes first because for a
// shorter entry the unsigned subtraction would wrap and compare would throw out_of_range.
std::vector<std::string> only(const std::string& suffix) {
    std::vector<std::string> v;
    for (auto& s : g_log)
        if (s.size() >= suffix.size() &&
            s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
            v.push_back(s);
    return v;
}

}  // namespace

TEST_F(RuntimeTest, LifecycleOrderFollowsTheHierarchy) {
    Object* parent;
    {
        // While the scope is open, added components stay asleep; its closing brace wakes them,
        // parent before child. The inner block is there to end the scope before the log is
        // checked.
        Runtime::BuildScope scope(rt);
        parent = rt.create("parent");
        Object* child = rt.create("child", parent);
        parent->add<Probe>("p");
        child->add<Probe>("c");
        EXPECT_TRUE(g_log.empty()) << "nothing wakes before the group is wired";
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:awake", "p:enable", "c:awake", "c:enable"}));
    g_log.clear();
    rt.frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:start", "c:start", "p:fixed", "c:fixed",
                                               "p:update", "c:update", "p:late", "c:late"}));
    g_log.clear();
    parent->setActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:disable", "p:disable"})) << "child first";
    g_log.clear();
    parent->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:enable", "c:enable"}))
        << "parent first, no second awake";
    g_log.clear();
    rt.destroy(parent);
    EXPECT_TRUE(g_log.empty()) << "destruction waits for the end of the frame";
    EXPECT_EQ(rt.find("parent"), nullptr) << "but the object is gone from queries at once";
    rt.frame(1.0f / 60.0f);
    EXPECT_EQ(only("destroy"), (std::vector<std::string>{"c:destroy", "p:destroy"}));
}

TEST_F(RuntimeTest, InactiveObjectWakesOnFirstActivation) {
    Object* o = rt.create("o");
    o->setActive(false);
    o->add<Probe>("x");
    EXPECT_TRUE(g_log.empty());
    o->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"x:awake", "x:enable"}));
}

TEST_F(RuntimeTest, TimeScaleRules) {
    Object* o = rt.create("o");
    auto* p = o->add<Probe>("t");
    int runs = 0;
    double realAtRun = -1;
    rt.scheduler.invoke(p, "later", 0.05f, [&] {
        ++runs;
        realAtRun = rt.clock.realTime;
    });

    rt.clock.timeScale = 0;
    g_log.clear();
    frames(120);
    EXPECT_EQ(runs, 0) << "no scaled delay advances at scale 0";
    EXPECT_TRUE(only(":fixed").empty()) << "no fixed step at scale 0";
    EXPECT_EQ(only(":update").size(), 120u) << "frames still run";

    rt.clock.timeScale = 0.2f;
    double started = rt.clock.realTime;
    // At scale 0.2 a 1/60 s frame adds 1/300 s of scaled time, so the 0.05 s are used up after 15
    // frames, 0.25 s of real time. The tolerance is one frame because a call can land a frame
    // late.
    frames(60);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(realAtRun - started, 0.25, 1.0 / 60.0 + 1e-6) << "0.05 s at scale 0.2 lasts 0.25 s";

    // Real-time calls ignore the scale.
    rt.clock.timeScale = 0;
    bool realRan = false;
    rt.scheduler.invoke(
        p, "real", 0.1f, [&] { realRan = true; }, TimeKind::Real);
    // Six frames make 0.1 s on paper; the seventh covers rounding in the summed frame times.
    frames(7);
    EXPECT_TRUE(realRan);
}

TEST_F(RuntimeTest, DelayedCallsCancelByNameAndByOwner) {
    auto* a = rt.create("a")->add<Probe>("a");
    auto* b = rt.create("b")->add<Probe>("b");
    std::vector<std::string> ran;
    rt.scheduler.invoke(a, "x", 0.1f, [&] { ran.push_back("a.x"); });
    rt.scheduler.invoke(a, "y", 0.1f, [&] { ran.push_back("a.y"); });
    rt.scheduler.invoke(b, "x", 0.1f, [&] { ran.push_back("b.x"); });
    // A call is found by owner and name together, so a's y stays pending. b's x has the same name
    // but is removed by the death of b below.
    rt.scheduler.cancel(a, "x");
    EXPECT_TRUE(rt.scheduler.isPending(a, "y"));
    rt.destroy(b->object());  // the owner's death cancels its calls
    frames(12);
    EXPECT_EQ(ran, (std::vector<std::string>{"a.y"}));
    rt.scheduler.invoke(a, "z", 0.1f, [&] { ran.push_back("a.z"); });
    rt.scheduler.cancelAll(a);
    frames(12);
    EXPECT_EQ(ran.size(), 1u);
}

namespace {
// Takes references, and a coroutine frame keeps them as references, so out and rt must live until
// the routine ends or is stopped. The frame counts in the text show on which frame each wait
// ended.
Routine countdown(std::vector<std::string>& out, Runtime& rt) {
    out.push_back("begin");
    co_await WaitSeconds{0.5f};
    out.push_back("half " + std::to_string(rt.clock.frameCount));
    co_await NextFrame{};
    out.push_back("next " + std::to_string(rt.clock.frameCount));
    co_await WaitRealSeconds{0.1f};
    out.push_back("end");
}
}  // namespace

TEST_F(RuntimeTest, RoutinesWaitAndStopWithTheirOwner) {
    auto* p = rt.create("p")->add<Probe>("p");
    std::vector<std::string> out;
    rt.routines.start(p, "c", countdown(out, rt));
    EXPECT_EQ(out, (std::vector<std::string>{"begin"})) << "runs synchronously to its first wait";
    // 0.5 s is 30 frames, and the Runtime is new, so frameCount is 30 when the wait ends.
    // ASSERT_EQ stops the test if the entry is missing, since out[1] would then read past the end.
    frames(30);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], "half 30");
    frames(1);
    EXPECT_EQ(out[2], "next 31");
    frames(7);
    EXPECT_EQ(out.back(), "end");
    EXPECT_FALSE(rt.routines.isRunning(p, "c"));

    out.clear();
    // A full run takes about 38 frames (30, 1 and 7), so 60 frames would show more entries if this
    // one were ever resumed.
    rt.routines.start(p, "c", countdown(out, rt));
    rt.destroy(p->object());
    frames(60);
    EXPECT_EQ(out, (std::vector<std::string>{"begin"})) << "a dead owner's routine never resumes";
}

TEST_F(RuntimeTest, TweensEaseCompleteAndCancel) {
    auto* p = rt.create("p")->add<Probe>("p");
    float v = 0;
    bool done = false;
    TweenSpec spec;
    spec.duration = 1.0f;
    spec.onComplete = [&] { done = true; };
    rt.tweens.floatTo(p, "v", 0, 10, spec, [&](float x) { v = x; });
    frames(30);
    // 30 frames are half of the 1 s duration. At an even pace one frame moves the value by 10/60,
    // about 0.17, so 0.2 allows for being one frame off.
    EXPECT_NEAR(v, 5.0f, 0.2f);
    // 61 frames in all, one more than the duration needs. The comparison with 10 then shows that
    // the last step lands on the target and does not overshoot.
    frames(31);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_TRUE(done);

    // Scaled tweens stop with the clock, real-time ones do not.
    rt.clock.timeScale = 0;
    float s = 0, r = 0;
    TweenSpec scaled;
    scaled.duration = 0.5f;
    TweenSpec real = scaled;
    real.realTime = true;
    rt.tweens.floatTo(p, "s", 0, 1, scaled, [&](float x) { s = x; });
    rt.tweens.floatTo(p, "r", 0, 1, real, [&](float x) { r = x; });
    // 40 frames are about 0.67 s, past the 0.5 s duration, so the real-time tween has ended while
    // the scaled one has not left 0.
    frames(40);
    EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    rt.tweens.cancel(p, "s");
    EXPECT_FALSE(rt.tweens.isRunning(p, "s"));

    // Quadratic easing is symmetric about the middle.
    EXPECT_FLOAT_EQ(applyEase(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(applyEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(applyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(applyEase(Ease::InOutFlash, 1.0f), 1.0f);
}

TEST_F(RuntimeTest, ScenesKeepSurvivorsAndLastRequestWins) {
    rt.registerScene("A", [](Runtime& r) {
        r.create("fromA")->add<Probe>("a");
        Object* keep = r.create("keeper");
        keep->dontDestroyOnLoad = true;
    });
    rt.registerScene("B", [](Runtime& r) { r.create("fromB"); });
    rt.registerScene("C", [](Runtime& r) { r.create("fromC"); });
    rt.loadSceneNow("A");
    EXPECT_NE(rt.find("fromA"), nullptr);
    // loadScene only records the request; the switch happens in the next frame. The second call
    // replaces the first, so nothing of B is found afterwards.
    rt.loadScene("B");
    rt.loadScene("C");
    rt.frame(1.0f / 60);
    EXPECT_EQ(rt.activeScene(), "C");
    EXPECT_EQ(rt.find("fromA"), nullptr);
    EXPECT_EQ(rt.find("fromB"), nullptr);
    EXPECT_NE(rt.find("keeper"), nullptr);
    EXPECT_NE(rt.find("fromC"), nullptr);
    rt.loadScene("nowhere");  // unknown: logged, nothing changes
    rt.frame(1.0f / 60);
    EXPECT_EQ(rt.activeScene(), "C");
}

namespace {
class Target : public Component {
    PL_COMPONENT(Target)
  public:
    int hits = 0;
    int last = 0;
    // Publishes operations under names, so text such as Target.SelectLevel 7 can reach the lambda,
    // with 7 arriving as l. The lambdas hold this, so they must not be called after the component
    // is gone.
    void describe(Describe& d) override {
        d.field("hits", hits);
        d.op("Hit", [this] { ++hits; });
        d.opInt("SelectLevel", [this](int l) { last = l; });
    }
};
}  // namespace

TEST_F(RuntimeTest, ButtonsCallBoundOperationsOnlyWhenPressable) {
    auto* target = rt.create("t")->add<Target>();
    Object* panel = rt.createUi("panel");
    auto* group = panel->add<CanvasGroup>();
    Object* bo = rt.createUi("btn", panel);
    auto* b = bo->add<Button>();
    b->bind("Target.Hit");
    b->bind("Target.SelectLevel 7");
    b->bind("Missing.Op");  // a missing instance is skipped
    EXPECT_TRUE(b->click());
    EXPECT_EQ(target->hits, 1);
    EXPECT_EQ(target->last, 7);
    b->interactable = false;
    EXPECT_FALSE(b->click());
    b->interactable = true;
    // The button's own flag is on again, so the refusal comes from the group on the parent panel.
    group->interactable = false;
    EXPECT_FALSE(b->click());
    group->interactable = true;
    panel->setActive(false);
    EXPECT_FALSE(b->click());
    EXPECT_EQ(target->hits, 1);
    panel->setActive(true);
    ScreenRect r = bo->screenRect();
    EXPECT_EQ(hitTestButton(rt, r.x + 1, r.y + 1), b);
}

namespace {
// Asks for a delayed call from inside a fixed step, as a trigger callback would.
class StepCaller : public Component {
    PL_COMPONENT(StepCaller)
  public:
    bool asked = false;
    int ranAtFrame = -1;
    void fixedUpdate() override {
        if (asked) return;
        asked = true;
        rt().scheduler.invoke(this, "late", 0.05f,
                              [this] { ranAtFrame = static_cast<int>(rt().clock.frameCount); });
    }
};
}  // namespace

TEST_F(RuntimeTest, DelaysAskedForInAFixedStepCountFromThatStep) {
    rt.frame(1.0f / 60);  // the step clock starts
    rt.clock.timeScale = 0.2f;
    auto* c = rt.create("c")->add<StepCaller>();
    uint64_t start = rt.clock.frameCount;
    frames(40);
    ASSERT_TRUE(c->asked);
    // At 0.2, a fixed step comes every 6 frames and 0.05 s takes 15 frames after it.
    int steps = static_cast<int>(c->ranAtFrame - start);
    // A call that never ran leaves ranAtFrame at -1, which makes steps negative and fails here.
    // The upper bound adds up to 6 frames of waiting for the first fixed step.
    EXPECT_GE(steps, 15);
    EXPECT_LE(steps, 15 + 6);
}

namespace {
// Runs a small action from its update, fixed step or late update, as a controller would.
class Switcher : public Component {
    PL_COMPONENT(Switcher)
  public:
    std::function<void()> onUpdate, onFixed;
    void update() override {
        g_log.push_back("s:update");
        // Emptying the slot before the call makes the action run once, and the moved-out function
        // stays alive until it returns, whatever happens to the member.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void fixedUpdate() override {
        if (onFixed) std::exchange(onFixed, nullptr)();
    }
};
}  // namespace

// The per-frame lists hold only what is live; these are the moments an entry joins or leaves
// them mid-frame, each compared with what a walk over every component in creation order does.
TEST_F(RuntimeTest, ObjectsSwitchedMidFrameKeepCreationOrderWalks) {
    Object* early = rt.create("early");
    early->add<Probe>("e");
    Object* sw = rt.create("switch");
    auto* s = sw->add<Switcher>();
    Object* late = rt.create("late");
    late->add<Probe>("l");
    frames(1);

    struct Case {
        const char* name;
        std::function<void()> arm;
        std::vector<std::string> updates;  // this frame's update calls
    };
    std::vector<Case> cases = {
        // Created before the switch: its turn has passed, it updates from the next frame.
        {"reactivate behind",
         [&] {
             s->onUpdate = [&] { early->setActive(true); };
             early->setActive(false);
         },
         {"s:update", "l:update"}},
        // Created after the switch: reached in this very walk.
        {"reactivate ahead",
         [&] {
             s->onUpdate = [&] { late->setActive(true); };
             late->setActive(false);
         },
         {"e:update", "s:update", "l:update"}},
        {"deactivate ahead",
         [&] { s->onUpdate = [&] { late->setActive(false); }; },
         {"e:update", "s:update"}},
        // Switched on during the fixed steps: its update comes in the same frame.
        {"activated in a fixed step",
         [&] { s->onFixed = [&] { late->setActive(true); }; },
         {"e:update", "s:update", "l:update"}},
        {"disabled and enabled again in one walk",
         [&] {
             s->onUpdate = [&] {
                 // The entry leaves and rejoins before the walk reaches it: l:update must appear
                 // once, neither lost nor doubled.
                 late->get<Probe>()->setEnabled(false);
                 late->get<Probe>()->setEnabled(true);
             };
         },
         {"e:update", "s:update", "l:update"}},
    };
    for (auto& c : cases) {
        // Only early is restored between cases; late carries over from one to the next.
        // "deactivate ahead" leaves it off, and "activated in a fixed step" needs it off to begin
        // with, so the order of the cases matters.
        early->setActive(true);
        frames(1);
        c.arm();
        g_log.clear();
        rt.frame(0.02f);
        EXPECT_EQ(only(":update"), c.updates) << c.name;
    }
}

TEST_F(RuntimeTest, InactiveContentCostsNothingUntilItWakes) {
    Object* course = rt.create("course");
    Object* first = rt.create("level1", course);
    Object* second = rt.create("level2", course);
    second->setActive(false);
    first->add<Probe>("1");
    second->add<Probe>("2");
    frames(2);
    EXPECT_EQ(only(":update"), (std::vector<std::string>{"1:update", "1:update"}));
    g_log.clear();
    second->setActive(true);  // first activation: awake, enable, then start before its first update
    frames(1);
    // 1 has no start here because it had its own in the first frame. 2 joins every phase of this
    // same frame, behind 1 in creation order.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"2:awake", "2:enable", "2:start", "1:fixed", "2:fixed",
                                        "1:update", "2:update", "1:late", "2:late"}));
}

TEST_F(RuntimeTest, ObjectDestroyedMidWalkIsNeverCalledAgain) {
    Object* sw = rt.create("switch");
    auto* s = sw->add<Switcher>();
    Object* victim = rt.create("victim");
    victim->add<Probe>("v");
    frames(1);
    s->onUpdate = [&] { rt.destroy(victim); };
    g_log.clear();
    frames(2);
    // Destruction is deferred: the rest of the frame still sees it, then it is gone.
    EXPECT_EQ(only(":update"), (std::vector<std::string>{"s:update", "v:update", "s:update"}));
    EXPECT_EQ(only(":destroy"), (std::vector<std::string>{"v:destroy"}));
}

namespace {
// Takes another object down with it, at once, from its own onDestroy.
class TakesAlong : public Component {
    PL_COMPONENT(TakesAlong)
  public:
    Object* other = nullptr;
    void onDestroy() override {
        g_log.push_back("along:destroy");
        if (other) rt().destroyImmediate(other);
    }
};
}  // namespace

TEST_F(RuntimeTest, SceneUnloadSurvivesAHookThatDestroysALaterRootAtOnce) {
    rt.registerScene("A", [](Runtime& r) {
        Object* first = r.create("first");
        Object* second = r.create("second");
        r.create("child", second)->add<Probe>("c");
        second->add<Probe>("s");
        // first is unloaded first and pulls second out of the roots in the middle of the unload.
        // The unload must then neither visit second again nor skip third.
        first->add<TakesAlong>()->other = second;
        r.create("third")->add<Probe>("t");
    });
    rt.registerScene("B", [](Runtime&) {});
    rt.loadSceneNow("A");
    frames(1);
    g_log.clear();
    rt.loadSceneNow("B");
    // Every object goes exactly once, child first, and the roots list is left clean.
    EXPECT_EQ(only(":destroy"),
              (std::vector<std::string>{"along:destroy", "c:destroy", "s:destroy", "t:destroy"}));
    EXPECT_TRUE(rt.roots().empty());
    EXPECT_EQ(rt.find("third", true), nullptr);
}

TEST_F(RuntimeTest, ObjectsDestroyedTogetherLeaveTheirParentWithTheRest) {
    Object* parent = rt.create("parent");
    std::vector<Object*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(rt.create("kid" + std::to_string(i), parent));
    kids[3]->add<Probe>("k3");
    frames(1);
    for (int i : {4, 1, 3}) rt.destroy(kids[i]);
    // kids[1] is already queued but still exists until the frame destroys it, so it can be given a
    // child. That child is then queued as well and must not be destroyed twice.
    rt.destroy(rt.create("grandchild", kids[1]));  // queued after its parent: goes with it
    frames(1);
    // ASSERT because child(2) below needs three children. The survivors 0, 2 and 5 keep their
    // order though 4, 1 and 3 were destroyed in a mixed order.
    ASSERT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->child(0), kids[0]);
    EXPECT_EQ(parent->child(1), kids[2]);
    EXPECT_EQ(parent->child(2), kids[5]);
    EXPECT_EQ(only(":destroy"), (std::vector<std::string>{"k3:destroy"}));
}
