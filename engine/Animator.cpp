/*
 * Plays named states and timed effects by adding up the clock's scaled delta and comparing the sum
 * with a length, so at time scale 0 neither one reaches its end.
 */
#include "engine/Animator.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

void Animator::play(const std::string& state) {
    currentState = state;
    stateTime = 0;
    ++playCount;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::isPlaying() const {
    if (currentState.empty()) return false;
    auto it = stateLengths.find(currentState);
    // A state with no listed length lasts 1 s, so at speed 2 it ends after 0.5 s of scaled time.
    float len = it == stateLengths.end() ? 1.0f : it->second;
    return stateTime < len;
}

void Animator::update() {
    if (!currentState.empty()) stateTime += rt().clock.deltaTime * speed;
}

void Animator::describe(Describe& d) {
    d.field("currentState", currentState);
    d.field("playCount", playCount);
    d.opString("Play", [this](const std::string& s) { play(s); });
}

void ParticleEffect::update() {
    if (!playing) return;
    elapsed += rt().clock.deltaTime;
    if (elapsed >= duration) playing = false;
}
