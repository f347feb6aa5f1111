#pragma once
// Tells the player's chase camera where the parking goal of the running mission lies, so that
// near it the view keeps the car and the bay in the clear part of the screen together. The goal
// is the mission's shown parking target: the current spot of a sequence, a neon frame or an
// academy bay once the route has shown it.
#include <cstdint>

#include "engine/Component.hpp"

class Object;

class GoalFraming : public Component {
    PL_COMPONENT(GoalFraming)
  public:
    // The level's clear area on the reference screen (see VehicleCamera), handed to the camera.
    float clearLeft = 300, clearTop = 150, clearRight = 960, clearBottom = 560;
    Object* goal = nullptr;  // what it framed last frame

    void lateUpdate() override;
    void describe(Describe& d) override;

  private:
    Object* findGoal() const;
    Object* currentGoal();
    uint64_t goalId_ = 0;
    int framesToRefresh_ = 0;
};
