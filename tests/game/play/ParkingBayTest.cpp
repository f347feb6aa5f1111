// What counts as parked: the whole footprint inside the bay's lines (10 cm of tolerance) and the
// heading along the bay's axis (12 degrees), nose first or, in a reverse bay, tail first.
#include "game/play/ParkingBay.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr Vec2 kCompact{1.7f, 3.7f};
constexpr Vec2 kPickup{1.95f, 5.3f};
constexpr Vec2 kBaySize{3.0f, 5.5f};

// The bay sits askew in the world, so that the cases also cover the turn into its own axes.
const GroundRect kBay{{4.0f, -2.0f}, 30.0f, kBaySize};

// A vehicle placed in the bay's own axes: offset across and along, heading relative to the bay.
GroundRect inBay(Vec2 size, float across, float along, float heading) {
    const float r = kBay.yaw * 3.14159265f / 180.0f;
    return {{kBay.centre.x + across * std::cos(r) + along * std::sin(r),
             kBay.centre.y - across * std::sin(r) + along * std::cos(r)},
            kBay.yaw + heading,
            size};
}

// The across offset that puts the corner that sticks out most `over` metres past the side line.
float cornerOver(Vec2 size, float heading, float over) {
    const float t = heading * 3.14159265f / 180.0f;
    const float reach = size.x * 0.5f * std::cos(t) + size.y * 0.5f * std::sin(t);
    return kBaySize.x * 0.5f + over - reach;
}

struct Case {
    const char* what;
    Vec2 size;
    float across, along, heading;
    bool reverseBay;
    bool parked;
    float fraction;  // below 0: not checked
    float angle;
};
}  // namespace

TEST(ParkingBay, AnExaminerWouldPassOnlyAWholeStraightVehicle) {
    const Case cases[] = {
        {"compact fully in", kCompact, 0, 0, 0, false, true, 1.0f, 0},
        {"pickup fully in", kPickup, 0, 0, 0, false, true, 1.0f, 0},
        {"compact half out", kCompact, 0, 2.75f, 0, false, false, 0.5f, 0},
        {"pickup half out", kPickup, 0, -2.75f, 0, false, false, 0.5f, 0},
        {"compact corner 5 cm over", kCompact, cornerOver(kCompact, 4, 0.05f), 0, 4, false, true,
         -1, 4},
        {"pickup corner 5 cm over", kPickup, cornerOver(kPickup, 4, 0.05f), 0, 4, false, true, -1,
         4},
        {"compact corner 15 cm over", kCompact, cornerOver(kCompact, 4, 0.15f), 0, 4, false, false,
         -1, 4},
        {"pickup corner 15 cm over", kPickup, cornerOver(kPickup, -4, 0.15f), 0, -4, false, false,
         -1, 4},
        {"compact 10 degrees", kCompact, 0, 0, 10, false, true, 1.0f, 10},
        {"pickup 10 degrees", kPickup, 0, 0, -10, false, true, 1.0f, 10},
        {"compact 30 degrees", kCompact, 0, 0, 30, false, false, -1, 30},
        {"pickup 30 degrees", kPickup, 0, 0, 30, false, false, -1, 30},
        // Resting across the bay, its centre beyond the far line.
        {"compact across at 73", kCompact, 0, 2.9f, 73, false, false, -1, 73},
        {"pickup across at 73", kPickup, 0, 2.9f, 73, false, false, -1, 73},
        {"compact reversed in a forward bay", kCompact, 0, 0, 180, false, false, 1.0f, 180},
        {"pickup reversed in a forward bay", kPickup, 0, 0, 180, false, false, 1.0f, 180},
        {"compact nose first in a reverse bay", kCompact, 0, 0, 0, true, false, 1.0f, 180},
        {"pickup nose first in a reverse bay", kPickup, 0, 0, 0, true, false, 1.0f, 180},
        {"compact backed into a reverse bay", kCompact, 0, 0, 180, true, true, 1.0f, 0},
        {"pickup backed into a reverse bay, 8 off", kPickup, 0, 0, 172, true, true, 1.0f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BayRule rule;
        rule.reverse = c.reverseBay;
        BayFit fit = fitInBay(kBay, inBay(c.size, c.across, c.along, c.heading), rule);
        EXPECT_EQ(fit.parked, c.parked);
        if (c.fraction >= 0) {
            EXPECT_NEAR(fit.fractionInside, c.fraction, 1e-3);
        }
        EXPECT_NEAR(fit.angleOffAxis, c.angle, 1e-3);
    }
}

TEST(ParkingBay, TheFractionInsideFallsAsTheVehicleLeavesAndTheRuleComesFromContent) {
    // Driving out along the axis: the share inside falls steadily to nothing.
    float last = 2;
    for (float along = 0; along <= 6.0f; along += 0.5f) {
        float f = fitInBay(kBay, inBay(kPickup, 0, along, 0), {}).fractionInside;
        EXPECT_LE(f, last);
        last = f;
    }
    EXPECT_EQ(last, 0.0f);

    // A stricter bay: no tolerance, 5 degrees.
    BayRule strict{0.0f, 5.0f, false};
    EXPECT_FALSE(
        fitInBay(kBay, inBay(kCompact, cornerOver(kCompact, 2, 0.05f), 0, 2), strict).parked);
    EXPECT_FALSE(fitInBay(kBay, inBay(kCompact, 0, 0, 8), strict).parked);
    EXPECT_TRUE(fitInBay(kBay, inBay(kCompact, 0, 0, 4), strict).parked);
    // The bus is longer than the bay: never in, however it stands.
    EXPECT_FALSE(fitInBay(kBay, inBay({2.5f, 10.5f}, 0, 0, 0), {}).parked);
}
