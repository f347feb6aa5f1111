/*
 * Table-driven checks of two number helpers: floatText must give the shortest decimal that still
 * identifies the float, and roundHalfEven must send ties to the even integer and saturate at the
 * int64_t limits.
 */
#include "game/results/Format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FloatText, ShowsTheShortestPlainDecimal) {
    // Zero keeps its sign, and 10000000 stays plain while 1e15 changes to an exponent.
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {1500.0f, "1500"},
        {12.5f, "12.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {0.1f, "0.1"},
        {-3.25f, "-3.25"},
        {10000000.0f, "10000000"},
        {123456.7f, "123456.7"},
        {2100.0f, "2100"},
        {1e15f, "1e+15"},
    };
    for (const Case& c : cases) EXPECT_EQ(floatText(c.v), c.text) << c.v;
}

TEST(FloatText, NamesTheValuesThatAreNotNumbers) {
    EXPECT_EQ(floatText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(floatText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(floatText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Ties behave alike on both sides of zero: 62.5 gives 62 and -1.5 gives -2.
    struct Case {
        double v;
        int64_t r;
    } cases[] = {
        {0.5, 0},    {1.5, 2},    {2.5, 2},   {3.5, 4},       {-0.5, 0},  {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {3750.0, 3750}, {62.5, 62}, {0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.v), c.r) << c.v;
}

TEST(RoundHalfEven, ClampsWhatDoesNotFit) {
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(roundHalfEven(-1e300), std::numeric_limits<int64_t>::min());
    // NaN has no nearest integer, and casting it would be undefined behaviour.
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
}
