/*
 * Simulates a drivable car together with its on-screen controls. In update, the active vehicle
 * turns keys and pointer drags into button actions and the controls struct, then lamps, texts and
 * engine sound are refreshed. In fixedUpdate, gatherInput merges that struct with keyboard and
 * gamepad into pedals and steering, and the body's velocity is split into forward and sideways
 * parts, changed and written back with a yaw rate. Enabled vehicles share one file-wide list whose
 * last entry is the active one. The flags for reversing and braking are set by the physics step
 * and shown by the UI refresh.
 */
#include "engine/Vehicle.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio.hpp"
#include "engine/Describe.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kMsToKmh = 3.6f;
// Steering input travels this far per second for each unit of sensitivity: at 1.0 a held button
// reaches full lock in half a second, at 5.0 in a tenth.
constexpr float kSteerRatePerSensitivity = 2.0f;
// How fast the tyres may change the turning rate (degrees per second, per second). High enough to
// feel direct, low enough that a knock from a wall is not undone in one step.
constexpr float kYawResponse = 720.0f;
// Below this forward speed (m/s) the pedals change meaning: brake becomes reverse, throttle while
// rolling back is a brake.
constexpr float kStandstill = 0.3f;
// Seconds per lamp state, so a full on and off cycle takes 0.8 s.
constexpr float kBlinkPeriod = 0.4f;

// The vehicles that are enabled, oldest first: the last one is the active vehicle.
std::vector<Vehicle*> g_enabled;

float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Heading on the ground plane. A vector with almost no horizontal part gives +z, which avoids a
// division by zero and keeps the result at unit length.
Vec3 flatUnit(Vec3 v) {
    v.y = 0;
    float l = v.length();
    return l > 1e-6f ? v * (1.0f / l) : Vec3{0, 0, 1};
}

// Scripts and bindings that name "Vehicle" reach the active one.
void publishActive(Vehicle* leaving) {
    Runtime* r = Runtime::current();
    if (!r) return;
    // The caller must already have taken the leaving vehicle out of g_enabled, or the next line
    // could publish it again. Clearing comes first so that the name is not left on it when no
    // other vehicle is enabled.
    if (leaving) r->clearStaticInstance(Vehicle::kTypeName, leaving);
    if (!g_enabled.empty()) r->setStaticInstance(Vehicle::kTypeName, g_enabled.back());
}

// A missing object or Image is ignored, so a vehicle works without any of its optional buttons.
void setSprite(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* im = o->get<Image>()) im->sprite = sprite;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Vehicle

Vehicle* Vehicle::active() {
    return g_enabled.empty() ? nullptr : g_enabled.back();
}

Rigidbody* Vehicle::body() const {
    return object() ? object()->get<Rigidbody>() : nullptr;
}

VehicleCamera* Vehicle::camera() const {
    return chaseCamera ? chaseCamera->get<VehicleCamera>() : nullptr;
}

// Signed speed in m/s along the flattened heading: negative while rolling back, 0 without a body.
float Vehicle::forwardSpeed() const {
    Rigidbody* rb = body();
    if (!rb) return 0;
    return dot(rb->velocity(), flatUnit(object()->forward()));
}

void Vehicle::applyTuning(const VehicleTuning& s) {
    length = s.length;
    width = s.width;
    maxSpeedKmh = s.maxSpeedKmh;
    maxReverseKmh = s.maxReverseKmh;
    acceleration = s.acceleration;
    brakeDeceleration = s.brake;
    steerLock = s.steerLock;
    if (auto* rb = body()) rb->mass = s.mass;
}

void Vehicle::startEngine() {
    if (engineOn) return;
    engineOn = true;
    setSprite(ignitionButton, ignitionOnSprite);
}

// Leaves the speed alone: fixedUpdate stops adding drive, and the car coasts down or can still be
// braked. With autoStartOnThrottle the next throttle input starts the engine again.
void Vehicle::stopEngine() {
    engineOn = false;
    setSprite(ignitionButton, ignitionOffSprite);
}

// Does not clear the controls struct; gatherInput zeroes its results while this is off. A pedal
// still held when control returns therefore acts again, unless releaseControls was called.
void Vehicle::setControlEnabled(bool on) {
    controlEnabled = on;
}

void Vehicle::releaseControls() {
    controls.release();
    grab_ = Grab::None;  // a drag in progress does not press again until the next press
}

