#pragma once
// The switch between a traffic car's scripted and free driving: its animation's "isAI"
// parameter, flipped 5 seconds after the level's event asks. A later request made while one is
// pending is swallowed by the first one falling due.
#include "engine/Component.hpp"

class AiSwitch : public Component {
  public:
    static constexpr float kDelay = 5.0f;
    int switchOnCount = 0;  // how often isAI went on, for the inspector and scripts
    int switchOffCount = 0;
    bool isAI = false;  // the animation parameter as last set
    void OnAIBoolTrue();
    void OnAIBoolFalse();
    void describe(Describe& d) override;

  private:
    void setAi(bool on);
};
