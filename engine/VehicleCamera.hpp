#pragma once
// The vehicle's chase camera, a component on its own object under the vehicle.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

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
    // The chase and top views aim ahead of the car in the way it goes, behind it when reversing:
    // the clear part of the screen lies between the level's title and the driving controls, and
    // the spot the player backs into must be in it. Metres along the car's heading.
    float restAim = -3.0f;      // standing: the car a little above the screen's middle
    float aheadPerMps = 0.3f;   // driving forward, per metre a second
    float behindPerMps = 1.2f;  // reversing, per metre a second
    float maxAhead = 3.0f, maxBehind = 8.5f;
    float aimRate = 4.0f;  // metres a second the aim may move, so the view glides
    float aim = -3.0f;     // where it aims now

    // Near the goal the view keeps the goal in the clear part of the screen with the car: it
    // slides toward the goal and, when both would not fit, sees more ground. The level writes
    // the goal every frame (a rectangle on the ground: centre, heading, size across and along).
    bool frameGoal = false;
    Vec3 goalCentre;
    float goalYaw = 0;
    Vec2 goalSize{0, 0};
    // The clear part of the 1280 x 720 reference screen: below the level's title and counters,
    // above and between the driving controls.
    float clearLeft = 300, clearTop = 150, clearRight = 960, clearBottom = 560;
    float frameFrom = 22.0f;  // metres between car and goal where the goal starts to pull the view
    float frameFull = 12.0f;  // and from where it is framed fully
    float maxSeen = 64.0f;    // metres of ground seen at most (the chase view sees 36)
    float seen = 36.0f;       // metres seen now
    // Measured after every placing, through the camera the player looks through.
    bool carInClear = false, goalInClear = false;

    static VehicleCamera* active();
    void setMode(int mode) { cameraMode = mode; }
    void setThirdPerson() { cameraMode = ThirdPerson; }
    void toggleMode() { cameraMode = (cameraMode + 1) % 3; }
    void snap();  // jump to the follow point at once

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void describe(Describe& d) override;

    // Where the view wants to aim for a car going at signed speed (m/s, negative reversing).
    float aimFor(float signedMps) const;

  private:
    struct Sight;  // the car and the goal as this frame's placing and measuring see them
    Sight sight() const;
    void place(float blend, const Sight& s);
    void measure(const Sight& s);
    Camera* cam() const;
};
