#pragma once
// A volume at a light's stop line; it remembers its light and reacts to nothing itself.
#include "engine/Component.hpp"

class CustomTrafficSignal;

class TrafficSignalNotifier : public Component {
    PL_COMPONENT(TrafficSignalNotifier)
  public:
    CustomTrafficSignal* customSignal = nullptr;
    bool isEnteringCollider = false;
    bool isExitingCollider = false;
    bool isTrigger = false;
    void start() override;
    void describe(Describe& d) override;
};
