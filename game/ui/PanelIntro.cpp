/*
 * Runs one tween that carries a panel's alpha and position from their starting look to the resting
 * one. While moving_ is set the position is borrowed: home_ holds the real place, and settle gives
 * it back both when the tween ends and when the panel is hidden midway.
 */
#include "game/ui/PanelIntro.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"

CanvasGroup* PanelIntro::group() {
    return obj().get<CanvasGroup>();
}

void PanelIntro::onEnable() {
    // A showing that interrupts an earlier one starts from the panel's place, not from where the
    // earlier rise had got to.
    if (!moving_) home_ = obj().rect.anchoredPosition;
    rt().tweens.cancel(this, "intro");
    moving_ = true;
    if (CanvasGroup* g = group()) g->alpha = 0;
    // With home_.y 100 and rise 24 the panel starts at 124, is at 112 when t is 0.5 and ends at
    // 100.
    obj().rect.anchoredPosition = {home_.x, home_.y + rise};
    TweenSpec spec;
    spec.duration = duration;
    spec.ease = Ease::OutQuad;
    spec.realTime = true;
    spec.onComplete = [this] { settle(); };
    rt().tweens.run(this, "intro", spec, [this](float t) {
        if (CanvasGroup* g = group()) g->alpha = t;
        obj().rect.anchoredPosition = {home_.x, home_.y + rise * (1 - t)};
    });
}

void PanelIntro::onDisable() {
    rt().tweens.cancel(this, "intro");
    settle();
}

void PanelIntro::settle() {
    // Hiding a panel whose intro has already ended must not touch its position.
    if (!moving_) return;
    moving_ = false;
    if (CanvasGroup* g = group()) g->alpha = 1;
    obj().rect.anchoredPosition = home_;
}

void PanelIntro::describe(Describe& d) {
    d.field("duration", duration);
    d.field("rise", rise);
}

PanelIntro* addPanelIntro(Object* panel) {
    if (!panel) return nullptr;
    if (auto* p = panel->get<PanelIntro>()) return p;
    if (!panel->get<CanvasGroup>()) panel->add<CanvasGroup>();
    return panel->add<PanelIntro>();
}