// The lamp lights at once and the clock restarts, so the first flash lasts its full period
// whatever the previous state was.
void Vehicle::setIndicator(int state) {
    indicator = std::clamp(state, 0, 3);
    indicatorLampOn = indicator != IndicatorOff;
    blinkClock_ = 0;
}

// Pressing a side while the hazards are on switches to that side alone; a second press turns it
// off. The right toggle works the same way.
void Vehicle::toggleLeftIndicator() {
    setIndicator(indicator == IndicatorLeft ? IndicatorOff : IndicatorLeft);
}
void Vehicle::toggleRightIndicator() {
    setIndicator(indicator == IndicatorRight ? IndicatorOff : IndicatorRight);
}
void Vehicle::toggleHazards() {
    setIndicator(indicator == IndicatorAll ? IndicatorOff : IndicatorAll);
}

// Out-of-range modes go to the nearest valid one, so 7 becomes 2. Only the control objects of the
// chosen mode stay active, and unset ones are skipped.
void Vehicle::setInputMode(int mode) {
    inputMode = std::clamp(mode, 0, 2);
    if (leftButton) leftButton->setActive(inputMode == TouchButtons);
    if (rightButton) rightButton->setActive(inputMode == TouchButtons);
    if (steeringWheel) steeringWheel->setActive(inputMode == SteeringWheel);
    if (joystick) joystick->setActive(inputMode == JoystickMode);
}

void Vehicle::setSteerSensitivity(float s) {
    // NaN compares false against both limits and would pass through the clamp into the steering
    // rate.
    if (!std::isfinite(s)) return;
    steerSensitivity = std::clamp(s, 1.0f, 5.0f);
}

void Vehicle::fastenSeatBelt() {
    seatBeltOn = true;
    setSprite(seatBeltButton, seatBeltOnSprite);
}

void Vehicle::showDashboard(bool on) {
    if (gauges) gauges->setActive(on);
}

void Vehicle::showControls(bool on) {
    if (controlButtons) controlButtons->setActive(on);
}

void Vehicle::stopDead() {
    if (auto* rb = body()) rb->stop();
    yawRate_ = 0;
}

void Vehicle::awake() {
    // Sets the flag directly, because the ignition sprite is written below for either state.
    if (startEngineOnAwake) engineOn = true;
    // The player's choice is kept in the preferences by the H key; a stored 1 means hidden.
    controlsHidden = rt().prefs().getInt(kHideControlsPref) == 1;
    showControls();
    setSprite(ignitionButton, engineOn ? ignitionOnSprite : ignitionOffSprite);
}

void Vehicle::onEnable() {
    // Removing before adding keeps the vehicle in the list once and moves it to the end, which
    // makes the most recently enabled vehicle the active one.
    g_enabled.erase(std::remove(g_enabled.begin(), g_enabled.end(), this), g_enabled.end());
    g_enabled.push_back(this);
    publishActive(nullptr);
}

void Vehicle::start() {
    // Runs the configured mode through the setter so that the visible control objects match it
    // from the start.
    setInputMode(inputMode);
}

void Vehicle::onDisable() {
    g_enabled.erase(std::remove(g_enabled.begin(), g_enabled.end(), this), g_enabled.end());
    publishActive(this);
    // Without this a pedal held at the moment of disabling would still count as pressed after the
    // next enable.
    releaseControls();
}

void Vehicle::onDestroy() {
    g_enabled.erase(std::remove(g_enabled.begin(), g_enabled.end(), this), g_enabled.end());
    publishActive(this);
}

Vehicle::~Vehicle() {
    // Last guard for a vehicle deleted without onDisable or onDestroy: a pointer left in the list
    // would dangle and be returned by active.
    g_enabled.erase(std::remove(g_enabled.begin(), g_enabled.end(), this), g_enabled.end());
}

