/*
 * Keeps a flat list of tweens and steps them from advance, which turns elapsed time into eased
 * progress and passes it to each entry's apply function. The typed starters differ only in that
 * function: they take a start value, wrap the write in a lambda and queue it through run. Entries
 * are ended by marking them dead; during an advance they stay in place until its end, so the
 * indices it uses remain valid when a callback starts or cancels tweens.
 */
#include "engine/Tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"

// Input is clamped, and the curves meet 0 at the start and 1 at the end; only OutBack goes above 1
// in between.
float applyEase(Ease e, float t) {
    t = clamp01(t);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InOutFlash: {
            // One flash: accelerate through the first half and brake hard into the target, the
            // quick pop of a coin bursting out of a reward.
            float u = t < 0.5f ? 2 * t : 2 * (1 - t);
            // Each half is a smoothstep of half height, the second mirrored: 0.25 gives 0.25 and
            // 0.75 gives 1 - 0.25 = 0.75.
            float half = u * u * (3 - 2 * u) * 0.5f;
            return t < 0.5f ? half : 1.0f - half;
        }
        case Ease::OutBack: {
            // Peaks at about 1.1 near t = 0.58 and then settles back to 1, so apply can receive
            // values past the target.
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutSine:
            return -(std::cos(3.14159265f * t) - 1) / 2;
    }
    return t;
}

uint64_t Tweens::run(Component* owner, const std::string& name, const TweenSpec& spec,
                     std::function<void(float)> apply) {
    // Nothing is applied yet: the first write comes from an advance after the delay. An older
    // tween with the same owner and name is left running, so a caller that wants to replace it
    // cancels it first.
    uint64_t id = nextId_++;
    Entry e{id, owner, OwnerRef(owner), name, spec, std::move(apply)};
    if (e.spec.duration < 0) e.spec.duration = 0;
    list_.push_back(std::move(e));
    return id;
}

uint64_t Tweens::floatTo(Component* owner, const std::string& name, float from, float to,
                         const TweenSpec& spec, std::function<void(float)> set) {
    return run(owner, name, spec, [=](float t) { set(lerpf(from, to, t)); });
}

uint64_t Tweens::vecTo(Component* owner, const std::string& name, Vec3 from, Vec3 to,
                       const TweenSpec& spec, std::function<void(Vec3)> set) {
    return run(owner, name, spec, [=](float t) { set(Vec3::lerp(from, to, t)); });
}

uint64_t Tweens::colorTo(Component* owner, const std::string& name, Color from, Color to,
                         const TweenSpec& spec, std::function<void(Color)> set) {
    return run(owner, name, spec, [=](float t) { set(Color::lerp(from, to, t)); });
}

namespace {
// Resolves a target by id at each step so that a destroyed target ends the tween.
Object* alive(uint64_t id) {
    auto* r = Runtime::current();
    return r ? r->byId(id) : nullptr;
}
}  // namespace

uint64_t Tweens::moveTo(Component* owner, const std::string& name, Object* target, Vec3 to,
                        const TweenSpec& spec) {
    // The start is read now, not when the delay ends, so a target that moves during the delay is
    // pulled back to the path from here. Only the id is kept, because the target may be destroyed
    // before a step.
    uint64_t tid = target->id();
    Vec3 from = target->position();
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid)) o->setPosition(Vec3::lerp(from, to, t));
    });
}

uint64_t Tweens::localMoveTo(Component* owner, const std::string& name, Object* target, Vec3 to,
                             const TweenSpec& spec) {
    uint64_t tid = target->id();
    Vec3 from = target->localPosition;
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid)) o->localPosition = Vec3::lerp(from, to, t);
    });
}

uint64_t Tweens::anchoredMoveTo(Component* owner, const std::string& name, Object* target, Vec2 to,
                                const TweenSpec& spec) {
    uint64_t tid = target->id();
    Vec2 from = target->rect.anchoredPosition;
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid)) o->rect.anchoredPosition = from + (to - from) * t;
    });
}

uint64_t Tweens::scaleTo(Component* owner, const std::string& name, Object* target, Vec3 to,
                         const TweenSpec& spec) {
    uint64_t tid = target->id();
    Vec3 from = target->localScale;
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid)) {
            o->localScale = Vec3::lerp(from, to, t);
            o->rect.scale = {o->localScale.x, o->localScale.y};
        }
    });
}

uint64_t Tweens::rotateTo(Component* owner, const std::string& name, Object* target, Quat to,
                          const TweenSpec& spec) {
    uint64_t tid = target->id();
    Quat from = target->localRotation;
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid)) o->localRotation = Quat::slerp(from, to, t);
    });
}

