#pragma once
// Reward callbacks handed to the ad placements. A video's reward may come back after the screen
// that asked for it is gone, or (from a faulty network) more than once: the callback made here
// looks its component up again by object id and runs the grant at most once.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

template <class T>
std::function<void()> rewardOnce(T* self, void (T::*grant)()) {
    auto used = std::make_shared<bool>(false);
    uint64_t id = self->object()->id();
    return [used, id, grant] {
        if (*used) return;
        *used = true;
        Runtime* r = Runtime::current();
        Object* o = r ? r->byId(id) : nullptr;
        if (!o || o->pendingDestroy()) return;
        if (T* t = o->get<T>()) (t->*grant)();
    };
}
