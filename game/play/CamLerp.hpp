#pragma once
// The cutscene camera of a level: flies, on every physics step, toward one point of a camera
// path. Each step starts from where the last one ended and the factor grows, so the approach
// starts slowly and quickens until the camera sits on the point once `t` reaches 1.
//
// It stays still (its object inactive) until a cutscene switches it on with `enableCam`.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Object;

class CamLerp : public Component {
    PL_COMPONENT(CamLerp)
  public:
    static CamLerp* instance();

    Object* parent = nullptr;  // the camera path: its children are the camera points
    int num = 0;               // the point to fly to
    float t = 0;               // 0 .. 1 over time2reach seconds
    float time2reach = 10.0f;
    Object* particles = nullptr;  // celebration of the parked cutscene

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void enableCam();
    void OnNext();
    void OnPrevious();
};

// Interpolation of two positions taken as vectors from the world origin: the direction turns by
// angle, the length changes linearly. t is clamped to 0..1.
Vec3 slerpVector(Vec3 a, Vec3 b, float t);
