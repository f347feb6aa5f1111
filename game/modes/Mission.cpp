/*
 * Lists a level button's fields for Describe; MissionList animates the ring and the looks they
 * point to.
 */
#include "game/modes/Mission.hpp"

#include "engine/Describe.hpp"
#include "engine/Widgets.hpp"

void Mission::describe(Describe& d) {
    d.field("id", id);
    d.field("fill", fill);
    d.field("lerpAmount", lerpAmount);
    d.field("blueLevelButton", blueLevelButton);
    d.field("yellowLevelButton", yellowLevelButton);
    d.field("lockedLevelButton", lockedLevelButton);
}
