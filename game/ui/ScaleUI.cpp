/*
 * Tweens the object's scale to one or to zero over the seconds the caller gives, slow at both
 * ends. Full size is 1, 1, 1, whatever scale awake found.
 */
#include "game/ui/ScaleUI.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

namespace {
TweenSpec realTimeEase(float seconds) {
    TweenSpec spec;
    spec.duration = seconds;
    spec.ease = Ease::InOutQuad;
    spec.realTime = true;
    return spec;
}
}  // namespace

void ScaleUI::awake() {
    rect = obj().localScale;
}

void ScaleUI::describe(Describe& d) {
    d.field("rect", rect);
    d.opFloat("ToScaleOne", [this](float s) { ToScaleOne(s); });
    d.opFloat("ToScaleZero", [this](float s) { ToScaleZero(s); });
}

// The tween's id is kept in id1, apart from the one for shrinking in id2.
void ScaleUI::ToScaleOne(float smooth) {
    TweenSpec spec = realTimeEase(smooth);
    id1 = rt().tweens.scaleTo(this, "scaleOne", object(), {1, 1, 1}, spec);
}

void ScaleUI::ToScaleZero(float smooth) {
    TweenSpec spec = realTimeEase(smooth);
    id2 = rt().tweens.scaleTo(this, "scaleZero", object(), {0, 0, 0}, spec);
}
