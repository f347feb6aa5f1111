/*
 * Translates between sign values, their names and the titles shown to players through one constant
 * table. The enum value is the row index in both directions, so a lookup needs no search and
 * parsing returns the row it found.
 */
#include "game/rules/TrafficSigns.hpp"

namespace {
struct SignText {
    const char* name;
    const char* title;
};
// Rows must stay in enum order: value 9 reads row 9, SpeedLimit80. A row inserted in the middle
// would shift the texts of the signs after it.
constexpr SignText kSigns[] = {
    {"DoubleLine", "Double line"},
    {"Stop", "Stop sign"},
    {"Yield", "Yield sign"},
    {"LeftTurn", "Left indicator"},
    {"RightTurn", "Right indicator"},
    {"NoParking", "No parking"},
    {"DonotPass", "Do not pass"},
    {"DonotEnter", "Do not enter"},
    {"SpeedLimit40", "Speed limit"},
    {"SpeedLimit80", "Speed limit"},
    {"SchoolSpeedLimit", "School zone"},
    {"curveSpeedLimit", "Curve advisory"},
    {"DonotBlockBox", "Do not block"},
    {"Uturn", "U-turn"},
    {"BikePathOnly", "Bike path only"},
    {"TrafficSignal", "Traffic signal"},
    {"Revers", "Reverse parking"},
};
constexpr int kCount = static_cast<int>(sizeof(kSigns) / sizeof(kSigns[0]));
}  // namespace

const char* ruleTitle(TrafficSigns sign) {
    int i = static_cast<int>(sign);
    return i >= 0 && i < kCount ? kSigns[i].title : "Rule";
}

const char* signName(TrafficSigns sign) {
    int i = static_cast<int>(sign);
    return i >= 0 && i < kCount ? kSigns[i].name : "";
}

// The match is exact, including case; on failure out keeps its old value.
bool parseSign(const std::string& name, TrafficSigns& out) {
    for (int i = 0; i < kCount; ++i)
        if (name == kSigns[i].name) {
            out = static_cast<TrafficSigns>(i);
            return true;
        }
    return false;
}
