/*
 * Keeps one vehicle's upgrade levels as a copy of what the prefs hold, next to its unit prices.
 * Enabling the object takes the car ID from its CarID component and schedules loadValue, which
 * fills the levels through level(). The copy does not follow later changes in the prefs until
 * loadValue runs again.
 */
#include "game/garage/UpgradeManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "game/garage/CarID.hpp"
#include "game/garage/UpgradeRules.hpp"

void UpgradeManager::onEnable() {
    if (auto* id = obj().get<CarID>()) currentCarID = id->carID;
    // Until the delay of 0.5 s has passed the levels keep their earlier values, which are 0 on a
    // new object.
    rt().scheduler.invoke(this, "loadValue", kLoadDelay, [this] { loadValue(); });
}

void UpgradeManager::loadValue() {
    Prefs& p = rt().prefs();
    for (int c = 0; c < kUpgradeCategories; ++c)
        level(c) = UpgradeRules::storedLevel(p, currentCarID, c);
}

// An index outside the first four ends in the default case and gives the nitro price, so callers
// must pass a valid category.
int UpgradeManager::unitPrice(int category) const {
    switch (category) {
        case Turbo:
            return turboUpgradeUnitPrice;
        case Suspension:
            return suspensionUpgradeUnitPrice;
        case Brake:
            return brakeUpgradeUnitPrice;
        case Engine:
            return engineUpgradeUnitPrice;
        default:
            return nitroUpgradeUnitPrice;
    }
}

// Returns a reference so that loadValue can assign through it; the default case is nitro, as in
// unitPrice.
int& UpgradeManager::level(int category) {
    switch (category) {
        case Turbo:
            return currentTurboLevel;
        case Suspension:
            return currentSuspensionLevel;
        case Brake:
            return currentBrakeLevel;
        case Engine:
            return currentEngineLevel;
        default:
            return currentNitroLevel;
    }
}

void UpgradeManager::describe(Describe& d) {
    d.field("currentCarID", currentCarID);
    d.field("turboUpgradeUnitPrice", turboUpgradeUnitPrice);
    d.field("suspensionUpgradeUnitPrice", suspensionUpgradeUnitPrice);
    d.field("brakeUpgradeUnitPrice", brakeUpgradeUnitPrice);
    d.field("engineUpgradeUnitPrice", engineUpgradeUnitPrice);
    d.field("nitroUpgradeUnitPrice", nitroUpgradeUnitPrice);
    d.field("currentTurboLevel", currentTurboLevel);
    d.field("currentSuspensionLevel", currentSuspensionLevel);
    d.field("currentBrakeLevel", currentBrakeLevel);
    d.field("currentEngineLevel", currentEngineLevel);
    d.field("currentNitroLevel", currentNitroLevel);
    d.op("loadValue", [this] { loadValue(); });
}
