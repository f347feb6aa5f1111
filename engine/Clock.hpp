#pragma once
// The game clock. timeScale is the game's speed factor: 1 in play, 0 while a menu holds the game,
// 0.2 while a parking target finishes. Scaled time stands still at scale 0; real time never does.
#include <cstdint>

struct Clock {
    static constexpr float kFixedDelta = 0.02f;

    float timeScale = 1.0f;
    double time = 0;       // scaled seconds since boot
    double realTime = 0;   // real seconds since boot
    double fixedTime = 0;  // scaled seconds consumed by fixed steps
    float deltaTime = 0;   // scaled delta of the current frame
    float unscaledDeltaTime = 0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
};
