#pragma once
// The kinds of fittings a vehicle can carry and the preference keys that remember, per vehicle,
// which items of a kind are owned and which one is fitted. Paint and decals share the "Color"
// keys: colour i and decal i are one purchase and one choice.
#include <string>

class Prefs;

enum class PartKind {
    Spoiler,
    Wings,
    Wheel,
    FrontBumper,
    RearBumper,
    SidePanel,
    RoofScoop,
    Neon,
    Paint
};
inline constexpr int kPartKindCount = 9;

struct PartKindInfo {
    const char* contentName;     // entry of content/customization.json
    const char* unlockedStatus;  // "Car" + v + unlockedStatus + i, e.g. "SpoilerUnlockedStatus"
    const char* selected;        // "Car" + v + selected, e.g. "SelectedSpoiler"
};
const PartKindInfo& partKindInfo(PartKind k);

namespace CustomKeys {
std::string unlocked(PartKind k, int vehicle, int item);
std::string equipped(PartKind k, int vehicle);
bool owned(Prefs& p, PartKind k, int vehicle, int item);
int equippedItem(Prefs& p, PartKind k, int vehicle);
// Item 0 of a kind is free: marks it owned on vehicles 0 .. vehicleCount - 1.
void grantFirstItem(Prefs& p, PartKind k, int vehicleCount);
}  // namespace CustomKeys
