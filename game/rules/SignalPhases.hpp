#pragma once
// The timed sequence of one traffic light, as the level data gives it: which lamp is lit and for
// how long, round and round. While the player's car is in the light's approach volume, the
// on-screen signal widget shows it and follows its phases.
#include <vector>

#include "engine/Component.hpp"

class Object;

class SignalPhases : public Component {
    PL_COMPONENT(SignalPhases)
  public:
    struct Phase {
        int light = 0;  // 0 red, 1 yellow, 2 green
        float seconds = 1;
    };
    std::vector<Phase> phases;
    std::vector<Object*> lamps;  // the light's lamps, red, yellow, green
    int currentPhase = 0;
    int currentLight = 0;
    bool watched = false;  // the player's car is in the approach volume

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;

  private:
    void show(int phase);
};
