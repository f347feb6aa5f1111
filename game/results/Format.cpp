#include "game/results/Format.hpp"

#include <charconv>
#include <cmath>
#include <limits>

std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    // Fixed notation up to 1e15, as balances and prices are shown; beyond that the exponent form
    // keeps the text short instead of printing dozens of digits.
    const auto fmt =
        std::fabs(value) < 1e15f ? std::chars_format::fixed : std::chars_format::general;
    auto res = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return std::string(buf, res.ptr);
}

int64_t roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kTwo63 = 9223372036854775808.0;
    if (value >= kTwo63) return std::numeric_limits<int64_t>::max();
    if (value < -kTwo63) return std::numeric_limits<int64_t>::min();
    double lower = std::floor(value);
    double diff = value - lower;
    if (diff > 0.5) return static_cast<int64_t>(lower) + 1;
    if (diff < 0.5) return static_cast<int64_t>(lower);
    auto l = static_cast<int64_t>(lower);
    return (l % 2 == 0) ? l : l + 1;
}
