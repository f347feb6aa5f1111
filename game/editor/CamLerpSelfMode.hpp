#pragma once
// The editor's camera rig: flies, every physics step, from the pose it has reached toward the
// viewpoint it was given, by a factor that grows to 1 over time2reach seconds, so the flight
// eases out and sits on the viewpoint from then on. The camera sits in its children; a
// viewpoint's height above the ground is how much of the ground the camera takes in.
#include "engine/Component.hpp"

class Object;

class CamLerpSelfMode : public Component {
    PL_COMPONENT(CamLerpSelfMode)
  public:
    Object* Target = nullptr;
    float t = 0;
    float time2reach = 10.0f;

    static CamLerpSelfMode* instance();
    void awake() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void describe(Describe& d) override;

    void SetTarget(Object* target);
    void HideCamera();
};