// Merges the input sources into pedals of 0..1 and steering of -1..1. The controls struct counts
// for any vehicle, so scripts can drive one; keyboard and gamepad count only for the active
// vehicle that reads player input. Steering sources add up, so left and right together cancel,
// while for the pedals the strongest source wins.
void Vehicle::gatherInput(float& throttle, float& brake, float& steer, bool& handBrake) {
    throttle = controls.gasPressed ? 1.0f : 0.0f;
    brake = controls.brakePressed ? 1.0f : 0.0f;
    steer = (controls.rightPressed ? 1.0f : 0.0f) - (controls.leftPressed ? 1.0f : 0.0f) +
            controls.steeringWheelInput + controls.joystickInput.x;
    // The joystick's y serves both pedals: -0.6 leaves the throttle at its old value and asks for
    // 0.6 brake.
    throttle = std::max(throttle, controls.joystickInput.y);
    brake = std::max(brake, -controls.joystickInput.y);
    handBrake = controls.handBrake;
    if (readPlayerInput && active() == this) {
        const Input& in = rt().input;
        if (in.isHeld(Key::Up)) throttle = 1;
        if (in.isHeld(Key::Down)) brake = 1;
        if (in.isHeld(Key::Right)) steer += 1;
        if (in.isHeld(Key::Left)) steer -= 1;
        if (in.isHeld(Key::Space)) handBrake = true;
        if (in.gamepadConnected) {
            throttle = std::max(throttle, in.gamepadThrottle);
            brake = std::max(brake, in.gamepadBrake);
            steer += in.gamepadSteer;
            handBrake = handBrake || in.gamepadHandBrake;
        }
    }
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    brake = std::clamp(brake, 0.0f, 1.0f);
    steer = std::clamp(steer, -1.0f, 1.0f);
    // Comes last so that it overrides every source above.
    if (!controlEnabled) {
        throttle = brake = steer = 0;
        handBrake = false;
    }
}

// One physics step. The order matters: the engine may start before the drive is worked out, so the
// throttle already pulls in the same step, and the new forward speed must be known before the yaw
// rate is derived from it.
void Vehicle::fixedUpdate() {
    Rigidbody* rb = body();
    if (!rb) return;
    const float dt = Clock::kFixedDelta;
    float throttle, brake, steerTarget;
    bool handBrake;
    gatherInput(throttle, brake, steerTarget, handBrake);
    if (throttle > 0 && !engineOn && autoStartOnThrottle) startEngine();

    // Turns on and off presses into a gradual wheel movement; letting go returns the wheel to the
    // centre at the same rate.
    steerInput =
        moveTowards(steerInput, steerTarget, kSteerRatePerSensitivity * steerSensitivity * dt);

    Vec3 v = rb->velocity();
    speedKmh = v.length() * kMsToKmh;
    if (rb->isKinematic) {
        // Carried by a tween or a platform: the tyres have no say.
        reversing = false;
        braking_ = false;
        return;
    }
    Vec3 fwd = flatUnit(object()->forward());
    // The heading turned a quarter to the right: (0, 0, 1) gives (1, 0, 0).
    Vec3 right{fwd.z, 0, -fwd.x};
    float vf = dot(v, fwd);
    float vr = dot(v, right);

    // Full lock at standstill, shrinking to highSpeedLockFactor at 100 km/h and staying there.
    // With a factor of 0.5, 50 km/h leaves 0.75 of the lock.
    float lockShare = lerpf(1.0f, highSpeedLockFactor, clamp01(std::fabs(vf) * kMsToKmh / 100.0f));
    steerAngle = steerInput * steerLock * lockShare;

    // Pedals: drive pushes along the heading, resist pulls the speed toward zero and never past it.
    const float maxFwd = maxSpeedKmh / kMsToKmh, maxRev = maxReverseKmh / kMsToKmh;
    float drive = 0, resist = 0;
    reversing = false;
    // The hand brake overrides both pedals, so no drive is added while it is on.
    if (handBrake) {
        resist += handBrakeDeceleration;
    } else {
        if (throttle > 0) {
            if (vf < -kStandstill)
                resist += brakeDeceleration * throttle;
            else if (engineOn && vf < maxFwd)
                drive +=
                    acceleration * throttle * (1.0f - std::pow(std::max(vf, 0.0f) / maxFwd, 4.0f));
        }
        if (brake > 0) {
            if (vf > kStandstill) {
                resist += brakeDeceleration * brake;
            } else if (throttle == 0 && engineOn && vf > -maxRev) {
                // Reverse has 0.8 of the forward acceleration and fades with the square of the
                // speed share: at half the reverse limit 0.8 * 0.75 = 0.6 of it remains.
                float share = std::max(-vf, 0.0f) / maxRev;
                drive -= 0.8f * acceleration * brake * (1.0f - share * share);
                reversing = true;
            }
        }
    }
    // The brake lamps show the pedal that slows the car, whichever control pressed it.
    braking_ = (brake > 0 && vf > kStandstill) || (throttle > 0 && vf < -kStandstill);
    // Rolling resistance is left out while the engine pulls, so it does not eat into the tuned
    // acceleration. Above the speed limit drive is 0, and this brings the car back down to it.
    if (drive == 0) resist += rollingDeceleration;
    // Rolling back counts as reversing even with no pedal pressed.
    if (vf < -kStandstill) reversing = true;
    float vfNew = moveTowards(vf + drive * dt, 0.0f, resist * dt);

    // Tyres: cancel the sideways slide up to their grip; the hand brake lets the tail go.
    float grip = lateralGrip * (handBrake ? 0.35f : 1.0f);
    float vrNew = moveTowards(vr, 0.0f, grip * dt);
    // Both axes lie flat, so any vertical speed the body had is dropped here.
    rb->setVelocity(fwd * vfNew + right * vrNew);

    // A car turns about its rear axle: the yaw rate follows speed and wheel angle.
    float wheelBase = std::max(1.0f, length * 0.6f);
    // Speed over wheel base times the tangent of the wheel angle gives radians per second, then
    // degrees. At 10 m/s, length 5 (base 3) and 10 degrees of wheel this is about 34 degrees per
    // second. A standing car does not turn, and reversing flips the sign.
    float wantYaw = vfNew / wheelBase * std::tan(steerAngle * kDegToRad) / kDegToRad;
    // Starts from the body's present rate, not the last one stored, so a spin from a collision is
    // taken into account and then worked off: 90 degrees per second takes 0.125 s.
    yawRate_ = moveTowards(rb->angularVelocity(), wantYaw, kYawResponse * dt);
    rb->setAngularVelocity(yawRate_);
}

