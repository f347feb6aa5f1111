/*
 * Hides a template's road patches at start, then reveals them one index at a time and turns the
 * editor camera towards the patch just revealed.
 */
#include "game/editor/SelfCreativeModeMission.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "game/editor/CamLerpSelfMode.hpp"
#include "game/editor/RoadPatch.hpp"

Object* SelfCreativeModeMission::patches() const {
    return roadPatchesParent ? roadPatchesParent : object();
}

void SelfCreativeModeMission::awake() {
    Object* p = patches();
    roadPatchesCount = p->childCount();
    for (Object* c : p->children()) c->setActive(false);
}

void SelfCreativeModeMission::describe(Describe& d) {
    d.field("roadPatchesParent", roadPatchesParent);
    d.field("roadPatchesCount", roadPatchesCount);
    d.field("endingCamerlerp", endingCamerlerp);
    d.opInt("SetRoadPatch", [this](int i) { SetRoadPatch(i); });
}

RoadPatch* SelfCreativeModeMission::GetRoadPatch(int i) const {
    Object* c = patches()->child(i);
    return c ? c->get<RoadPatch>() : nullptr;
}

// Patches revealed earlier stay active, so calls with 0, 1 and 2 build up the road. A missing
// child is ignored; a child without a RoadPatch is still shown, but the camera target stays as it
// was.
void SelfCreativeModeMission::SetRoadPatch(int i) {
    Object* c = patches()->child(i);
    if (!c) return;
    c->setActive(true);
    auto* patch = c->get<RoadPatch>();
    if (auto* cam = CamLerpSelfMode::instance(); cam && patch) cam->SetTarget(patch->camAngle);
}
