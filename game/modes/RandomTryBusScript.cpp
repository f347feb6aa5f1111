#include "game/modes/RandomTryBusScript.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"

namespace {
bool isLevelScene(const std::string& s) {
    return s == "Pro Parking" || s == "Open area Forest" || s == "Industrial Environment" ||
           s == "Beginner";
}
}  // namespace

void RandomTryBusScript::describe(Describe& d) {
    d.field("busRend", busRend);
    d.field("busList", busList);
    d.field("amountCount", amountCount);
    d.field("unLockBus", unLockBus);
    d.field("picked", picked);
    d.field("driveBtn", driveBtn);
    d.field("randomButton", randomButton);
}

void RandomTryBusScript::start() {
    Shell::show(driveBtn, false);
    busList.assign(busRend.size() > 1 ? busRend.begin() + 1 : busRend.end(), busRend.end());
    rt().routines.start(this, "shuffle", shuffle());
}

Routine RandomTryBusScript::shuffle() {
    const int n = static_cast<int>(busRend.size());
    for (int pass = 0; pass < amountCount; ++pass)
        for (int i = 1; i < n; ++i) {
            Shell::show(busRend[i], true);
            co_await WaitSeconds{kStep};
            Shell::show(busRend[i], false);
        }
    land();
}

void RandomTryBusScript::land() {
    Prefs& p = rt().prefs();
    const int n = static_cast<int>(busRend.size());
    // The first vehicle not owned; owned ones leave the draw on the way.
    for (int i = 1; i < n; ++i) {
        Shell::show(busRend[i], true);
        if (p.getInt(PrefKeys::vehicleOwnedKey(i)) != 1) {
            unLockBus = i;
            break;
        }
        Shell::show(busRend[i], false);
        if (i == 10) Shell::show(randomButton, false);
        busList.erase(std::remove(busList.begin(), busList.end(), busRend[i]), busList.end());
    }
    // The draw is among the vehicles not owned, so a try never lands on one the player has.
    std::vector<int> eligible;
    for (int i = 1; i < n; ++i)
        if (p.getInt(PrefKeys::vehicleOwnedKey(i)) != 1) eligible.push_back(i);
    const std::string scene = rt().activeScene();
    const bool inLevel = isLevelScene(scene), inResult = scene == "GameOver";
    if (!inLevel && !inResult) return;
    for (int i = 1; i < n; ++i) Shell::show(busRend[i], false);
    if (static_cast<int>(eligible.size()) < kMinEligible) {
        // Too few vehicles left to make a draw of it: no offer, and the try button stays hidden.
        spdlog::info("[modes] random vehicle: only {} not owned; no offer", eligible.size());
        return;
    }
    const int a = eligible[rt().randomInt(0, static_cast<int>(eligible.size()))];
    picked = a;
    // Both scenes give back the vehicle that was selected before the try.
    const int before = p.getInt(PrefKeys::SelectedVehicleIndex);
    if (inLevel) {
        p.setInt(PrefKeys::SavePreviousValueGamePlay, before);
        p.setInt(PrefKeys::RangeRandomGamePlay, 1);
    } else {
        p.setInt(PrefKeys::SavePreviousValue, before);
        p.setInt(PrefKeys::RangeRandom, 1);
    }
    Shell::show(driveBtn, true);
    p.setInt(PrefKeys::SelectedVehicleIndex, a);
    Shell::show(busRend[a], true);
}
