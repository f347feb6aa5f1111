/*
 * Publishes the obstacle's animator to the engine's description mechanism as "anim".
 */
#include "game/play/HurdleScript.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"

void HurdleScript::describe(Describe& d) {
    d.field("anim", anim);
}
