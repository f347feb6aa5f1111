#pragma once
// The garage camera's mover: each frame it closes a share of the way to its viewpoint (the share
// grows with smoothTime) and keeps looking at its look-at point. The hanging height sets the zoom.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class GarageCameraLerp : public Component {
    PL_COMPONENT(GarageCameraLerp)
  public:
    Vec3 currentTarget{0, 20, 0};  // where the camera moves to
    Vec3 target{0, 0, 0};          // the point it looks at
    float smoothTime = 0.3f;       // a rate per second: higher is faster
    // Metres of ground seen vertically per metre between the camera and the look-at point.
    float viewPerMetre = 0.9f;

    void SwitchTarget(Vec3 t) { currentTarget = t; }
    void setLookAtTraget(Vec3 t) { target = t; }

    void lateUpdate() override;
    void describe(Describe& d) override;
};