// Sends a key through the on-screen button, so the key does what a click does. The fallback runs
// only when no button is assigned; an assigned object without a Button does nothing.
void Vehicle::pressButton(Object* button, void (Vehicle::*fallback)()) {
    if (!button) {
        (this->*fallback)();
        return;
    }
    if (auto* b = button->get<Button>()) b->click();  // only when shown and pressable
}

void Vehicle::handleKeys() {
    const Input& in = rt().input;
    if (in.wasPressed(Key::Q)) pressButton(leftIndicatorButton, &Vehicle::toggleLeftIndicator);
    if (in.wasPressed(Key::E)) pressButton(rightIndicatorButton, &Vehicle::toggleRightIndicator);
    if (in.wasPressed(Key::I)) pressButton(ignitionButton, &Vehicle::startEngine);
    if (in.wasPressed(Key::B)) pressButton(seatBeltButton, &Vehicle::fastenSeatBelt);
    if (in.wasPressed(Key::H)) {
        controlsHidden = !controlsHidden;
        rt().prefs().setInt(kHideControlsPref, controlsHidden ? 1 : 0);
        showControls();
    }
}

void Vehicle::showControls() {
    if (!controlButtons) return;
    auto* group = controlButtons->get<CanvasGroup>();
    // The group is created only once hiding is first needed. Hiding works through alpha, which
    // keeps it apart from showControls(bool), which switches the object's active state.
    if (!group && !controlsHidden) return;
    if (!group) group = controlButtons->add<CanvasGroup>();
    group->alpha = controlsHidden ? 0.0f : 1.0f;
}

