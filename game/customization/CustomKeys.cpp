/*
 * Builds the preference keys for owned and fitted items and reads or grants through them. The key
 * functions take their words from partKindInfo, so one table decides where a kind is stored.
 * Ownership is one integer per vehicle and item, where 1 means owned.
 */
#include "game/customization/CustomKeys.hpp"

#include "engine/Prefs.hpp"
#include "game/shell/PrefKeys.hpp"

namespace K = PrefKeys;

const PartKindInfo& partKindInfo(PartKind k) {
    // Rows are picked by the enum's number, so their order must follow PartKind: Neon is 7 and
    // takes the eighth row. A row out of place would read and write another kind's keys.
    static const PartKindInfo kinds[kPartKindCount] = {
        {"spoiler", K::SpoilerUnlockedStatus, K::SelectedSpoiler},
        {"wings", K::WingsUnlockedStatus, K::SelectedWings},
        {"wheel", K::WheelUnlockedStatus, K::SelectedWheel},
        {"frontBumper", K::FrontBumperUnlockedStatus, K::SelectedFrontBumper},
        {"rearBumper", K::RearBumperUnlockedStatus, K::SelectedRearBumper},
        {"sidePanel", K::SidePanelUnlockedStatus, K::SelectedSidePanel},
        {"roofScoop", K::RoofScoopUnlockedStatus, K::SelectedRoofScoop},
        {"neon", K::NeonColorUnlockedStatus, K::SelectedNeonColor},
        {"paint", K::ColorUnlockedStatus, K::SelectedColor},
    };
    return kinds[static_cast<int>(k)];
}

namespace CustomKeys {

std::string unlocked(PartKind k, int vehicle, int item) {
    return K::carPartUnlockedKey(vehicle, partKindInfo(k).unlockedStatus, item);
}

std::string equipped(PartKind k, int vehicle) {
    return K::carPartKey(vehicle, partKindInfo(k).selected);
}

bool owned(Prefs& p, PartKind k, int vehicle, int item) {
    return p.getInt(unlocked(k, vehicle, item)) == 1;
}

int equippedItem(Prefs& p, PartKind k, int vehicle) {
    return p.getInt(equipped(k, vehicle));
}

void grantFirstItem(Prefs& p, PartKind k, int vehicleCount) {
    // Setting 1 again changes nothing, so this can run each time a panel wakes.
    for (int v = 0; v < vehicleCount; ++v) p.setInt(unlocked(k, v, 0), 1);
}

}  // namespace CustomKeys
