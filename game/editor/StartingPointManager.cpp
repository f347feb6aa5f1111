/*
 * Switches between the start-area variants by hiding them all and then activating one. The variant
 * comes from the selection panel while editing, or from the stored preference on enable.
 */
#include "game/editor/StartingPointManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/editor/RoadsSelectionPanel.hpp"
#include "game/editor/SelfCreativeMode.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "game/shell/PrefKeys.hpp"

void StartingPointManager::onEnable() {
    hideAllStartingPoints();
    auto* roads = RoadsSelectionPanel::instance();
    auto* m = SelfCreativeMode::mission();
    // The stored choice is restored only when the patch count is one more than roadCount. With 6
    // patches, a roadCount of 5 restores it, while 3 leaves all variants hidden.
    if (roads && m && m->roadPatchesCount == roads->roadCount + 1)
        setStartingPoint(rt().prefs().getInt(PrefKeys::StartingPoint));
}

void StartingPointManager::describe(Describe& d) {
    d.field("startinPoint", startinPoint);
    d.opInt("setStartingPoint", [this](int i) { setStartingPoint(i); });
    d.op("hideAllStartingPoints", [this] { hideAllStartingPoints(); });
}

void StartingPointManager::setStartingPoint(int current) {
    hideAllStartingPoints();
    // The hiding has already happened here, so a bad index or an empty slot leaves no variant
    // showing.
    if (current >= 0 && current < static_cast<int>(startinPoint.size()) && startinPoint[current])
        startinPoint[current]->setActive(true);
}

void StartingPointManager::hideAllStartingPoints() {
    for (Object* o : startinPoint)
        if (o) o->setActive(false);
}
