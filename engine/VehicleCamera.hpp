#pragma once
// The vehicle's chase camera, a component on its own object under the vehicle.
#include "engine/Component.hpp"

class Camera;

// The chase camera. It sits behind and above the vehicle and follows it; the renderer looks
// through its Camera. Modes: 0 chase (the view turns with the car), 1 third person (closer, lower,
// the parked view), 2 top (straight above, north up).
class VehicleCamera : public Component {
    PL_COMPONENT(VehicleCamera)
  public:
    enum Mode { Chase = 0, ThirdPerson = 1, Top = 2 };
    Object* target = nullptr;
    int cameraMode = Chase;
    float distance = 7.0f;    // metres behind (chase)
    float height = 9.0f;      // metres above (chase)
    float followRate = 6.0f;  // per second, exponential
    // A level box may ask the camera to swing round the car by an angle while the car is inside.
    bool turnRequest = false;
    float turnAngle = 0;  // degrees
    float currentTurn = 0;

    static VehicleCamera* active();
    void setMode(int mode) { cameraMode = mode; }
    void setThirdPerson() { cameraMode = ThirdPerson; }
    void toggleMode() { cameraMode = (cameraMode + 1) % 3; }
    void snap();  // jump to the follow point at once

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void describe(Describe& d) override;

  private:
    void place(float blend);
    Camera* cam() const;
};
