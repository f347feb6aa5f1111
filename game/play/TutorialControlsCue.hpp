#pragma once
// Sits on a level's mission object when that level teaches the controls: once the level is under
// way it asks the tutorial manager for the controls tutorial (shown once per installation).
#include "engine/Component.hpp"

class TutorialControlsCue : public Component {
    PL_COMPONENT(TutorialControlsCue)
  public:
    float delay = 0.5f;  // scaled seconds after the level starts, once the start prompt is up
    void start() override;
    void describe(Describe& d) override;
};
