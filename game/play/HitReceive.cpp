/*
 * Exposes the hit flag and particle object through describe.
 */
#include "game/play/HitReceive.hpp"

#include "engine/Describe.hpp"

void HitReceive::describe(Describe& d) {
    d.field("isTriggered", isTriggered);
    d.field("particle", particle);
}
