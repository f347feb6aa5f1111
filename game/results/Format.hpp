#pragma once
// How the game writes numbers on screen. Every screen goes through these two helpers so that a
// balance reads the same on the result screen, in the garage and in the pause menu.
#include <cstdint>
#include <string>

// The float's default decimal text: the shortest digits that read back as the same float, without
// an exponent for everyday magnitudes (1500 -> "1500", 12.5 -> "12.5", 0.1f -> "0.1").
std::string floatText(float value);

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Values
// beyond the 64-bit range are clamped to it; NaN gives 0.
int64_t roundHalfEven(double value);
