// The garage's orbit and the two level props that carry the player's car.
#include <gtest/gtest.h>

#include <string>

#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "game/garage/GarageOrbit.hpp"
#include "game/play/CarLift.hpp"
#include "game/ui/rotate.hpp"
#include "scenes/VehicleTemplates.hpp"

namespace {
const std::string kContent = std::string(PARKLINE_SOURCE_DIR) + "/content";

void run(Runtime& rt, float seconds) {
    // A fraction of a frame is dropped: 3.5 seconds make 210 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) rt.frame(1.0f / 60);
}

// Gives the collider that the tests pass to onTriggerStay by hand, so no car has to be driven onto
// the lift. The car must have a "Body" child, as nothing here checks for one.
BoxCollider& body(Object* car) {
    return *car->findChild("Body")->get<BoxCollider>();
}
}  // namespace

TEST(CarLift, LoweringHoldsTheHandBrakeUntilDownAndActsOnce) {
    Runtime rt;
    ASSERT_TRUE(registerVehicleTemplates(rt, kContent));
    Object* car = rt.instantiate("VPC_Cars/Car_0");
    auto* v = car->get<Vehicle>();
    // Keeps player input out of the controls, so the hand brake readings below reflect the lift
    // and the test.
    v->readPlayerInput = false;
    Object* liftObj = rt.create("carLift");
    liftObj->localPosition = {0, 1.5f, 0};
    auto* box = liftObj->add<BoxCollider>();
    box->isTrigger = true;
    auto* lift = liftObj->add<CarLift>();
    lift->liftUp = false;
    lift->liftDown = true;
    rt.frame(1.0f / 60);

    lift->onTriggerStay(body(car));
    EXPECT_TRUE(lift->isCarParked);
    // The first contact switches the trigger box off.
    EXPECT_FALSE(box->enabled());
    run(rt, 3.5f);
    EXPECT_TRUE(v->controls.handBrake) << "held every step, whatever else lets go of it";
    // Lets go of the brake halfway down, as other code might; the lift has to pull it again within
    // the next few frames.
    v->controls.handBrake = false;
    run(rt, 0.1f);
    EXPECT_TRUE(v->controls.handBrake);
    // About 7.2 seconds have passed since the contact by now, and the lift is down. Only then is
    // the brake released.
    run(rt, 3.6f);
    EXPECT_NEAR(liftObj->localPosition.y, CarLift::kDownHeight, 1e-4f);
    EXPECT_FALSE(lift->holdHandBrake);
    EXPECT_FALSE(v->controls.handBrake);

    // A second visit changes nothing.
    lift->onTriggerStay(body(car));
    // The lift would grab the brake again or move during this second if the repeated contact
    // restarted it.
    run(rt, 1.0f);
    EXPECT_FALSE(v->controls.handBrake);
    EXPECT_NEAR(liftObj->localPosition.y, CarLift::kDownHeight, 1e-4f);
}

TEST(CarLift, ACarGoneBeforeTheLiftArrivesIsLeftAlone) {
    Runtime rt;
    ASSERT_TRUE(registerVehicleTemplates(rt, kContent));
    Object* car = rt.instantiate("VPC_Cars/Car_0");
    Object* liftObj = rt.create("carLift");
    liftObj->add<BoxCollider>()->isTrigger = true;
    auto* lift = liftObj->add<CarLift>();
    rt.frame(1.0f / 60);
    lift->onTriggerStay(body(car));
    // The car is held by drag from the moment of contact, before the lift has moved.
    EXPECT_FLOAT_EQ(car->get<Rigidbody>()->drag, CarLift::kHoldDrag);
    // Destroyed while the lift is still on its way, so whatever the lift does on arrival must cope
    // with a missing car. The lift itself still completes its travel.
    rt.destroy(car);
    run(rt, CarLift::kUpSeconds + 0.5f);  // the arrival finds no car and does nothing
    EXPECT_NEAR(liftObj->localPosition.y, CarLift::kUpHeight, 1e-4f);
}

TEST(GarageOrbit, DragAndStickTurnTheStandAndItSwingsHomeWhenSwitchedOff) {
    Runtime rt;
    Object* stand = rt.create("turntable");
    auto* spin = stand->add<rotate>();
    spin->axis = {0, 12, 0};
    Object* cam = rt.create("garageCam");
    auto* orbit = cam->add<GarageOrbit>();
    orbit->turntable = stand;
    rt.frame(1.0f / 60);
    EXPECT_TRUE(orbit->orbiting);

    // A drag of 100 pixels to the right turns the stand 40 degrees, and stops its drift.
    const float before = stand->localRotation.yawDegrees();
    // The press gets a frame of its own to set the point the drag is measured from. The next frame
    // sees 700 - 600 = 100 pixels, at 0.4 degrees each.
    rt.input.mouse = {600, 400};
    rt.input.mouseDown = true;
    rt.frame(1.0f / 60);
    rt.input.mouse = {700, 400};
    rt.frame(1.0f / 60);
    EXPECT_NEAR(stand->localRotation.yawDegrees() - before, 40.0f, 0.5f);
    EXPECT_FALSE(spin->enabled());
    // Letting go hands the stand back to its own drift.
    rt.input.mouseDown = false;
    rt.frame(1.0f / 60);
    EXPECT_TRUE(spin->enabled());

    // The stick turns it too.
    rt.input.gamepadConnected = true;
    // Full left lowers the yaw, by more than 20 degrees in a quarter of a second, against the
    // drift's positive axis.
    rt.input.gamepadSteer = -1;
    const float y0 = stand->localRotation.yawDegrees();
    run(rt, 0.25f);
    EXPECT_LT(stand->localRotation.yawDegrees(), y0 - 20.0f);
    rt.input.gamepadSteer = 0;

    // The swing home goes on after the component is disabled. The drift stays off too, as it would
    // turn the stand away from yaw 0 again.
    orbit->setEnabled(false);
    EXPECT_FALSE(orbit->orbiting);
    EXPECT_FALSE(spin->enabled());
    run(rt, 1.0f);
    EXPECT_NEAR(stand->localRotation.yawDegrees(), 0.0f, 0.01f);
}
