/*
 * Asks for one guide the first time an object tagged Car enters; isTrigger is set even when no
 * manager exists, so later entries do nothing.
 */
#include "game/play/TutorialTriggerCube.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"

void TutorialTriggerCube::onTriggerEnter(Collider& other) {
    if (isTrigger || other.object()->tag != "Car") return;
    isTrigger = true;
    if (auto* guides = TutorialManager::instance()) guides->showTutorialGuide(triggerThing);
}

void TutorialTriggerCube::describe(Describe& d) {
    d.field("triggerThing", triggerThing, TutorialManager::thingNames());
    d.field("isTrigger", isTrigger);
}
