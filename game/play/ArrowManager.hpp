#pragma once
// The floating guide arrow: an invisible guide point follows the current goal exponentially, and
// the arrow turns, about the vertical only, to look at it.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Object;

class ArrowManager : public Component {
    PL_COMPONENT(ArrowManager)
  public:
    static ArrowManager* instance();

    Object* currentTarget = nullptr;
    Object* waypointArrow = nullptr;  // its own object when not set; first child is what shows
    Object* arrowTarget = nullptr;    // "Arrow Target", created at start
    float arrowTargetSmooth = 2.0f;   // share of the remaining distance closed per second
    // Where the arrow floats: above the player vehicle when the layout gives no other object.
    Object* followObject = nullptr;
    Vec3 followOffset{0, 3.0f, 0};

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void hideArrow();
    void showArrow();
    void setCurrentTarget(Object* target);
};
