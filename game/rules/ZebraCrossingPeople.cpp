/*
 * Sets the pedestrians idling in awake() and sends them off in startMoving(), which the stop and
 * yield signs call on success. awake() must come first: it takes the count that limits the walking
 * loop.
 */
#include "game/rules/ZebraCrossingPeople.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/WaypointMover.hpp"

void ZebraCrossingPeople::awake() {
    peopleCount = people ? people->childCount() : 0;
    for (int i = 0; i < peopleCount; ++i)
        if (auto* anim = people->child(i)->get<Animator>()) anim->play("HumanoidIdle");
}

void ZebraCrossingPeople::startMoving() {
    if (trafficHalt) trafficHalt->setActive(true);
    walking = true;
    // The live child count is checked too, so pedestrians removed since awake() are not indexed.
    for (int i = 0; i < peopleCount && people && i < people->childCount(); ++i) {
        Object* person = people->child(i);
        if (auto* anim = person->get<Animator>()) anim->play("Walking");
        if (auto* mover = person->get<WaypointMover>()) mover->startMoving();
    }
}

void ZebraCrossingPeople::describe(Describe& d) {
    d.field("people", people);
    d.field("peopleHalt", peopleHalt);
    d.field("trafficHalt", trafficHalt);
    d.field("peopleCount", peopleCount);
    d.field("walking", walking);
    d.op("startMoving", [this] { startMoving(); });
}
