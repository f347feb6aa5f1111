#pragma once
// A simple gate: the first time the vehicle drives in, the gate switches its trigger off and hides
// its marker. The level layout may hang an action on the pass (a route's next checkpoint).
#include <functional>

#include "engine/Component.hpp"

class Object;

class CheckpointChecker : public Component {
    PL_COMPONENT(CheckpointChecker)
  public:
    Object* obj = nullptr;
    bool isEnter = false;
    std::function<void()> onPassed;  // wired by the layout

    void onTriggerEnter(Collider& other) override;
    void describe(Describe& d) override;
};
