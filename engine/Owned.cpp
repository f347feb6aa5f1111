/*
 * Resolves a stored slot, generation and runtime serial back to a live component, so a late
 * callback can tell that its owner is gone.
 */
#include "engine/Owned.hpp"

#include <spdlog/spdlog.h>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

OwnerRef::OwnerRef(const Component* owner) {
    if (!owner) return;
    type_ = owner->typeName();  // a literal of the class: outlives every instance
    Runtime* r = Runtime::current();
    if (!r || !r->slotOf(owner, &slot_, &generation_)) {
        slot_ = generation_ = 0;
        return;
    }
    runtime_ = r->serial();
}

Component* OwnerRef::lookup() const {
    if (slot_ == 0) return nullptr;
    Runtime* r = Runtime::current();
    // A slot number means something only in the runtime that issued it, so the serial is compared
    // before the slot is looked up.
    if (!r || r->serial() != runtime_) return nullptr;
    return r->componentInSlot(slot_, generation_);
}

Component* OwnerRef::get() const {
    Component* c = lookup();
    if (!c || !c->object() || c->object()->pendingDestroy()) return nullptr;
    return c;
}

void logOwnerGone(const OwnerRef& owner, const char* what) {
    spdlog::debug("[owned] {} of {} dropped: its owner is gone", what, owner.typeName());
}
