#pragma once
// Reward callbacks handed to the ad placements. A video's reward may come back after the screen
// that asked for it is gone, or (from a faulty network) more than once: the callback made here
// runs the grant at most once, and only while the component lives.
#include <functional>

#include "engine/Owned.hpp"

template <class T>
std::function<void()> rewardOnce(T* self, void (T::*grant)()) {
    return ownedOnce(self, [self, grant] { (self->*grant)(); });
}
