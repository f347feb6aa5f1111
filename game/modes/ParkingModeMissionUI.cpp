/*
 * Holds one level button's data and publishes it by name; the level selection does the switching
 * of looks.
 */
#include "game/modes/ParkingModeMissionUI.hpp"

#include "engine/Describe.hpp"
#include "engine/Widgets.hpp"

void ParkingModeMissionUI::describe(Describe& d) {
    d.field("id", id);
    d.field("lerpAmount", lerpAmount);
    d.field("lockedState", lockedState);
    d.field("newState", newState);
    d.field("completeState", completeState);
    d.field("starsText", starsText);
}