// Tracks one grab from press to release. The press decides which control is held, and that control
// stays held when the pointer slides off it.
void Vehicle::handlePointer() {
    const Input& in = rt().input;
    bool down = in.mouseDown;
    // Only the moment of pressing picks a control, so dragging onto a pedal with the button
    // already down does not press it.
    if (down && !mouseWasDown_) {
        grab_ = Grab::None;
        Button* b = hitTestButton(rt(), in.mouse.x, in.mouse.y);
        Object* hit = b ? b->object() : nullptr;
        // Testing hit first matters because control fields may be unset: a press on empty space
        // would otherwise equal a null gasButton.
        if (hit && hit == gasButton)
            grab_ = Grab::Gas;
        else if (hit && hit == brakeButton)
            grab_ = Grab::Brake;
        else if (hit && hit == leftButton)
            grab_ = Grab::Left;
        else if (hit && hit == rightButton)
            grab_ = Grab::Right;
        else if (hit && hit == handBrakeButton)
            grab_ = Grab::HandBrake;
        else if (hit && hit == steeringWheel)
            grab_ = Grab::Wheel;
        else if (hit && hit == joystick)
            grab_ = Grab::Joystick;
        switch (grab_) {
            case Grab::Gas:
                controls.gasPressed = true;
                break;
            case Grab::Brake:
                controls.brakePressed = true;
                break;
            case Grab::Left:
                controls.leftPressed = true;
                break;
            case Grab::Right:
                controls.rightPressed = true;
                break;
            case Grab::HandBrake:
                controls.handBrake = true;
                break;
            default:
                break;
        }
    }
    // Runs in the frame of the press too, so wheel and joystick react to the first touch without
    // waiting for a drag.
    if (down && (grab_ == Grab::Wheel || grab_ == Grab::Joystick)) {
        Object* o = grab_ == Grab::Wheel ? steeringWheel : joystick;
        ScreenRect r = o->screenRect();
        float half = std::max(1.0f, r.w * 0.5f);
        // Offset from the centre in half widths: 50 pixels to the right on a control 200 wide
        // gives 0.5.
        float x = std::clamp((in.mouse.x - (r.x + r.w * 0.5f)) / half, -1.0f, 1.0f);
        // Negated because screen y grows downward while a joystick pushed up must read positive,
        // as throttle.
        float y = std::clamp(-(in.mouse.y - (r.y + r.h * 0.5f)) / std::max(1.0f, r.h * 0.5f), -1.0f,
                             1.0f);
        if (grab_ == Grab::Wheel) {
            controls.steeringWheelInput = x;
            // The picture turns up to 120 degrees each way; an input of 0.5 shows as -60 about z.
            o->localRotation = Quat::euler(0, 0, -x * 120.0f);
        } else {
            controls.joystickInput = {x, y};
        }
    }
    // Undoes only what this grab pressed, so flags set by other callers stay as they are. After
    // releaseControls the grab is None and nothing is undone.
    if (!down && mouseWasDown_) {
        switch (grab_) {
            case Grab::Gas:
                controls.gasPressed = false;
                break;
            case Grab::Brake:
                controls.brakePressed = false;
                break;
            case Grab::Left:
                controls.leftPressed = false;
                break;
            case Grab::Right:
                controls.rightPressed = false;
                break;
            case Grab::HandBrake:
                controls.handBrake = false;
                break;
            case Grab::Wheel:
                controls.steeringWheelInput = 0;
                steeringWheel->localRotation = Quat::identity();
                break;
            case Grab::Joystick:
                controls.joystickInput = {0, 0};
                break;
            case Grab::None:
                break;
        }
        grab_ = Grab::None;
    }
    mouseWasDown_ = down;
}

void Vehicle::refreshUi() {
    // Real time, so the indicators keep blinking while the game's time is slowed or stopped.
    float dt = rt().clock.unscaledDeltaTime;
    if (indicator != IndicatorOff) {
        blinkClock_ += dt;
        if (blinkClock_ >= kBlinkPeriod) {
            // Subtracting keeps the remainder, 0.41 leaving 0.01, so the rhythm does not drift
            // with the frame rate.
            blinkClock_ -= kBlinkPeriod;
            indicatorLampOn = !indicatorLampOn;
        }
    } else {
        indicatorLampOn = false;
    }
    bool left = indicator == IndicatorLeft || indicator == IndicatorAll;
    bool right = indicator == IndicatorRight || indicator == IndicatorAll;
    setSprite(leftIndicatorButton,
              left && indicatorLampOn ? leftIndicatorOnSprite : leftIndicatorOffSprite);
    setSprite(rightIndicatorButton,
              right && indicatorLampOn ? rightIndicatorOnSprite : rightIndicatorOffSprite);
    if (leftIndicatorLights) leftIndicatorLights->setActive(left && indicatorLampOn);
    if (rightIndicatorLights) rightIndicatorLights->setActive(right && indicatorLampOn);
    if (brakeLights) brakeLights->setActive(braking_);

    // Adding 0.5 rounds to the nearest whole number: 49.6 shows as 50. Hidden texts are not
    // rewritten.
    if (speedText && speedText->activeInHierarchy())
        if (auto* t = speedText->get<Text>())
            t->text = std::to_string(static_cast<int>(speedKmh + 0.5f));
    if (gearText && gearText->activeInHierarchy())
        if (auto* t = gearText->get<Text>()) t->text = !engineOn ? "P" : reversing ? "R" : "D";

    if (engineSound) {
        if (engineOn && engineSound->isActiveAndEnabled()) {
            // Pitch runs from 0.8 at rest to 2.0 at top speed, 1.4 at half; the inner bound avoids
            // dividing by a zero limit.
            engineSound->pitch =
                0.8f + 1.2f * std::min(1.0f, speedKmh / std::max(1.0f, maxSpeedKmh));
            if (!engineSound->isPlaying()) engineSound->play();
        } else if (!engineOn && engineSound->isPlaying()) {
            engineSound->stop();
        }
    }
}

