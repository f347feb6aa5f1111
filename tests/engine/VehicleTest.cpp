/*
 * Puts bare cars into a Runtime, works their controls or the keyboard, runs the simulation for
 * some seconds and checks speed, position, heading and lamps. car() builds a vehicle with its
 * engine on, and seconds() advances the whole world, so cars in one test share the same time and
 * start 100 units apart to keep clear of one another. Positive yaw is a turn to the right, toward
 * +x.
 */
#include "engine/Vehicle.hpp"

#include <gtest/gtest.h>

#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

namespace {

struct VehicleTest : ::testing::Test {
    Runtime rt;

    // A bare car: body, collider and controller, no interface.
    Vehicle* car(Vec3 at = {0, 0, 0}, float yaw = 0) {
        // Holds back waking until the function returns, so the vehicle wakes with its body, tuning
        // and collider in place.
        Runtime::BuildScope scope(rt);
        Object* o = rt.create("car");
        o->localPosition = at;
        o->localRotation = Quat::yaw(yaw);
        auto* rb = o->add<Rigidbody>();
        rb->drag = 0.05f;
        auto* v = o->add<Vehicle>();
        VehicleTuning s;  // a 4.2 m car: 90 km/h, 20 km/h reverse, 3.5 m/s², brake 8, lock 35
        rb->mass = s.mass;
        v->applyTuning(s);
        v->engineOn = true;
        o->add<BoxCollider>()->size = {s.width, s.length};
        return v;
    }
    void seconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest frame count; a product such as 11.9999
        // would otherwise lose a frame.
        int n = static_cast<int>(s * 60.0f + 0.5f);
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    static float yawOf(Vehicle* v) { return v->object()->rotation().yawDegrees(); }
};

}  // namespace

TEST_F(VehicleTest, ThrottleAcceleratesToAPlausibleSpeedAndNoFurther) {
    Vehicle* v = car();
    v->controls.gasPressed = true;
    seconds(3);
    // 3.5 m/s² for 3 s is about 38 km/h, less a little rolling resistance.
    EXPECT_GT(v->speedKmh, 30);
    EXPECT_LT(v->speedKmh, 40);
    EXPECT_GT(v->object()->position().z, 10) << "it drives the way it faces";
    EXPECT_NEAR(v->object()->position().x, 0, 0.01);
    seconds(40);
    EXPECT_LE(v->speedKmh, v->maxSpeedKmh + 0.5f);
    EXPECT_GT(v->speedKmh, v->maxSpeedKmh - 12) << "drag and the engine's taper meet below it";
}

TEST_F(VehicleTest, BrakeStopsThenReversesUpToTheReverseLimit) {
    Vehicle* v = car();
    v->controls.gasPressed = true;
    seconds(2.5f);
    v->controls.gasPressed = false;
    v->controls.brakePressed = true;
    // About 24 km/h at 8 m/s²: stopped in well under a second.
    seconds(1.0f);
    EXPECT_LT(std::fabs(v->forwardSpeed()), 0.5f);
    float stoppedAt = v->object()->position().z;
    // The same pedal stays pressed: once the car has stopped, it becomes reverse.
    seconds(6);
    EXPECT_TRUE(v->reversing);
    EXPECT_LT(v->forwardSpeed(), -3.0f);
    EXPECT_LE(v->speedKmh, v->maxReverseKmh + 0.5f);
    EXPECT_LT(v->object()->position().z, stoppedAt - 5);
    // Throttle while rolling back brakes first.
    v->controls.brakePressed = false;
    v->controls.gasPressed = true;
    // From about 20 km/h, 5.6 m/s, braking at 8 m/s² takes about 0.7 s, which leaves about half a
    // second to pull away forward.
    seconds(1.2f);
    EXPECT_GT(v->forwardSpeed(), 0.0f);
}

TEST_F(VehicleTest, BrakeLampsShowBrakingByAnyControlAndNotReversing) {
    Vehicle* v = car();
    Runtime::BuildScope scope(rt);
    v->brakeLights = rt.create("BrakeLights", v->object());
    v->brakeLights->setActive(false);
    v->controls.gasPressed = true;
    seconds(2);
    EXPECT_FALSE(v->brakeLights->activeSelf());
    v->controls.gasPressed = false;
    rt.input.setKey(Key::Down, true);  // the keyboard, not the on-screen pedal
    seconds(0.2f);
    EXPECT_TRUE(v->brakeLights->activeSelf()) << "braking on the keyboard lights them too";
    seconds(4);
    EXPECT_TRUE(v->reversing);
    EXPECT_FALSE(v->brakeLights->activeSelf()) << "reversing is not braking";
    rt.input.setKey(Key::Down, false);
    v->controls.gasPressed = true;
    // Must stay short: 0.1 s at 8 m/s² removes only 0.8 m/s, so the car is still rolling back when
    // the lamps are checked.
    seconds(0.1f);
    EXPECT_TRUE(v->brakeLights->activeSelf()) << "throttle against a rolling-back car brakes it";
}

