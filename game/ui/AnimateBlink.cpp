/*
 * Alternates two objects through a pair of timers: showOn and showClose each set both objects and
 * schedule the other. Enabling starts the cycle with onObject.
 */
#include "game/ui/AnimateBlink.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void AnimateBlink::onEnable() {
    showOn();
}

// Either timer may be the pending one, so both are cancelled; otherwise the cycle would go on
// while disabled.
void AnimateBlink::onDisable() {
    rt().scheduler.cancel(this, "showOn");
    rt().scheduler.cancel(this, "showClose");
}

void AnimateBlink::describe(Describe& d) {
    d.field("onObject", onObject);
    d.field("closeObject", closeObject);
}

void AnimateBlink::showOn() {
    if (onObject) onObject->setActive(true);
    if (closeObject) closeObject->setActive(false);
    rt().scheduler.invoke(this, "showClose", kInterval, [this] { showClose(); });
}

void AnimateBlink::showClose() {
    if (closeObject) closeObject->setActive(true);
    if (onObject) onObject->setActive(false);
    rt().scheduler.invoke(this, "showOn", kInterval, [this] { showOn(); });
}