uint64_t Tweens::fillTo(Component* owner, const std::string& name, Image* image, float to,
                        const TweenSpec& spec) {
    // Captures the object's id instead of the image pointer; each step looks the component up
    // again, so a removed image is simply not written.
    uint64_t tid = image->object()->id();
    float from = image->fillAmount;
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid))
            if (auto* im = o->get<Image>()) im->fillAmount = lerpf(from, to, t);
    });
}

uint64_t Tweens::alphaTo(Component* owner, const std::string& name, CanvasGroup* group, float to,
                         const TweenSpec& spec) {
    uint64_t tid = group->object()->id();
    float from = group->alpha;
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid))
            if (auto* g = o->get<CanvasGroup>()) g->alpha = lerpf(from, to, t);
    });
}

uint64_t Tweens::imageColorTo(Component* owner, const std::string& name, Image* image, Color to,
                              const TweenSpec& spec) {
    uint64_t tid = image->object()->id();
    Color from = image->color;
    return run(owner, name, spec, [=](float t) {
        if (Object* o = alive(tid))
            if (auto* im = o->get<Image>()) im->color = Color::lerp(from, to, t);
    });
}

bool Tweens::ownerGone(Entry& e) {
    if (!e.ref.gone()) return false;
    logOwnerGone(e.ref, e.name.c_str());
    e.dead = true;
    return true;
}

// With complete, the end value of the curve is applied and onComplete runs at once, whatever delay
// or loops remain; without it the value stays where the last step left it.
void Tweens::kill(uint64_t id, bool complete) {
    for (auto& e : list_)
        if (e.id == id && !e.dead) {
            if (ownerGone(e)) continue;
            e.dead = true;
            if (complete) {
                e.apply(applyEase(e.spec.ease, 1.0f));
                if (e.spec.onComplete) e.spec.onComplete();
            }
        }
    // Erasing here during an advance would shift the entries it is indexing, so the marks wait for
    // its own clean-up.
    if (!advancing_) std::erase_if(list_, [](const Entry& e) { return e.dead; });
}

void Tweens::cancel(Component* owner, const std::string& name) {
    for (auto& e : list_)
        if (e.owner == owner && e.name == name) e.dead = true;
    if (!advancing_) std::erase_if(list_, [](const Entry& e) { return e.dead; });
}

void Tweens::cancelAll(Component* owner) {
    for (auto& e : list_)
        if (e.owner == owner) e.dead = true;
    if (!advancing_) std::erase_if(list_, [](const Entry& e) { return e.dead; });
}

bool Tweens::isRunning(const Component* owner, const std::string& name) const {
    return std::any_of(list_.begin(), list_.end(), [&](const Entry& e) {
        return !e.dead && e.owner == owner && e.name == name;
    });
}

void Tweens::advance(float scaledDt, float realDt) {
    advancing_ = true;
    // Tweens added by callbacks land behind n and take their first step in the next advance.
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
        if (list_[i].dead || ownerGone(list_[i])) continue;
        float dt = list_[i].spec.realTime ? realDt : scaledDt;
        list_[i].elapsed += dt;
        float local = list_[i].elapsed - list_[i].spec.delay;
        if (local < 0) continue;
        float dur = list_[i].spec.duration;
        float p = dur <= 0 ? 1.0f : local / dur;
        bool loopEnd = p >= 1.0f;
        p = clamp01(p);
        // Odd passes run the same curve in reverse, so two yoyo loops end back at the start value.
        bool backwards = list_[i].spec.yoyo && (list_[i].loopDone % 2 == 1);
        float eased = applyEase(list_[i].spec.ease, backwards ? 1.0f - p : p);
        auto apply = list_[i].apply;  // the call may add tweens and reallocate the list
        apply(eased);
        // Asked again because apply may have cancelled this tween or destroyed its owner; neither
        // may loop or complete.
        if (!loopEnd || list_[i].dead || ownerGone(list_[i])) continue;
        int loops = list_[i].spec.loops;
        list_[i].loopDone++;
        // A count of 0 acts like 1, since loopDone is already 1 here after the first pass.
        if (loops < 0 || list_[i].loopDone < loops) {
            list_[i].elapsed = list_[i].spec.delay;  // next loop starts without the delay again
            continue;
        }
        // Marked before the callback, so isRunning no longer counts this tween and the callback
        // can start a successor under the same name.
        list_[i].dead = true;
        auto done = list_[i].spec.onComplete;
        if (done) done();
    }
    advancing_ = false;
    std::erase_if(list_, [](const Entry& e) { return e.dead; });
}

std::vector<std::string> Tweens::dump() const {
    std::vector<std::string> out;
    for (auto& e : list_)
        if (!e.dead) out.push_back(std::string("tween ") + e.ref.typeName() + "." + e.name);
    return out;
}
