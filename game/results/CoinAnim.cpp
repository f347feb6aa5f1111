/*
 * Plays a coin burst and flight each time the group is enabled. onEnable scatters the children
 * around the group and starts CoinAddUp, which waits, sends every coin to the counter and
 * schedules CallToHide. Each coin is switched off when its flight ends, and the group then
 * disables itself, which makes the next enabling a fresh start.
 */
#include "game/results/CoinAnim.hpp"

#include <string>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace {

// The screen point of a UI object's pivot.
Vec2 pivotOnScreen(const Object& o) {
    // A rect at x 100 with width 40 and pivot 0.5 gives 120.
    ScreenRect r = o.screenRect();
    return {r.x + o.rect.pivot.x * r.w, r.y + o.rect.pivot.y * r.h};
}

// The anchored position that puts a UI object's pivot on a screen point.
Vec2 anchoredFor(const Object& o, Vec2 screenPoint) {
    // Without a UI parent the full 1280 by 720 canvas is the frame: anchor 0.5 lies at (640, 360),
    // so the point (700, 400) becomes (60, 40).
    ScreenRect pr{0, 0, 1280, 720};
    if (o.parent() && o.parent()->isUi) pr = o.parent()->screenRect();
    return {screenPoint.x - (pr.x + o.rect.anchor.x * pr.w),
            screenPoint.y - (pr.y + o.rect.anchor.y * pr.h)};
}

}  // namespace

void CoinAnim::onEnable() {
    rt().tweens.cancelAll(this);
    rt().scheduler.cancel(this, "CallToHide");
    rt().routines.stopAll(this);
    for (Object* coin : obj().children()) {
        // The last run left its coins switched off by HideCoin.
        coin->setActive(true);
        float dx = rt().randomFloat(-30.0f, 30.0f);
        float dy = rt().randomFloat(-15.0f, 15.0f);
        moveCoin(coin, false, kBurstTime, dx, dy);
    }
    rt().routines.start(this, "CoinAddUp", CoinAddUp());
}

void CoinAnim::onDisable() {
    // Unfinished flights end with the group; the next showing starts from the beginning.
    rt().routines.stopAll(this);
    rt().scheduler.cancel(this, "CallToHide");
}

void CoinAnim::moveCoin(Object* coin, bool toCounter, float seconds, float dx, float dy) {
    TweenSpec spec;
    spec.duration = seconds;
    spec.ease = Ease::InOutFlash;
    spec.realTime = true;  // a slowed or stopped game clock must not hold the coins
    if (toCounter) {
        // The id is held instead of the pointer, so a coin that no longer exists when the flight
        // ends is skipped.
        uint64_t id = coin->id();
        spec.onComplete = [this, id] {
            if (Object* c = rt().byId(id)) HideCoin(c);
        };
    }
    // The sibling index makes the name unique within the group, so a new move replaces the same
    // coin's earlier one instead of pulling against it.
    std::string name = "coin" + std::to_string(coin->siblingIndex());
    rt().tweens.cancel(this, name);
    if (coin->isUi) {
        // Without a counter object the coins gather at the group itself.
        Vec2 target = toCounter
                          ? (upperCoinPos ? pivotOnScreen(*upperCoinPos) : pivotOnScreen(obj()))
                          : pivotOnScreen(obj()) + Vec2{dx, dy};
        rt().tweens.anchoredMoveTo(this, name, coin, anchoredFor(*coin, target), spec);
    } else {
        Vec3 target = toCounter ? (upperCoinPos ? upperCoinPos->position() : obj().position())
                                : obj().position() + Vec3{dx, dy, 1.0f};
        rt().tweens.moveTo(this, name, coin, target, spec);
    }
}

Routine CoinAnim::CoinAddUp() {
    co_await WaitSeconds{kWaitBeforeFlight};
    // Cleared at launch, so the list describes one run and its indices match the coins.
    flightTimes.clear();
    const auto coins = obj().children();
    for (i = 0; i < static_cast<int>(coins.size()); ++i) {
        float r = rt().randomFloat(0.0f, 1.0f);
        float t = flightTime(r);
        flightTimes.push_back(t);
        moveCoin(coins[i], true, t, 0, 0);
    }
    // Counted from the launch and longer than the longest flight of 0.5 s, so the group does not
    // close on flying coins.
    rt().scheduler.invoke(this, "CallToHide", kHideAfterFlights, [this] { CallToHide(); });
}

void CoinAnim::CallToHide() {
    obj().setActive(false);
}

void CoinAnim::HideCoin(Object* coin) {
    if (coin) coin->setActive(false);
}

void CoinAnim::describe(Describe& d) {
    d.field("upperCoinPos", upperCoinPos);
    d.field("i", i);
    d.field("flightTimes", flightTimes);
    d.op("CallToHide", [this] { CallToHide(); });
}
