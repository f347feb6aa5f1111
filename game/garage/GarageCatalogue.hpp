#pragma once
// What the garage sells: the vehicles (names, prices and looks from content/vehicles.json) with
// their base stats and upgrade unit prices, and what each upgrade level does to the vehicle in
// play (content/upgrades.json). Read and checked at load; a problem names the file, the entry and
// what is wrong.
#include <array>
#include <string>
#include <vector>

#include "engine/Math.hpp"

// Base stats of one vehicle, fractions of a full bar.
struct CarSpecs {
    float turbo = 0, suspension = 0, brake = 0, engine = 0, nitro = 0;
};

// Upgrade categories in the order of every array and tab of the upgrade screen.
enum UpgradeCategory { Turbo = 0, Suspension = 1, Brake = 2, Engine = 3, Nitro = 4 };
inline constexpr int kUpgradeCategories = 5;
inline constexpr int kMaxUpgradeLevel = 5;

// How the levels feel on the road. Each share is what level 5 adds to the vehicle's own figure;
// levels in between add their part of it in equal steps (level 1 adds nothing).
struct UpgradeEffects {
    float acceleration = 0.15f;  // engine
    float topSpeed = 0.12f;      // turbo
    float braking = 0.15f;       // brake
    float grip = 0.15f;          // suspension
    // The nitro burst: extra share of acceleration and top speed while it burns, how long it burns
    // and how long it takes to fill again at level 1; level 5 lengthens the burn and shortens the
    // wait by nitroLevelFive.
    float nitroBoost = 0.6f;
    float nitroSeconds = 1.5f;
    float nitroRecharge = 8.0f;
    float nitroLevelFive = 0.2f;
};

struct GarageCatalogue {
    std::vector<std::string> names;
    std::vector<int> prices;
    std::vector<Color> colors;
    std::vector<Vec2> sizes;  // width, length in metres
    std::vector<CarSpecs> carSpecs;
    std::vector<std::array<int, kUpgradeCategories>> unitPrices;
    UpgradeEffects effects;
    int count() const { return static_cast<int>(names.size()); }
};

// The figure of an upgrade at a level: 1 at level 1, 1 + share at level 5 (levels outside 1..5
// are held to them).
float upgradeFactor(float levelFiveShare, int level);

// Reads upgrades.json for `vehicleCount` vehicles. `out` is left untouched on failure.
bool parseUpgradesText(const std::string& text, const std::string& path, int vehicleCount,
                       UpgradeEffects& effects, std::vector<CarSpecs>& specs,
                       std::vector<std::array<int, kUpgradeCategories>>& unitPrices,
                       std::string& error);
// Only the road figures, for the vehicle templates.
bool loadUpgradeEffects(const std::string& path, UpgradeEffects& out, std::string& error);
// Both files of contentDir; the lists must all be as long as the vehicle list.
bool loadGarageCatalogue(const std::string& contentDir, GarageCatalogue& out, std::string& error);
// The lists of a catalogue put together by hand must agree in length; prices from 0.
bool checkGarageCatalogue(const GarageCatalogue& c, const std::string& where, std::string& error);
