/*
 * Leads the player through laying the road patch by patch. askToSelectRoadPatch advances
 * roadCount, lights the one button that patch's roadID names and scrolls to it; a press on it
 * reaches selectRoadPatch, which lays the patch and asks for the next. After the last one done_ is
 * set, the editor's buttons and panels go away, and endingLerp follows after a delay.
 */
#include "game/editor/RoadsSelectionPanel.hpp"

#include <spdlog/spdlog.h>

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CamLerpSelfMode.hpp"
#include "game/editor/RoadPatch.hpp"
#include "game/editor/SelectionStrip.hpp"
#include "game/editor/SelfCreativeMode.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "game/shell/AudioManager.hpp"

RoadsSelectionPanel* RoadsSelectionPanel::instance() {
    return firstInstance<RoadsSelectionPanel>();
}
void RoadsSelectionPanel::awake() {
    claimFirstInstance(this);
}
void RoadsSelectionPanel::onDestroy() {
    releaseFirstInstance(this);
}

void RoadsSelectionPanel::describe(Describe& d) {
    d.field("roadButtons", roadButtons);
    d.field("anims", anims);
    d.field("horizontalScroll", horizontalScroll);
    d.field("roadCount", roadCount);
    d.field("roadID", roadID);
    d.op("askToSelectRoadPatch", [this] { askToSelectRoadPatch(); });
    d.opInt("selectRoadPatch", [this](int i) { selectRoadPatch(i); });
    d.op("endingLerp", [this] { endingLerp(); });
}

void RoadsSelectionPanel::allOff() {
    for (size_t i = 0; i < roadButtons.size(); ++i) {
        SelfCreativeMode::itemLook(roadButtons[i], false);
        if (auto* b = roadButtons[i] ? roadButtons[i]->get<Button>() : nullptr)
            b->interactable = false;
        if (i < anims.size() && anims[i]) anims[i]->setActive(false);
    }
}

void RoadsSelectionPanel::onEnable() {
    // After the last patch, reopening the tab must not light a button again.
    if (done_) return;
    allOff();
    askToSelectRoadPatch();
}

void RoadsSelectionPanel::askToSelectRoadPatch() {
    auto* m = SelfCreativeMode::mission();
    // With 4 patches the indexes run 0 to 3, so at roadCount 3 the test 3 + 1 >= 4 stops here.
    if (!m || roadCount + 1 >= m->roadPatchesCount) return;  // every patch is laid
    ++roadCount;
    // Cleared before the lookup, so a roadID without a button leaves none lit.
    allOff();
    RoadPatch* patch = m->GetRoadPatch(roadCount);
    roadID = patch ? patch->roadID : 0;
    if (roadID < 0 || roadID >= static_cast<int>(roadButtons.size())) {
        spdlog::error("[editor] patch {} asks for road-piece button {}, which does not exist",
                      roadCount, roadID);
        return;
    }
    Object* button = roadButtons[roadID];
    SelfCreativeMode::itemLook(button, true);
    if (auto* b = button ? button->get<Button>() : nullptr) b->interactable = true;
    // anims may be shorter than roadButtons, hence its own range check.
    if (roadID < static_cast<int>(anims.size()) && anims[roadID]) {
        anims[roadID]->setActive(true);
        if (auto* a = anims[roadID]->get<Animator>()) a->play("FingerAnimation");
    }
    // Buttons 0 to 4 scroll to 0, 5 to 10 to 0.6 and later ones to 1.
    const float to = roadID < 5 ? 0.0f : roadID <= 10 ? 0.6f : 1.0f;
    SelectionStrip::scrollTo(this, horizontalScroll, to, kScrollTime);
}

void RoadsSelectionPanel::selectRoadPatch(int index) {
    auto* m = SelfCreativeMode::mission();
    // Only the highlighted button lays the next patch; any other press is ignored.
    if (!m || done_ || index != roadID || roadCount < 1 || roadCount >= m->roadPatchesCount) return;
    // A Button component switched to non-interactable blocks the press; a missing one does not.
    if (auto* b = index < static_cast<int>(roadButtons.size()) && roadButtons[index]
                      ? roadButtons[index]->get<Button>()
                      : nullptr;
        b && !b->interactable)
        return;
    if (auto* a = AudioManager::instance()) a->BtnClickSound();
    m->SetRoadPatch(roadCount);
    // Of 4 patches, laying 2 gives 4 != 3 and asks for the next; laying 3 gives 4 == 4 and ends
    // the round.
    if (m->roadPatchesCount != roadCount + 1) {
        askToSelectRoadPatch();
        return;
    }
    done_ = true;
    allOff();
    if (auto* editor = SelfCreativeMode::instance()) {
        for (Object* o : editor->creativeButtons)
            if (o) o->setActive(false);
        for (Object* o : editor->panels)
            if (o) o->setActive(false);
    }
    rt().scheduler.invoke(this, "endingLerp", kEndingDelay, [this] { endingLerp(); });
}

void RoadsSelectionPanel::endingLerp() {
    auto* m = SelfCreativeMode::mission();
    // With a null viewpoint the rig stays put, since fixedUpdate returns without a Target.
    if (auto* cam = CamLerpSelfMode::instance(); cam && m) cam->SetTarget(m->endingCamerlerp);
    if (auto* editor = SelfCreativeMode::instance()) editor->hideEahNEverting();
}
