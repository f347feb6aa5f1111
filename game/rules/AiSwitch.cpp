/*
 * Switches a car between scripted and free driving by a delayed, named scheduler call. Both
 * requests end in setAi, which keeps the counts, the flag and the animator parameter together.
 */
#include "game/rules/AiSwitch.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

void AiSwitch::OnAIBoolTrue() {
    rt().scheduler.invoke(this, "AIBoolTrue", kDelay, [this] {
        // Drops requests still queued under this name; a pending "AIBoolFalse" has its own name
        // and still runs.
        rt().scheduler.cancel(this, "AIBoolTrue");
        setAi(true);
    });
}

void AiSwitch::OnAIBoolFalse() {
    rt().scheduler.invoke(this, "AIBoolFalse", kDelay, [this] {
        rt().scheduler.cancel(this, "AIBoolFalse");
        setAi(false);
    });
}

void AiSwitch::setAi(bool on) {
    (on ? switchOnCount : switchOffCount) += 1;
    isAI = on;
    if (auto* anim = object()->get<Animator>()) anim->setBool("isAI", on);
}

void AiSwitch::describe(Describe& d) {
    d.field("switchOnCount", switchOnCount);
    d.field("switchOffCount", switchOffCount);
    d.field("isAI", isAI);
    d.op("OnAIBoolTrue", [this] { OnAIBoolTrue(); });
    d.op("OnAIBoolFalse", [this] { OnAIBoolFalse(); });
}
