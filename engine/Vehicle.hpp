#pragma once
// The vehicle physics controller: a top-down car on a Rigidbody that feels right at parking
// speeds, with its on-screen controls, dashboard and chase camera.
//
// Who drives it: the active vehicle (Vehicle::active(), the newest enabled one) reads, every fixed
// step, the sum of three sources:
//   - `controls`, the on-screen control state: the mouse on the on-screen buttons writes it, and so
//     do scripts and the autopilot. The game releases it (`releaseControls`, levelComplete).
//   - the keyboard in Runtime::input (held keys): Up accelerates, Down brakes and then reverses,
//     Left/Right steer, Space is the hand brake. Q / E press the left / right indicator button,
//     I the ignition button, B the seat-belt button (only when those buttons are shown).
//   - the gamepad fields of Runtime::input.
// Nothing drives it while `controlEnabled` is off; nothing pulls it while `engineOn` is off.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/VehicleCamera.hpp"

class Rigidbody;
class AudioSource;
class Camera;

// How one vehicle model drives. The game's vehicle list supplies it per model.
struct VehicleTuning {
    float length = 4.2f;   // metres
    float width = 1.8f;    // metres
    float mass = 1200.0f;  // kilograms
    float maxSpeedKmh = 90.0f;
    float maxReverseKmh = 20.0f;
    float acceleration = 3.5f;  // m/s² at full throttle
    float brake = 8.0f;         // m/s² at full brake
    float steerLock = 35.0f;    // degrees of wheel lock at parking speed
};

// The on-screen control state. Plain data: whoever writes it owns the write.
struct VehicleControls {
    bool gasPressed = false;
    bool brakePressed = false;
    bool leftPressed = false;
    bool rightPressed = false;
    float steeringWheelInput = 0;  // -1 full left .. 1 full right
    Vec2 joystickInput{0, 0};      // x steers (-1..1), y > 0 accelerates, y < 0 brakes/reverses
    bool handBrake = false;
    // Every control back at rest: nothing pressed, wheel and joystick centred.
    void release() { *this = VehicleControls{}; }
};

class Vehicle : public Component {
    PL_COMPONENT(Vehicle)
  public:
    enum Indicator { IndicatorOff = 0, IndicatorRight = 1, IndicatorLeft = 2, IndicatorAll = 3 };
    enum InputMode { TouchButtons = 0, SteeringWheel = 1, JoystickMode = 2 };

    // ---- tuning (applyTuning sets them from the vehicle list)
    int vehicleIndex = 0;
    float length = 4.2f, width = 1.8f;
    float maxSpeedKmh = 90.0f;
    float maxReverseKmh = 20.0f;
    float acceleration = 3.5f;         // m/s²
    float brakeDeceleration = 8.0f;    // m/s²
    float steerLock = 35.0f;           // degrees at standstill; less at speed
    float highSpeedLockFactor = 0.3f;  // share of the lock left at 100 km/h and above
    float lateralGrip = 9.0f;          // m/s² of sideways slide the tyres can cancel
    float handBrakeDeceleration = 9.0f;
    float rollingDeceleration = 0.8f;  // coasting with nothing pressed
    float steerSensitivity = 1.0f;     // 1.0 .. 5.0: how quickly input turns into steering
    int inputMode = TouchButtons;

    // ---- state
    VehicleControls controls;
    bool engineOn = false;
    bool controlEnabled = true;
    bool startEngineOnAwake = false;
    // Pressing the accelerator with the engine off starts it, so no level can strand a player who
    // never saw the ignition prompt.
    bool autoStartOnThrottle = true;
    bool seatBeltOn = false;
    int indicator = IndicatorOff;
    bool indicatorLampOn = false;  // the blink phase
    float steerInput = 0;          // shaped steering -1..1
    float steerAngle = 0;          // wheel angle in degrees (positive right)
    float speedKmh = 0;            // speed along the ground, kept for inspection and scripts
    bool reversing = false;
    bool readPlayerInput = true;  // keyboard, gamepad and mouse, when this is the active vehicle
    // A player on keys or a pad may not want the on-screen controls over the road: H (or the
    // pad's Back) fades them out and in again, and the choice is kept under this preference.
    // Faded, they still take the keys that press them (Q, E, I, B) and the mouse.
    static constexpr const char* kHideControlsPref = "HideDrivingControls";
    bool controlsHidden = false;

    // ---- the driving interface (UI objects) and parts of the car the game shows and hides
    Object* gauges = nullptr;          // dashboard: speed and gear
    Object* controlButtons = nullptr;  // every on-screen driving control below
    Object* gasButton = nullptr;
    Object* brakeButton = nullptr;
    Object* leftButton = nullptr;
    Object* rightButton = nullptr;
    Object* handBrakeButton = nullptr;
    Object* steeringWheel = nullptr;
    Object* joystick = nullptr;
    Object* leftIndicatorButton = nullptr;
    Object* rightIndicatorButton = nullptr;
    Object* ignitionButton = nullptr;
    Object* ignitionBackground = nullptr;
    Object* seatBeltButton = nullptr;
    Object* seatBeltBackground = nullptr;
    Object* speedText = nullptr;  // Text inside the gauges
    Object* gearText = nullptr;
    Object* leftIndicatorLights = nullptr;  // lamps on the car body
    Object* rightIndicatorLights = nullptr;
    Object* brakeLights = nullptr;
    Object* chaseCamera = nullptr;  // the object carrying the VehicleCamera
    AudioSource* engineSound = nullptr;
    // Pictures of the buttons that change with the state.
    std::string ignitionOffSprite = "ignitionOff", ignitionOnSprite = "ignitionOn";
    std::string leftIndicatorOffSprite = "indicatorLeftOff",
                leftIndicatorOnSprite = "indicatorLeftOn";
    std::string rightIndicatorOffSprite = "indicatorRightOff",
                rightIndicatorOnSprite = "indicatorRightOn";
    std::string seatBeltOffSprite = "seatBeltOff", seatBeltOnSprite = "seatBeltOn";

    // ---- reaching it
    static Vehicle* active();
    void showControls();  // applies controlsHidden to the on-screen controls
    Rigidbody* body() const;
    VehicleCamera* camera() const;
    float forwardSpeed() const;  // m/s along the heading, negative when reversing

    // ---- operations
    void applyTuning(const VehicleTuning& tuning);
    void startEngine();
    void stopEngine();
    void setControlEnabled(bool on);
    void releaseControls();
    void setIndicator(int state);
    void toggleLeftIndicator();
    void toggleRightIndicator();
    void toggleHazards();
    void setInputMode(int mode);
    void setSteerSensitivity(float s);
    void fastenSeatBelt();
    void showDashboard(bool on);
    void showControls(bool on);
    void stopDead();  // zero velocity and spin

    void awake() override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    ~Vehicle() override;

  private:
    enum class Grab { None, Gas, Brake, Left, Right, HandBrake, Wheel, Joystick };
    void gatherInput(float& throttle, float& brake, float& steer, bool& handBrake);
    void handlePointer();
    void handleKeys();
    void refreshUi();
    void pressButton(Object* button, void (Vehicle::*fallback)());
    Grab grab_ = Grab::None;
    bool mouseWasDown_ = false;
    float blinkClock_ = 0;
    float yawRate_ = 0;     // degrees per second the tyres ask for
    bool braking_ = false;  // the last step slowed the car with the brake
};
