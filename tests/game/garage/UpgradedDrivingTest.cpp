// What the bought upgrade levels do on the road: the spawned vehicle is measured driving, not
// read back from its fields.
#include <gtest/gtest.h>

#include <string>

#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "game/garage/GarageCatalogue.hpp"
#include "game/garage/NitroBoost.hpp"
#include "game/garage/UpgradeRules.hpp"
#include "game/garage/VehicleCatalog.hpp"
#include "scenes/VehicleTemplates.hpp"

namespace {
const std::string kContent = std::string(PARKLINE_SOURCE_DIR) + "/content";
constexpr float kDt = Clock::kFixedDelta;
constexpr float kMsToKmh = 3.6f;

float along(Vec3 v, Vec3 axis) {
    return v.x * axis.x + v.y * axis.y + v.z * axis.z;
}

struct Measured {
    float launch = 0;    // m/s² over the first second from standstill
    float topKmh = 0;    // after a long run at full throttle
    float stopping = 0;  // metres from 60 km/h to standstill at full brake
    float grip = 0;      // m/s² of sideways slide the tyres take out
};

Measured drive(int vehicle, int level) {
    Runtime rt;
    for (int c = 0; c < kUpgradeCategories; ++c)
        UpgradeRules::storeLevel(rt.prefs(), vehicle, c, level);
    std::string error;
    EXPECT_TRUE(registerVehicleTemplates(rt, kContent, &error)) << error;
    Object* car = rt.instantiate("VPC_Cars/Car_" + std::to_string(vehicle));
    auto* v = car->get<Vehicle>();
    v->readPlayerInput = false;
    v->startEngine();
    rt.frame(kDt);
    Measured m;
    v->controls.gasPressed = true;
    for (int i = 0; i < 50; ++i) rt.frame(kDt);
    m.launch = v->forwardSpeed() / 1.0f;
    for (int i = 0; i < 60 * 50; ++i) rt.frame(kDt);
    m.topKmh = v->forwardSpeed() * kMsToKmh;
    // From 60 km/h, so every car is measured from the same speed.
    v->controls.gasPressed = false;
    car->get<Rigidbody>()->setVelocity(car->forward() * (60.0f / kMsToKmh));
    rt.frame(kDt);
    Vec3 from = car->position();
    v->controls.brakePressed = true;
    for (int i = 0; i < 60 * 20 && v->forwardSpeed() > 0.05f; ++i) rt.frame(kDt);
    m.stopping = (car->position() - from).length();
    // A sideways shove at a standstill: how fast the tyres kill the slide.
    v->controls.brakePressed = false;
    car->get<Rigidbody>()->setVelocity(car->right() * 5.0f);
    rt.frame(kDt);
    const float before = along(car->get<Rigidbody>()->velocity(), car->right());
    for (int i = 0; i < 10; ++i) rt.frame(kDt);
    const float after = along(car->get<Rigidbody>()->velocity(), car->right());
    m.grip = (before - after) / (10 * kDt);
    return m;
}
}  // namespace

TEST(UpgradedDriving, LevelFiveMovesEachFigureByTheContentsShareAndNoMore) {
    GarageCatalogue cat;
    std::string error;
    ASSERT_TRUE(loadGarageCatalogue(kContent, cat, error)) << error;
    const UpgradeEffects& fx = cat.effects;
    for (float share : {fx.acceleration, fx.topSpeed, fx.braking, fx.grip, fx.nitroLevelFive})
        EXPECT_LE(share, 0.2f);

    for (int vehicle : {0, 7, 10}) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle));
        const Measured one = drive(vehicle, 1);
        const Measured five = drive(vehicle, 5);
        EXPECT_NEAR(five.launch / one.launch, 1.0f + fx.acceleration, 0.02f);
        EXPECT_NEAR(five.topKmh / one.topKmh, 1.0f + fx.topSpeed, 0.02f);
        // Braking and coasting both slow the car: the stopping distance shrinks a little less
        // than the brake grows.
        EXPECT_LT(five.stopping, one.stopping * 0.93f);
        EXPECT_GT(five.stopping, one.stopping / (1.0f + fx.braking) * 0.98f);
        EXPECT_NEAR(five.grip / one.grip, 1.0f + fx.grip, 0.03f);
    }
    // Level 1 is the car as the vehicle list gives it.
    VehicleCatalog catalog;
    ASSERT_TRUE(loadVehicleCatalog(kContent + "/vehicles.json", &catalog, &error)) << error;
    const VehicleTuning& coupe = catalog.models[3].tuning;
    const Measured base = drive(3, 1);
    // Rolling resistance and air drag hold the car a little under its rated top speed.
    EXPECT_LT(base.topKmh, coupe.maxSpeedKmh);
    EXPECT_GT(base.topKmh, coupe.maxSpeedKmh * 0.85f);
    EXPECT_NEAR(base.launch, coupe.acceleration, coupe.acceleration * 0.05f);
}

TEST(UpgradedDriving, NitroBurnsOnceThenRechargesAndGivesTheFiguresBack) {
    Runtime rt;
    UpgradeRules::storeLevel(rt.prefs(), 0, Nitro, 5);
    std::string error;
    ASSERT_TRUE(registerVehicleTemplates(rt, kContent, &error)) << error;
    Object* car = rt.instantiate("VPC_Cars/Car_0");
    auto* v = car->get<Vehicle>();
    auto* n = car->get<NitroBoost>();
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->nitroButton, nullptr);
    const float accel = v->acceleration, top = v->maxSpeedKmh;
    v->readPlayerInput = false;
    v->startEngine();
    rt.frame(kDt);
    n->fire();
    EXPECT_TRUE(n->burning);
    EXPECT_GT(v->acceleration, accel * 1.3f);
    n->fire();  // a second press mid-burn changes nothing
    EXPECT_FLOAT_EQ(v->acceleration, accel * (1.0f + n->boost));
    for (int i = 0; i < static_cast<int>(n->seconds / kDt) + 5; ++i) rt.frame(kDt);
    EXPECT_FALSE(n->burning);
    EXPECT_FLOAT_EQ(v->acceleration, accel);
    EXPECT_FLOAT_EQ(v->maxSpeedKmh, top);
    n->fire();
    EXPECT_FALSE(n->burning) << "the bottle is empty until it has filled again";
    for (int i = 0; i < static_cast<int>(n->recharge / kDt) + 5; ++i) rt.frame(kDt);
    EXPECT_FLOAT_EQ(n->charge, 1.0f);
    // Taking control away mid-burn puts it out.
    n->fire();
    EXPECT_TRUE(n->burning);
    v->setControlEnabled(false);
    rt.frame(kDt);
    EXPECT_FALSE(n->burning);
    EXPECT_FLOAT_EQ(v->acceleration, accel);
}
