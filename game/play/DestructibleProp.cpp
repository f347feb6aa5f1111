/*
 * Exposes the reference to the broken version by name.
 */
#include "game/play/DestructibleProp.hpp"

#include "engine/Describe.hpp"

void DestructibleProp::describe(Describe& d) {
    d.field("destroyedVersion", destroyedVersion);
}
