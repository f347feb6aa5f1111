/*
 * Finds a vehicle's part manager by kind and lets it show one item model. onEnable reads the
 * fitted item from the preferences and passes it to changeItem, which the garage panels also reach
 * through partManagerOf for previews.
 */
#include "game/customization/PartManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/customization/CarPart.hpp"

void CarPart::describe(Describe& d) {
    d.field("style", style);
    d.field("color", color);
}

// A vehicle may carry several part managers, so the kind field decides, not just the type; the
// first match wins.
PartManager* partManagerOf(Object* vehicle, PartKind k) {
    if (!vehicle) return nullptr;
    for (const auto& c : vehicle->components())
        if (auto* m = dynamic_cast<PartManager*>(c.get()); m && m->kind == k) return m;
    return nullptr;
}

void PartManager::onEnable() {
    changeItem(CustomKeys::equippedItem(rt().prefs(), kind, carId));
}

void PartManager::changeItem(int id) {
    // A bad id is reported but not turned away: with 4 items, id 6 matches no child below, so the
    // loop hides them all.
    if (id < 0 || id >= totalItems)
        spdlog::warn(
            "[customization] {} item {} of vehicle {} is not in its list of {}: none shown",
            typeName(), id, carId, totalItems);
    applied = id;
    if (!itemHolder) return;
    // Stops at the shorter of the two counts; children beyond totalItems keep the state they had.
    for (int i = 0; i < totalItems && i < itemHolder->childCount(); ++i)
        itemHolder->child(i)->setActive(i == id);
}

void PartManager::describeCommon(Describe& d, const char* countName, const char* holderName,
                                 const char* opName) {
    d.field("carId", carId);
    d.field(countName, totalItems);
    d.field(holderName, itemHolder);
    d.field("applied", applied);
    d.opInt(opName, [this](int id) { changeItem(id); });
}
