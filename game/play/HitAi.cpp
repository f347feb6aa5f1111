/*
 * Sends a hit to EnvHitSoundManager under this object's voice type, with trigger blocking repeats
 * until onDisable clears it.
 */
#include "game/play/HitAi.hpp"

#include "engine/Describe.hpp"
#include "game/play/EnvHitSoundManager.hpp"

void HitAi::start() {
    if (playOnStart) Hit();
}

void HitAi::onDisable() {
    trigger = false;
}

void HitAi::Hit() {
    if (trigger) return;
    // Set even without a sound manager, so that hit is spent silently.
    trigger = true;
    if (auto* sounds = EnvHitSoundManager::instance()) sounds->CarHit(hitType);
}

void HitAi::describe(Describe& d) {
    d.field("trigger", trigger);
    d.field("playOnStart", playOnStart);
    d.op("Hit", [this] { Hit(); });
}
