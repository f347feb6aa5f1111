/*
 * Works out a reduced render size from the screen on awake and keeps it in the instance for others
 * to read. The first instance alone does this.
 */
#include "game/analytics/FpsCount.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void FpsCount::awake() {
    if (!instance_) {
        instance_ = this;
        rt().setStaticInstance(kTypeName, this);
        rt().addStaticReset(kTypeName, [] { instance_ = nullptr; });
        Device& dev = rt().device();
        // Fixed at 0.75 whatever resolutionScale says, as the game always has.
        renderWidth = static_cast<int>(static_cast<float>(dev.screenWidth()) * 0.75f);
        // The cast drops the fraction: a height of 1050 gives 787.5, stored as 787.
        renderHeight = static_cast<int>(static_cast<float>(dev.screenHeight()) * 0.75f);
        fullScreen = true;
    }
    // Outside the check above, so a duplicate's root is kept across loads too.
    object()->root()->dontDestroyOnLoad = true;
}

void FpsCount::onDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
        rt().clearStaticInstance(kTypeName, this);
    }
}

void FpsCount::describe(Describe& d) {
    d.field("resolutionScale", resolutionScale);
    d.field("targetFrameRate", targetFrameRate);
    d.field("renderWidth", renderWidth);
    d.field("renderHeight", renderHeight);
}
