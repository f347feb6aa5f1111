#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Math.hpp"

// Yaws come from steering summed over a whole session and from stored values; wrapping must land
// in -180..180 for any of them and never spin on a value too large to step down.
TEST(WrapDeg, BringsAnyYawIntoOneTurn) {
    struct Case {
        float in, out;
    } cases[] = {
        {0, 0},    {180, 180},  {-180, -180}, {190, -170},     {-190, 170},
        {730, 10}, {-730, -10}, {540, 180},   {359.5f, -0.5f}, {3600 + 45, 45},
    };
    for (const auto& c : cases) EXPECT_NEAR(wrapDeg(c.in), c.out, 1e-3f) << c.in;
}

TEST(WrapDeg, HugeAndBrokenValuesReturnAtOnce) {
    for (float big : {1e9f, -1e9f, 3.0e38f}) {
        float w = wrapDeg(big);
        EXPECT_GE(w, -180.f) << big;
        EXPECT_LE(w, 180.f) << big;
    }
    EXPECT_EQ(wrapDeg(std::numeric_limits<float>::infinity()), 0.f);
    EXPECT_EQ(wrapDeg(std::numeric_limits<float>::quiet_NaN()), 0.f);
}
