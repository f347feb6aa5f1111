#pragma once
// Checked references for callbacks that may run after the frame they were made in: an ad's
// reward, a service's answer, a delayed call, a routine, a tween.
//
// A component is entered in its runtime's slot table when it is added. An OwnerRef keeps the
// runtime's serial, the slot and the slot's generation; the slot's generation moves on when the
// component's memory goes, so a stale reference finds nothing instead of a new component that
// happens to sit at the old address (the way a generational id works).
//
//   rv->SkipMissionGamePlay_Rewarded_Ad(ownedBy(this, [this] { SkipMissionDone(); }));
//
// The lambda may capture `this`: it only runs while the owner lives, so a reward that comes back
// after a scene change is dropped (with a debug line) instead of reaching freed memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class Component;

class OwnerRef {
  public:
    OwnerRef() = default;
    explicit OwnerRef(const Component* owner);

    // The owner while it lives and is not marked for destruction.
    Component* get() const;
    // The owner until its memory goes: one marked for destruction still counts, as it does for
    // its own delayed calls until the end of the frame.
    Component* lookup() const;
    bool alive() const { return get() != nullptr; }
    // No owner was given (or it was never entered in a runtime).
    bool empty() const { return slot_ == 0; }
    // An owner was given and its memory has gone since: what it handed over must not run.
    bool gone() const { return !empty() && !lookup(); }
    // The owner's class name, readable after the owner is gone ("-" without one).
    const char* typeName() const { return type_; }

    bool operator==(const OwnerRef& o) const {
        return runtime_ == o.runtime_ && slot_ == o.slot_ && generation_ == o.generation_;
    }

  private:
    uint32_t runtime_ = 0, slot_ = 0, generation_ = 0;
    const char* type_ = "-";
};

// The debug line for a callback dropped because its owner is gone.
void logOwnerGone(const OwnerRef& owner, const char* what);

// fn, run only while owner lives. The result converts to any std::function returning void.
template <class F>
auto ownedBy(const Component* owner, F fn) {
    return [ref = OwnerRef(owner), fn = std::move(fn)](auto&&... args) {
        if (!ref.alive()) return logOwnerGone(ref, "callback");
        fn(std::forward<decltype(args)>(args)...);
    };
}

// As ownedBy, and at most once: a network that repeats its notice grants one reward.
template <class F>
auto ownedOnce(const Component* owner, F fn) {
    return [ref = OwnerRef(owner), used = std::make_shared<bool>(false),
            fn = std::move(fn)](auto&&... args) {
        if (*used) return;
        *used = true;
        if (!ref.alive()) return logOwnerGone(ref, "one-time callback");
        fn(std::forward<decltype(args)>(args)...);
    };
}

// Binds a listener field in place (one that is set): for the notice records of a service.
template <class Sig>
void bindOwner(const Component* owner, std::function<Sig>& fn) {
    if (fn) fn = ownedBy(owner, std::move(fn));
}
