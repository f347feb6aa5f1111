#include "game/play/TutorialControlsCue.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "game/play/TutorialManager.hpp"

void TutorialControlsCue::start() {
    // Owned by this cue, so a level left before the moment never asks.
    rt().scheduler.invoke(this, "checkControlsTutorial", delay, [] {
        if (auto* guides = TutorialManager::instance()) guides->checkControlsTutorial();
    });
}

void TutorialControlsCue::describe(Describe& d) {
    d.field("delay", delay);
}