TEST_F(VehicleTest, HandBrakeStopsAndHoldsTheCar) {
    Vehicle* v = car();
    v->controls.gasPressed = true;
    seconds(2.5f);
    v->controls.handBrake = true;  // the throttle stays pressed
    seconds(1.5f);
    EXPECT_LT(v->speedKmh, 0.5f);
    seconds(1);
    EXPECT_LT(v->speedKmh, 0.5f);
}

TEST_F(VehicleTest, SteeringTurnsTowardTheSidePressed) {
    Vehicle* right = car({0, 0, 0});
    Vehicle* left = car({100, 0, 0});
    for (Vehicle* v : {right, left}) v->controls.gasPressed = true;
    right->controls.rightPressed = true;
    left->controls.leftPressed = true;
    seconds(2);
    EXPECT_GT(yawOf(right), 20);
    EXPECT_LT(yawOf(left), -20);
    EXPECT_GT(right->object()->position().x, 0.5f);
    EXPECT_LT(left->object()->position().x, 100 - 0.5f);
    // The tyres hold: the car moves along its heading, not sideways.
    Vec3 vel = right->body()->velocity();
    Vec3 fwd = right->object()->forward();
    // The dot product is the speed along the heading; divided by the full speed it gives the
    // cosine of the slip angle, and 0.97 means less than about 14 degrees.
    float along = vel.x * fwd.x + vel.z * fwd.z;
    EXPECT_GT(along / vel.length(), 0.97f);
}

TEST_F(VehicleTest, LessLockAtSpeed) {
    Vehicle* v = car();
    v->controls.rightPressed = true;
    v->controls.gasPressed = true;
    // Input builds at 2 units per second or faster, so 0.6 s reaches full input while the car is
    // still slow, about 2 m/s.
    seconds(0.6f);
    float slow = v->steerAngle;
    EXPECT_NEAR(slow, v->steerLock, v->steerLock * 0.15f);
    v->controls.rightPressed = false;
    seconds(20);
    v->controls.rightPressed = true;
    seconds(0.6f);
    EXPECT_LT(v->steerAngle, slow * 0.6f) << "at " << v->speedKmh << " km/h";
}

TEST_F(VehicleTest, SensitivityChangesHowFastInputBecomesSteering) {
    struct Case {
        float sensitivity;
        float steerAfterQuarterSecond;
    };
    // 2 units per second per unit of sensitivity, capped at full lock.
    const Case cases[] = {{1.0f, 0.5f}, {2.0f, 1.0f}, {5.0f, 1.0f}};
    std::vector<Vehicle*> cars;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Vehicle* v = car({i * 100.0f, 0, 0});
        v->setSteerSensitivity(cases[i].sensitivity);
        v->controls.gasPressed = true;
        cars.push_back(v);
    }
    // Straight driving first, then the cars turn right from the same frame, so the 0.25 s is timed
    // alike: 0.25 * 2 gives 0.5 at sensitivity 1, 1.0 at 2, and 2.5 at 5, which the cap cuts to 1.
    seconds(1);
    for (Vehicle* v : cars) v->controls.rightPressed = true;
    seconds(0.25f);
    for (size_t i = 0; i < cars.size(); ++i)
        EXPECT_NEAR(cars[i]->steerInput, cases[i].steerAfterQuarterSecond, 0.05f)
            << "sensitivity " << cases[i].sensitivity;
    seconds(0.5f);
    EXPECT_LT(yawOf(cars[0]), yawOf(cars[2])) << "the sensitive car turned more";

    // The setter clamps to the range 1 to 5 and does not reject, so 0 becomes 1.
    cars[0]->setSteerSensitivity(9);
    EXPECT_EQ(cars[0]->steerSensitivity, 5.0f);
    cars[0]->setSteerSensitivity(0);
    EXPECT_EQ(cars[0]->steerSensitivity, 1.0f);
}

TEST_F(VehicleTest, ControlOffIgnoresEveryInput) {
    Vehicle* v = car();
    v->engineOn = false;
    v->setControlEnabled(false);
    v->controls.gasPressed = true;
    v->controls.rightPressed = true;
    rt.input.setKey(Key::Up, true);
    seconds(2);
    EXPECT_LT(v->speedKmh, 0.01f);
    EXPECT_FALSE(v->engineOn) << "a car out of the player's hands does not start itself";
    EXPECT_EQ(v->steerInput, 0.0f);

    // Taking control away while rolling: the car coasts to a stop, it is not driven.
    v->setControlEnabled(true);
    // Nothing is pressed anew: the throttle input is still held, and with control back it starts
    // the engine and drives the car.
    seconds(2);
    float before = v->speedKmh;
    EXPECT_GT(before, 10);
    v->setControlEnabled(false);
    seconds(1);
    EXPECT_LT(v->speedKmh, before);
}

