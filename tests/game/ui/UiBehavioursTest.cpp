/*
 * Checks the small UI behaviours by stepping a Runtime in frames of 1/60 s and reading object
 * state in between. build() creates an object whose component has woken by the time it returns, so
 * the starting state can be checked before any frame runs. Waits usually end a little before or
 * after the moment a behaviour should act. Several tests hide and show objects, or stop the game
 * clock, to see which work stops, restarts or goes on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Animator.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ui/ActivationEvent.hpp"
#include "game/ui/AnimateBlink.hpp"
#include "game/ui/AnimateObj.hpp"
#include "game/ui/DeactivationEvent.hpp"
#include "game/ui/HideAfterTime.hpp"
#include "game/ui/Repeat.hpp"
#include "game/ui/ScaleUI.hpp"
#include "game/ui/TextTyper.hpp"
#include "game/ui/TimedDestroyer.hpp"
#include "game/ui/rotate.hpp"

namespace {

struct UiTest : ::testing::Test {
    Runtime rt;
    // Frames of 1/60 s until `seconds` have passed (rounded to whole frames).
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.47 s is 28.2 and gives 28
        // frames, 0.125 s is 7.5 and gives 8.
        int n = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60);
    }
    Object* withImage(const std::string& name) {
        Object* o = rt.createUi(name);
        o->add<Image>();
        return o;
    }
    // Builds an object whose components wake only once the layout has set their fields.
    template <class T, class F>
    T* build(const std::string& name, F setup) {
        // Lives until the function returns, so the component wakes after setup has filled its
        // fields, not inside add().
        Runtime::BuildScope scope(rt);
        Object* o = rt.createUi(name);
        T* c = o->add<T>();
        setup(*c, *o);
        return c;
    }
};

TEST_F(UiTest, AnimateBlinkAlternatesEveryQuarterAndStopsWhenHidden) {
    Object* on = rt.createUi("on");
    Object* off = rt.createUi("off");
    AnimateBlink* blink = build<AnimateBlink>("blink", [&](AnimateBlink& b, Object&) {
        b.onObject = on;
        b.closeObject = off;
    });
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    run(0.47);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    run(0.45);
    EXPECT_TRUE(on->activeSelf());
    // Hiding must freeze the pair as it stands, with the first object shown.
    blink->obj().setActive(false);
    run(2.0);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Both calls must be gone from the scheduler; unchanged objects alone would not show that they
    // were cancelled.
    EXPECT_FALSE(rt.scheduler.isPending(blink, "showOn"));
    EXPECT_FALSE(rt.scheduler.isPending(blink, "showClose"));
}

TEST_F(UiTest, AnimateObjWithoutCloseButtonOnlyAlternatesTheImages) {
    Object* a = withImage("a");
    Object* b = withImage("b");
    AnimateObj* anim = build<AnimateObj>("anim", [&](AnimateObj& c, Object&) {
        c.obj1 = a;
        c.obj2 = b;
    });
    // The images are switched by enabling and disabling them while their objects stay active, as
    // the last check confirms.
    EXPECT_TRUE(a->get<Image>()->enabled());
    EXPECT_FALSE(b->get<Image>()->enabled());
    run(0.32);
    EXPECT_FALSE(a->get<Image>()->enabled());
    EXPECT_TRUE(b->get<Image>()->enabled());
    run(0.3);
    EXPECT_TRUE(a->get<Image>()->enabled());
    // With no close button set, the call that would show it must not be scheduled at all.
    EXPECT_FALSE(rt.scheduler.isPending(anim, "showCloseBtn"));
    run(3);  // nothing else ever happens
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
}

TEST_F(UiTest, AnimateObjShowsItsCloseButtonEvenIfHiddenMeanwhile) {
    Object* close = rt.createUi("close");
    close->setActive(false);
    AnimateObj* anim = build<AnimateObj>("anim", [&](AnimateObj& c, Object&) {
        c.obj1 = withImage("a");
        c.obj2 = withImage("b");
        c.CloseBtn = close;
    });
    run(1.0);
    anim->obj().setActive(false);  // stops the images, not the close button
    // Only 1.6 s have passed in all, and the button has to appear although its owner is now
    // inactive.
    run(0.6);
    EXPECT_TRUE(close->activeSelf());
}

TEST_F(UiTest, TextTyperOnEmptyTextEndsAtOnce) {
    TextTyper* typer =
        build<TextTyper>("typer", [](TextTyper&, Object& o) { o.add<Text>()->text = ""; });
    EXPECT_EQ(typer->TotalChar, 0);
    // No typing routine may be left running when there is nothing to type.
    EXPECT_FALSE(rt.routines.isRunning(typer, "typeText"));
    EXPECT_EQ(typer->i, 0);
}

TEST_F(UiTest, TextTyperTypesLetterByLetterAndWholeCharacters) {
    Text* text = nullptr;
    TextTyper* typer = build<TextTyper>("typer", [&](TextTyper&, Object& o) {
        text = o.add<Text>();
        text->text = "Aé!";
    });
    EXPECT_EQ(typer->message, "Aé!");
    // The é takes two bytes in UTF-8, so the text has four bytes but three characters. Counting
    // bytes would give 4, and the second step would show half a character.
    EXPECT_EQ(typer->TotalChar, 3);
    EXPECT_EQ(text->text, "A");  // the first letter comes at once
    run(0.2);
    EXPECT_EQ(text->text, "Aé");
    run(0.2);
    EXPECT_EQ(text->text, "Aé!");
    EXPECT_EQ(typer->i, 3);
    // The routine is still given time after the last letter, so its end is checked only after this
    // wait.
    run(0.3);
    EXPECT_FALSE(rt.routines.isRunning(typer, "typeText"));
    // Shown again: the text is read afresh and typed again; the count goes on.
    typer->obj().setActive(false);
    // Replaced while hidden, because showing the object reads the text and types its first letter
    // within the call.
    text->text = "Hi";
    typer->obj().setActive(true);
    EXPECT_EQ(text->text, "H");
    // The count is not reset by a new showing: 3 letters from before and 1 now make 4, so it is no
    // position in the current message.
    EXPECT_EQ(typer->i, 4);
}

TEST_F(UiTest, TimedDestroyerRemovesItsObjectAfterFiveSecondsAndCanFreeItsChild) {
    Object* child = nullptr;
    TimedDestroyer* td = build<TimedDestroyer>("fx", [&](TimedDestroyer& t, Object& o) {
        t.extraChild = true;
        child = rt.createUi("child", &o);
    });
    Object* obj = td->object();
    // Ids are kept because the object will be destroyed and its pointer must not be used after
    // that; a lookup by id then gives null.
    uint64_t id = obj->id(), childId = child->id();
    // The child was detached as the component woke, which is why it outlives its former parent.
    EXPECT_EQ(child->parent(), nullptr);
    run(4.9);
    EXPECT_NE(rt.byId(id), nullptr);
    // 294 frames and then 9 more make 303, or 5.05 s, just past the five seconds.
    run(0.15);
    EXPECT_EQ(rt.byId(id), nullptr);
    EXPECT_NE(rt.byId(childId), nullptr);
}

TEST_F(UiTest, HideAfterTimeHidesEachShowingAfterItsTimeout) {
    HideAfterTime* h =
        build<HideAfterTime>("toast", [](HideAfterTime& c, Object&) { c.m_TimeOut = 1.0f; });
    run(0.5);
    h->obj().setActive(false);
    h->obj().setActive(true);  // a fresh showing gets its full second
    // The clock is now 1.2 s past the first showing, so a timer left over from it would already
    // have hidden the object. The second showing ends only after the next wait, at 1.05 s.
    run(0.7);
    EXPECT_TRUE(h->obj().activeSelf());
    run(0.35);
    EXPECT_FALSE(h->obj().activeSelf());
}

TEST_F(UiTest, ScaleUIRunsOnRealTimeWhileTheGameIsPaused) {
    ScaleUI* s = build<ScaleUI>("card", [](ScaleUI&, Object& o) {
        o.localScale = {0.5f, 0.5f, 1};
    });
    // The field holds the scale the object had when it woke.
    EXPECT_EQ(s->rect, (Vec3{0.5f, 0.5f, 1}));
    // With the game clock stopped, only a tween that runs on real time can move the scale below.
    rt.clock.timeScale = 0;
    s->ToScaleZero(0.25f);
    EXPECT_NE(s->id2, 0u);
    run(0.3);
    EXPECT_EQ(s->obj().localScale, (Vec3{0, 0, 0}));
    s->ToScaleOne(0.25f);
    // Rounds to 8 frames, or 0.133 s of 0.25 s, slightly over half, hence the wide tolerance.
    run(0.125);
    EXPECT_NEAR(s->obj().localScale.x, 0.5f, 0.1f);  // about halfway of an ease-in-out
    run(0.2);
    // The target is a scale of one, not the 0.5 the object started with.
    EXPECT_EQ(s->obj().localScale, (Vec3{1, 1, 1}));
}

TEST_F(UiTest, RepeatRestartsTheCoinAnimationsEveryTwoSeconds) {
    std::vector<Animator*> anims;
    build<Repeat>("coins", [&](Repeat& r, Object&) {
        for (int i = 0; i < 3; ++i) {
            Object* c = rt.createUi("coin" + std::to_string(i));
            anims.push_back(c->add<Animator>());
            r.coins.push_back(c);
        }
    });
    // Nothing may restart by 2.1 s; the first restart falls before 2.3 s and the second before 4.5
    // s.
    run(2.1);
    EXPECT_EQ(anims[0]->playCount, 0);
    run(0.2);
    for (Animator* a : anims) EXPECT_EQ(a->playCount, 1);
    run(2.2);
    for (Animator* a : anims) EXPECT_EQ(a->playCount, 2);
}

TEST_F(UiTest, RotateTurnsByItsAxisTimesTheFrameTime) {
    rotate* r = build<rotate>("wheel", [](rotate& c, Object&) { c.axis = {0, 90, 0}; });
    // The axis gives degrees per second: 60 frames of 90 / 60 = 1.5 degrees make 90.
    run(1.0);
    EXPECT_NEAR(r->obj().localRotation.yawDegrees(), 90.0f, 0.5f);
    rt.clock.timeScale = 0;  // follows the game clock
    run(1.0);
    EXPECT_NEAR(r->obj().localRotation.yawDegrees(), 90.0f, 0.5f);
}

TEST_F(UiTest, ActivationAndDeactivationEventsFireTheirActions) {
    int shown = 0, hidden = 0;
    Object* o = nullptr;
    {
        // The actions have to be added inside the scope, because the object wakes when it ends and
        // fires its activation event then. That first firing is the 1 checked after the block.
        Runtime::BuildScope scope(rt);
        o = rt.createUi("panel");
        o->add<ActivationEvent>()->m_MyEvent.add([&] { ++shown; });
        o->add<DeactivationEvent>()->m_MyEvent.add([&] { ++hidden; });
        // An action bound to something absent is skipped, not a crash.
        o->get<ActivationEvent>()->m_MyEvent.bind("NoSuchThing.open");
    }
    EXPECT_EQ(shown, 1);
    o->setActive(false);
    o->setActive(true);
    o->setActive(false);
    // One from waking and one from being shown again; the two hidden ones come from the two
    // setActive(false) calls.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 2);
}

}  // namespace
