/*
 * Claims the shared instance in awake and gives it back in onDestroy, so that instance() can lead
 * other code to the intro camera.
 */
#include "game/play/CamAnimationClassicParking.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

CamAnimationClassicParking* CamAnimationClassicParking::instance() {
    return firstInstance<CamAnimationClassicParking>();
}
void CamAnimationClassicParking::awake() {
    claimFirstInstance(this);
}
void CamAnimationClassicParking::onDestroy() {
    releaseFirstInstance(this);
}
void CamAnimationClassicParking::describe(Describe& d) {
    d.field("cam", cam);
    d.op("StartCamAnim", [this] { StartCamAnim(); });
}
