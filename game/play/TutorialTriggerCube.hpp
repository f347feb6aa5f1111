#pragma once
// A box on the road that starts one guide the first time the player's car drives into it.
#include "engine/Component.hpp"
#include "game/play/TutorialManager.hpp"

class TutorialTriggerCube : public Component {
    PL_COMPONENT(TutorialTriggerCube)
  public:
    TutorialThings triggerThing = TutorialThings::Stop;
    bool isTrigger = false;  // already fired this run

    void onTriggerEnter(Collider& other) override;
    void describe(Describe& d) override;
};
