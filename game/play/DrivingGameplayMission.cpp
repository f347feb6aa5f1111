/*
 * Walks the player along a route of checkpoints and hands over to the parking zone at the end.
 * onEnable sets up the opening view, and each incrementCheckpoint moves one step on: the passed
 * checkpoint goes dark, the next becomes the goal and the one behind it the preview.
 * currentCheckpoint holds the child index of the goal, and reaching count() means the route is
 * done. Arrow and sound managers are optional, so the route advances without them.
 */
#include "game/play/DrivingGameplayMission.hpp"

#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/EnvHitSoundManager.hpp"
#include "game/play/checkpointAnimate.hpp"

DrivingGameplayMission* DrivingGameplayMission::instance() {
    return firstInstance<DrivingGameplayMission>();
}
void DrivingGameplayMission::awake() {
    claimFirstInstance(this);
}
void DrivingGameplayMission::onDestroy() {
    releaseFirstInstance(this);
}

void DrivingGameplayMission::describe(Describe& d) {
    d.field("checkpointsParent", checkpointsParent);
    d.field("parkingZone", parkingZone);
    d.field("currentCheckpoint", currentCheckpoint);
    d.op("incrementCheckpoint", [this] { incrementCheckpoint(); });
}

// A missing parent counts as an empty route, which lets the loops and range checks below skip
// their work without a null test of their own.
int DrivingGameplayMission::count() const {
    return checkpointsParent ? checkpointsParent->childCount() : 0;
}

// Switches the object on first, then picks its look and its collider. With three checkpoints at
// the start, child 0 is shown with goal true and child 1 with goal false, while child 2 stays off.
void DrivingGameplayMission::showCheckpoint(int i, bool goal) {
    Object* cp = checkpointsParent ? checkpointsParent->child(i) : nullptr;
    if (!cp) return;
    cp->setActive(true);
    if (auto* look = cp->get<checkpointAnimate>()) {
        if (look->green) look->green->setActive(goal);
        if (look->yellow) look->yellow->setActive(!goal);
    }
    // The preview keeps its collider disabled, so driving through the yellow checkpoint early is
    // not taken as passing it.
    if (auto* box = cp->get<BoxCollider>()) box->setEnabled(goal);
}

void DrivingGameplayMission::onEnable() {
    // Everything goes dark before the first two are shown, so checkpoints left active in the level
    // do not appear out of turn.
    for (int i = 0; i < count(); ++i) checkpointsParent->child(i)->setActive(false);
    showCheckpoint(0, true);
    if (count() > 1) showCheckpoint(1, false);
    if (auto* arrows = ArrowManager::instance(); arrows && count() > 0)
        arrows->setCurrentTarget(checkpointsParent->child(0));
    if (parkingZone) parkingZone->setActive(false);
}

// With three checkpoints and currentCheckpoint at 1, a call hides child 1, makes child 2 the goal
// and shows no preview, as 3 is past the end. The next call raises the index to 3 and opens the
// parking zone.
void DrivingGameplayMission::incrementCheckpoint() {
    if (!isActiveAndEnabled() || !checkpointsParent) return;
    if (currentCheckpoint >= count()) return;  // the route is already done
    if (auto* sounds = EnvHitSoundManager::instance()) sounds->CheckPointTrigger();
    checkpointsParent->child(currentCheckpoint)->setActive(false);
    ++currentCheckpoint;
    auto* arrows = ArrowManager::instance();
    if (currentCheckpoint < count()) {
        // This child is already visible as the preview; the call turns it green and enables its
        // collider.
        showCheckpoint(currentCheckpoint, true);
        if (arrows) arrows->setCurrentTarget(checkpointsParent->child(currentCheckpoint));
        if (currentCheckpoint + 1 < count()) showCheckpoint(currentCheckpoint + 1, false);
    } else {
        if (parkingZone) parkingZone->setActive(true);
        if (arrows && parkingZone) arrows->setCurrentTarget(parkingZone);
    }
}
