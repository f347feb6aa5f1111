/*
 * Checks that the driving controls pass layout side, input scheme and steering sensitivity on to a
 * vehicle. A helper builds a vehicle whose six controls hang under a 1280 by 720 panel, and the
 * tests compare their screen positions and which of them are active. One test makes the settings
 * before any vehicle exists, then runs a frame for them to arrive.
 */
#include "game/shell/DrivingControls.hpp"

#include <gtest/gtest.h>

#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"

namespace {

Object* piece(Runtime& rt, const char* name, Object* parent, Vec2 anchor, Vec2 pos) {
    Object* o = rt.createUi(name, parent);
    o->rect.anchor = anchor;
    o->rect.anchoredPosition = pos;
    o->rect.size = {100, 100};
    return o;
}

// Steering pieces are anchored to the left edge and pedals to the right, so x = 640, half the
// panel width, tells the two sides apart.
Vehicle* makeVehicle(Runtime& rt) {
    Object* car = rt.create("Car");
    Object* ui = rt.createUi("controls", car);
    ui->rect.size = {1280, 720};
    ui->rect.anchor = {0, 0};
    ui->rect.pivot = {0, 0};
    auto* v = car->add<Vehicle>();
    v->leftButton = piece(rt, "leftButton", ui, {0, 1}, {100, -110});
    v->rightButton = piece(rt, "rightButton", ui, {0, 1}, {240, -110});
    v->gasButton = piece(rt, "gasButton", ui, {1, 1}, {-100, -120});
    v->brakeButton = piece(rt, "brakeButton", ui, {1, 1}, {-250, -100});
    v->steeringWheel = piece(rt, "steeringWheel", ui, {0, 1}, {170, -140});
    v->joystick = piece(rt, "joystick", ui, {0, 1}, {170, -140});
    return v;
}

TEST(DrivingControls, RightHandLayoutMirrorsTheVehicleControlsAndBack) {
    Runtime rt;
    Vehicle* v = makeVehicle(rt);
    auto* dc = rt.create("MobileButtons")->add<DrivingControls>();
    ScreenRect gasLeft = v->gasButton->screenRect();

    dc->setSide(true);
    ScreenRect gasRight = v->gasButton->screenRect();
    EXPECT_LT(gasRight.x, 640);  // pedals moved to the left half
    EXPECT_GT(gasLeft.x, 640);
    // A plain mirror would put the left button at 1280 - 100 = 1180 and the right one at 1280 -
    // 240 = 1040, reversing them, so their order is checked apart from the side.
    EXPECT_LT(v->leftButton->screenRect().x, v->rightButton->screenRect().x);
    EXPECT_GT(v->leftButton->screenRect().x, 640);  // steering moved right
    dc->setSide(true);                              // a second call does not flip it back
    EXPECT_EQ(v->gasButton->screenRect().x, gasRight.x);

    dc->setSide(false);
    // Compared exactly, because switching back has to restore the first position without drift.
    EXPECT_EQ(v->gasButton->screenRect().x, gasLeft.x);
    EXPECT_LT(v->leftButton->screenRect().x, v->rightButton->screenRect().x);
}

TEST(DrivingControls, SchemeAndSensitivityReachTheVehicleAndAnyLaterOne) {
    Runtime rt;
    auto* dc = rt.create("MobileButtons")->add<DrivingControls>();
    dc->setInputMode(DrivingControls::Joystick);
    dc->setSteeringSensitivity(3.0f);
    dc->setInputMode(7);  // not a scheme: nothing changes
    EXPECT_EQ(dc->inputMode, DrivingControls::Joystick);

    Vehicle* v = makeVehicle(rt);  // created after the settings, as at level start
    // The new vehicle gets the stored settings during this frame; no setter is called after it is
    // created.
    rt.frame(1.0f / 60);
    EXPECT_EQ(v->inputMode, Vehicle::JoystickMode);
    EXPECT_EQ(v->steerSensitivity, 3.0f);
    EXPECT_TRUE(v->joystick->activeSelf());
    EXPECT_FALSE(v->leftButton->activeSelf());
    EXPECT_FALSE(v->steeringWheel->activeSelf());

    // With a vehicle present the change shows at once, with no frame in between.
    dc->setInputMode(DrivingControls::SteeringWheel);
    EXPECT_TRUE(v->steeringWheel->activeSelf());
    EXPECT_FALSE(v->joystick->activeSelf());
}

}  // namespace
