/*
 * Makes its camera points and current index reachable through a shared instance, claimed in awake
 * and released in onDestroy.
 */
#include "game/play/CamPositionManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

CamPositionManager* CamPositionManager::instance() {
    return firstInstance<CamPositionManager>();
}
void CamPositionManager::awake() {
    claimFirstInstance(this);
}
void CamPositionManager::onDestroy() {
    releaseFirstInstance(this);
}
void CamPositionManager::describe(Describe& d) {
    d.field("camPositions", camPositions);
    d.field("index", index);
}