TEST_F(VehicleTest, EngineOffGivesNoDriveUnlessTheThrottleMayStartIt) {
    Vehicle* manual = car({0, 0, 0});
    Vehicle* autoStart = car({100, 0, 0});
    for (Vehicle* v : {manual, autoStart}) {
        v->engineOn = false;
        v->controls.gasPressed = true;
    }
    manual->autoStartOnThrottle = false;
    seconds(1);
    EXPECT_FALSE(manual->engineOn);
    EXPECT_LT(manual->speedKmh, 0.01f);
    EXPECT_TRUE(autoStart->engineOn);
    EXPECT_GT(autoStart->speedKmh, 5);
    manual->startEngine();
    seconds(1);
    EXPECT_GT(manual->speedKmh, 5);
    // The throttle is still pressed, but without auto start it cannot bring the engine back, so
    // the car slows.
    manual->stopEngine();
    float s = manual->speedKmh;
    seconds(0.5f);
    EXPECT_LT(manual->speedKmh, s);
}

TEST_F(VehicleTest, ReleaseControlsPutsEveryControlAtRest) {
    Vehicle* v = car();
    // Positional: gas, brake, left, right, wheel, joystick, hand brake. Each value differs from
    // its rest value, so a control that releaseControls missed would show.
    v->controls = {true, true, true, true, 0.7f, {0.3f, -0.4f}, true};
    v->releaseControls();
    EXPECT_FALSE(v->controls.gasPressed);
    EXPECT_FALSE(v->controls.brakePressed);
    EXPECT_FALSE(v->controls.leftPressed);
    EXPECT_FALSE(v->controls.rightPressed);
    EXPECT_EQ(v->controls.steeringWheelInput, 0.0f);
    EXPECT_EQ(v->controls.joystickInput, (Vec2{0, 0}));
    EXPECT_FALSE(v->controls.handBrake);
}

TEST_F(VehicleTest, WheelAndJoystickSteerAndDrive) {
    Vehicle* wheel = car({0, 0, 0});
    Vehicle* stick = car({100, 0, 0});
    wheel->controls.gasPressed = true;
    wheel->controls.steeringWheelInput = 0.5f;
    // On the joystick x steers and y is the throttle, so this is full left at full throttle. The
    // wheel's 0.5 becomes the steer input itself, hence the tight tolerance on it below.
    stick->controls.joystickInput = {-1, 1};
    seconds(2);
    EXPECT_GT(wheel->speedKmh, 10);
    EXPECT_NEAR(wheel->steerInput, 0.5f, 1e-4);
    EXPECT_GT(yawOf(wheel), 5);
    EXPECT_GT(stick->speedKmh, 10);
    EXPECT_LT(yawOf(stick), -5);
}

TEST_F(VehicleTest, OnlyTheActiveVehicleHearsTheKeyboard) {
    Vehicle* older = car({0, 0, 0});
    Vehicle* newer = car({100, 0, 0});
    EXPECT_EQ(Vehicle::active(), newer);
    rt.input.setKey(Key::Up, true);
    seconds(1);
    EXPECT_GT(newer->speedKmh, 5);
    EXPECT_LT(older->speedKmh, 0.01f);
    rt.input.setKey(Key::Up, false);

    // Switching off the active car hands the role back to the other one, and lookup by type name
    // follows it.
    newer->object()->setActive(false);
    EXPECT_EQ(Vehicle::active(), older);
    EXPECT_EQ(rt.resolve("Vehicle"), older);
}

TEST_F(VehicleTest, IndicatorStatesAndBlink) {
    Vehicle* v = car();
    EXPECT_EQ(v->indicator, Vehicle::IndicatorOff);
    v->toggleRightIndicator();
    EXPECT_EQ(v->indicator, 1);
    v->toggleLeftIndicator();
    EXPECT_EQ(v->indicator, 2);
    v->toggleLeftIndicator();
    EXPECT_EQ(v->indicator, 0);
    v->toggleHazards();
    EXPECT_EQ(v->indicator, 3);
    int flips = 0;
    bool lamp = v->indicatorLampOn;
    for (int i = 0; i < 120; ++i) {
        rt.frame(1.0f / 60.0f);
        // Adds 1 on each change of lamp state. 120 frames are 2 s, and 2 / 0.4 = 5, so 0.4 s is
        // the time between changes, not a full on and off cycle.
        flips += v->indicatorLampOn != lamp;
        lamp = v->indicatorLampOn;
    }
    EXPECT_EQ(flips, 5) << "a 0.4 s blink over 2 s";
    v->setIndicator(7);
    EXPECT_EQ(v->indicator, 3);
}

TEST_F(VehicleTest, DragFromTheGameStopsTheCar) {
    Vehicle* v = car();
    v->controls.gasPressed = true;
    seconds(3);
    v->controls.gasPressed = false;
    // Written straight to the body, in place of the 0.05 set by car(); the vehicle must not write
    // its own value back over it.
    v->body()->drag = 30;
    seconds(0.5f);
    EXPECT_LT(v->speedKmh, 0.5f);
    // Kinematic with zero velocity: the car stays where the game puts it.
    v->body()->isKinematic = true;
    v->body()->setVelocity({});
    v->controls.gasPressed = true;
    Vec3 at = v->object()->position();
    seconds(1);
    EXPECT_NEAR(Vec3::distance(v->object()->position(), at), 0, 1e-3);
}
