/*
 * Plays the purchase show by activating the first child as the set and starting the kState
 * animation.
 */
#include "game/garage/BuyCutsceneManager.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

BuyCutsceneManager* BuyCutsceneManager::instance() {
    return firstInstance<BuyCutsceneManager>();
}
void BuyCutsceneManager::awake() {
    claimFirstInstance(this);
    if (!anim) anim = obj().get<Animator>();
}
void BuyCutsceneManager::onDestroy() {
    releaseFirstInstance(this);
}

void BuyCutsceneManager::playCutScne() {
    if (obj().childCount() > 0) {
        Object* set = obj().child(0);
        // The set's third child is switched off before the set itself goes active, so it does not
        // appear with it. The count check covers sets with fewer than three children.
        if (set->childCount() > 2) set->child(2)->setActive(false);
        set->setActive(true);
    }
    if (anim) anim->play(kState);
}

void BuyCutsceneManager::describe(Describe& d) {
    d.field("anim", anim);
    d.op("playCutScne", [this] { playCutScne(); });
}