void Vehicle::update() {
    // The physics step stores the speed it found before changing it; reading the body again shows
    // the result.
    if (Rigidbody* rb = body()) speedKmh = rb->velocity().length() * kMsToKmh;
    // Input comes before refreshUi, so a press shows in the same frame.
    if (readPlayerInput && active() == this) {
        handleKeys();
        handlePointer();
    }
    refreshUi();
}

void Vehicle::describe(Describe& d) {
    d.field("vehicleIndex", vehicleIndex);
    d.field("speedKmh", speedKmh);
    d.field("controlsHidden", controlsHidden);
    d.field("engineOn", engineOn);
    d.field("controlEnabled", controlEnabled);
    d.field("indicator", indicator);
    d.field("inputMode", inputMode);
    d.field("steerSensitivity", steerSensitivity);
    d.field("seatBeltOn", seatBeltOn);
    d.field("reversing", reversing);
    d.field("steerInput", steerInput);
    d.field("steerAngle", steerAngle);
    d.field("gasPressed", controls.gasPressed);
    d.field("brakePressed", controls.brakePressed);
    d.field("leftPressed", controls.leftPressed);
    d.field("rightPressed", controls.rightPressed);
    d.field("steeringWheelInput", controls.steeringWheelInput);
    d.field("joystickX", controls.joystickInput.x);
    d.field("joystickY", controls.joystickInput.y);
    d.field("handBrake", controls.handBrake);
    d.field("autoStartOnThrottle", autoStartOnThrottle);
    d.field("maxSpeedKmh", maxSpeedKmh);
    d.field("maxReverseKmh", maxReverseKmh);
    d.field("acceleration", acceleration);
    d.field("brakeDeceleration", brakeDeceleration);
    d.field("steerLock", steerLock);
    d.field("lateralGrip", lateralGrip);
    d.field("gauges", gauges);
    d.field("controlButtons", controlButtons);
    d.field("gasButton", gasButton);
    d.field("brakeButton", brakeButton);
    d.field("leftButton", leftButton);
    d.field("rightButton", rightButton);
    d.field("handBrakeButton", handBrakeButton);
    d.field("steeringWheel", steeringWheel);
    d.field("joystick", joystick);
    d.field("leftIndicatorButton", leftIndicatorButton);
    d.field("rightIndicatorButton", rightIndicatorButton);
    d.field("ignitionButton", ignitionButton);
    d.field("ignitionBackground", ignitionBackground);
    d.field("seatBeltButton", seatBeltButton);
    d.field("seatBeltBackground", seatBeltBackground);
    d.field("chaseCamera", chaseCamera);
    d.op("startEngine", [this] { startEngine(); });
    d.op("stopEngine", [this] { stopEngine(); });
    // Integer arguments stand for switches here: any non-zero value means on. The operations call
    // the same methods as the game, so their clamps and sprite changes apply as well.
    d.opInt("setControlEnabled", [this](int on) { setControlEnabled(on != 0); });
    d.op("releaseControls", [this] { releaseControls(); });
    d.opInt("setIndicator", [this](int s) { setIndicator(s); });
    d.op("toggleLeftIndicator", [this] { toggleLeftIndicator(); });
    d.op("toggleRightIndicator", [this] { toggleRightIndicator(); });
    d.op("toggleHazards", [this] { toggleHazards(); });
    d.opInt("setInputMode", [this](int m) { setInputMode(m); });
    d.opFloat("setSteerSensitivity", [this](float s) { setSteerSensitivity(s); });
    d.op("fastenSeatBelt", [this] { fastenSeatBelt(); });
    d.opInt("showDashboard", [this](int on) { showDashboard(on != 0); });
    d.opInt("showControls", [this](int on) { showControls(on != 0); });
    d.op("stopDead", [this] { stopDead(); });
}
