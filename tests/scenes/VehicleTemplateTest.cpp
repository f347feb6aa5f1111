/*
 * Checks the vehicle templates built from the content folder's vehicle list, from registration to
 * a driven car. The first three tests register the shipped list, instantiate a car by template
 * name and then advance the runtime with frame(), where input, physics and the camera take effect.
 * Input is set before a frame and its result read after it, while calls on the vehicle itself act
 * at once. The last test feeds edited copies of the list and expects a refusal that registers
 * nothing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/Audio.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "engine/Widgets.hpp"
#include "scenes/VehicleTemplates.hpp"
#include "tests/FreshTempDir.hpp"

namespace {
const std::string kContent = std::string(PARKLINE_SOURCE_DIR) + "/content";

// Looks at direct children only and returns the first match, or null if no child has the tag.
Object* childTagged(Object* root, const std::string& tag) {
    for (Object* c : root->children())
        if (c->tag == tag) return c;
    return nullptr;
}
}  // namespace

TEST(VehicleTemplate, ElevenVehiclesWithEverythingTheLevelRunUses) {
    Runtime rt;
    std::string error;
    ASSERT_TRUE(registerVehicleTemplates(rt, kContent, &error)) << error;
    for (int v = 0; v <= 10; ++v) EXPECT_TRUE(rt.hasTemplate("VPC_Cars/Car_" + std::to_string(v)));
    // Together with the loop, this fixes the count at eleven, numbered 0 to 10.
    EXPECT_FALSE(rt.hasTemplate("VPC_Cars/Car_11"));

    Object* car = rt.instantiate("VPC_Cars/Car_3");
    ASSERT_NE(car, nullptr);
    auto* rb = car->get<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->drag, 0.05f);
    auto* v = car->get<Vehicle>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->vehicleIndex, 3);
    // Instantiating is enough to make the vehicle the active one; no frame has run yet.
    EXPECT_EQ(Vehicle::active(), v);
    ASSERT_NE(car->get<Shape>(), nullptr);
    EXPECT_EQ(car->get<Shape>()->order, 3);

    Object* body = childTagged(car, "Car");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->get<BoxCollider>()->isTrigger);
    Object* rear = childTagged(car, "ReverseCollider");
    ASSERT_NE(rear, nullptr);
    EXPECT_LT(rear->localPosition.z, 0) << "at the back";
    Object* sounds = rt.findWithTag("allAudioSource");
    ASSERT_NE(sounds, nullptr);
    // The lookup by tag covers the whole runtime, so the parent check shows that the object found
    // belongs to this car.
    EXPECT_EQ(sounds->parent(), car);
    EXPECT_NE(sounds->get<AudioSource>(), nullptr);
    for (Object* o : {v->gauges, v->controlButtons, v->gasButton, v->brakeButton, v->leftButton,
                      v->rightButton, v->steeringWheel, v->joystick, v->leftIndicatorButton,
                      v->rightIndicatorButton, v->ignitionButton, v->ignitionBackground,
                      v->seatBeltButton, v->seatBeltBackground, v->chaseCamera})
        EXPECT_NE(o, nullptr);
    ASSERT_NE(car->findChild("camLerpPostion"), nullptr);
    EXPECT_EQ(car->findChild("camLerpPostion")->childCount(), 3);

    // After the first physics step the body is in the world and its colliders belong to it.
    rt.frame(Clock::kFixedDelta);
    // Both colliders sit on child objects while the rigidbody is on the car, so the link has to be
    // made up the hierarchy.
    EXPECT_EQ(body->get<BoxCollider>()->attachedRigidbody(), rb);
    EXPECT_EQ(rear->get<BoxCollider>()->attachedRigidbody(), rb);
}

TEST(VehicleTemplate, InterfaceButtonsDriveTheVehicle) {
    Runtime rt;
    ASSERT_TRUE(registerVehicleTemplates(rt, kContent));
    Vehicle* v = rt.instantiate("VPC_Cars/Car_0")->get<Vehicle>();
    rt.frame(1.0f / 60.0f);

    // Input mode 1 shows the wheel instead of the arrow buttons.
    v->setInputMode(Vehicle::SteeringWheel);
    // activeSelf reads the object's own flag, so the result does not depend on whether a parent is
    // hidden.
    EXPECT_FALSE(v->leftButton->activeSelf());
    EXPECT_TRUE(v->steeringWheel->activeSelf());
    v->setInputMode(Vehicle::TouchButtons);

    // Holding the mouse on the accelerator presses it until the mouse comes up.
    ScreenRect gas = v->gasButton->screenRect();
    rt.input.mouse = {gas.x + gas.w / 2, gas.y + gas.h / 2};
    rt.input.mouseDown = true;
    rt.frame(1.0f / 60.0f);
    EXPECT_TRUE(v->controls.gasPressed);
    // The game releases the controls: they stay released while the mouse is still down.
    v->releaseControls();
    // The frame matters: with the mouse still on the button, one that looked only at the current
    // mouse state would press the pedal again here.
    rt.frame(1.0f / 60.0f);
    EXPECT_FALSE(v->controls.gasPressed);
    rt.input.mouseDown = false;
    rt.frame(1.0f / 60.0f);

    // The ignition prompt: hidden, the key does nothing; shown, it starts the engine.
    EXPECT_FALSE(v->engineOn);
    rt.input.setKey(Key::I, true);
    rt.frame(1.0f / 60.0f);
    rt.input.setKey(Key::I, false);
    EXPECT_FALSE(v->engineOn);
    v->ignitionButton->setActive(true);
    rt.input.setKey(Key::I, true);
    rt.frame(1.0f / 60.0f);
    rt.input.setKey(Key::I, false);
    EXPECT_TRUE(v->engineOn);
    EXPECT_EQ(v->ignitionButton->get<Image>()->sprite, v->ignitionOnSprite);

    // Indicator key and button toggle the state the checkpoints read.
    rt.input.setKey(Key::E, true);
    rt.frame(1.0f / 60.0f);
    rt.input.setKey(Key::E, false);
    EXPECT_EQ(v->indicator, Vehicle::IndicatorRight);
    // The button acts within click(), without a frame. The indicator is a single value, so
    // choosing left replaces right.
    v->leftIndicatorButton->get<Button>()->click();
    EXPECT_EQ(v->indicator, Vehicle::IndicatorLeft);

    // Hiding the dashboard and the controls is plain activation.
    v->showDashboard(false);
    v->showControls(false);
    // Takes the parents into account, so it holds whether the widget itself or a panel above it
    // was switched off.
    EXPECT_FALSE(v->gauges->activeInHierarchy());
    EXPECT_FALSE(v->gasButton->activeInHierarchy());
}

TEST(VehicleTemplate, ChaseCameraFollowsAndSwitchesToThirdPerson) {
    Runtime rt;
    ASSERT_TRUE(registerVehicleTemplates(rt, kContent));
    Vehicle* v = rt.instantiate("VPC_Cars/Car_1")->get<Vehicle>();
    VehicleCamera* cam = v->camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(VehicleCamera::active(), cam);
    v->controls.gasPressed = true;
    // 180 frames of 1/60 s are three seconds, time for the camera to take its place before its
    // position is read.
    for (int i = 0; i < 180; ++i) rt.frame(1.0f / 60.0f);
    Vec3 carPos = v->object()->position(), camPos = cam->object()->position();
    EXPECT_LT(camPos.z, carPos.z) << "behind the car";
    EXPECT_GT(camPos.y, carPos.y + 3) << "above it";
    EXPECT_LT(Vec3::distance(camPos, carPos), 20);
    cam->setThirdPerson();
    EXPECT_EQ(cam->cameraMode, VehicleCamera::ThirdPerson);
    cam->object()->setActive(false);
    // Switching the object off must also take its Camera out of use, though nothing disables the
    // component itself.
    EXPECT_FALSE(cam->object()->get<Camera>()->isActiveAndEnabled());
}

TEST(VehicleTemplate, BadVehicleListsAreRefusedWithFileEntryAndReason) {
    const std::string dir = freshTempDir("parkline-vehicles-bad").string();
    ASSERT_FALSE(dir.empty());
    std::string good;
    {
        std::ifstream in(kContent + "/vehicles.json");
        // The shipped list is the base for most cases, so each edited copy has one fault and the
        // message must be about that one.
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        // Only the first occurrence changes. If the list no longer contains the text, the test
        // fails and the copy is returned unedited, because replace() would throw when given npos.
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string expect;  // part of the message
    };
    // An index must equal the entry's place in the list, so the second entry, at place 1, is
    // refused with 4. A misspelt field is refused by name rather than ignored.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"{\"vehicles\": []}", "holds 0 entries"},
        {replaced("\"mass\": 950", "\"mass\": -5"), "vehicles[0] (\"Compact\"): \"mass\" is -5"},
        {replaced("\"mass\": 950, ", ""), "vehicles[0] (\"Compact\"): missing \"mass\""},
        {replaced("\"color\": \"#D83A3A\"", "\"color\": \"red\""), "\"color\" must be"},
        {replaced("\"index\": 1,", "\"index\": 4,"),
         "vehicles[1] (\"Hatchback\"): \"index\" must be 1"},
        {replaced("\"steerLock\": 40,", "\"steerLock\": 40, \"stearLock\": 3,"),
         "unknown field \"stearLock\""},
        {replaced("\"maxReverseKmh\": 20,", "\"maxReverseKmh\": \"fast\","),
         "\"maxReverseKmh\" must be a number"},
    };
    for (const Case& c : cases) {
        {
            // The inner block closes the stream, so the text is on disk before the list is read.
            std::ofstream out(dir + "/vehicles.json");
            out << c.text;
        }
        // A new runtime for each case, so no template can be left over from an earlier one.
        Runtime rt;
        std::string error;
        EXPECT_FALSE(registerVehicleTemplates(rt, dir, &error)) << c.expect;
        EXPECT_NE(error.find(dir + "/vehicles.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        // In the index case the first vehicle is still good, so this shows that a later bad entry
        // keeps the earlier ones from being registered too.
        EXPECT_FALSE(rt.hasTemplate("VPC_Cars/Car_0")) << "nothing registered from a bad list";
    }
    Runtime rt;
    std::string error;
    EXPECT_FALSE(registerVehicleTemplates(rt, dir + "/missing", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}
