#pragma once
// The counting rules of upgrades, in one place for the upgrade screen, the stat bars and the
// get-this-car dialogue.
#include <string>

#include "game/garage/GarageCatalogue.hpp"

class Prefs;

namespace UpgradeRules {

// The level key suffix of a category ("CurrentTurboLevel").
const char* levelSuffix(int category);
// The title the upgrade screen shows ("TURBO" ... "NOS").
const char* title(int category);
// Stored level of vehicle `id` in a category (0 before seeding).
int storedLevel(Prefs& p, int id, int category);
void storeLevel(Prefs& p, int id, int category, int level);
// Price of the step after `level`: unit price × (level + 1).
int nextPrice(int unitPrice, int level);
// "level/5".
std::string ratioText(int level);
// An integer with thousands separators (12500 -> "12,500").
std::string groupedThousands(long long value);
// Writes level 1 of every category for vehicles 0..count-1 once per installation.
void seedLevels(Prefs& p, int count);

// Target fills of the four stat bars of vehicle `id`. Three bars add the base value of another
// field than their own, as the bars have always been shown.
struct Bars {
    float turbo = 0, brake = 0, engine = 0, suspension = 0;
};
Bars barTargets(Prefs& p, int id, const CarSpecs& spec);
// "62 %" for a fill of 0.625.
std::string percentText(float fill);

}  // namespace UpgradeRules
