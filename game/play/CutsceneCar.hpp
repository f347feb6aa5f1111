#pragma once
// The demonstration car of a lesson cutscene: it waits with its brake lights on, then drives its
// path; trigger boxes along the path switch its lights and move the cutscene camera.
#include "engine/Component.hpp"

class Object;
class WaypointMover;

class CutsceneCar : public Component {
    PL_COMPONENT(CutsceneCar)
  public:
    static CutsceneCar* instance();
    static constexpr float kBrakesBeforeStart = 1.0f;
    static constexpr float kStartToMove = 0.75f;

    WaypointMover* carSpline = nullptr;
    Object* carBrakesParent = nullptr;
    Object* carLeftIndicatorParent = nullptr;
    Object* carRightIndicatorParent = nullptr;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void rightIndicatorOn();
    void leftIndicatorOn();
    void rightIndicatorOFF();
    void leftIndicatorOFF();
    void brakesOn();
    void brakesOFF();
    void StartMoving();
    void Move();
    void pauseCar();
    void pauseCar(float time);
    void lerpToCar(float time);
    void lerpCamToCar();
    void lerpToCamPoint(float index);
};
