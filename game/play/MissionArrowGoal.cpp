/*
 * Points the guide arrow at its goal on start, doing nothing when either is absent.
 */
#include "game/play/MissionArrowGoal.hpp"

#include "engine/Describe.hpp"
#include "game/play/ArrowManager.hpp"

void MissionArrowGoal::start() {
    if (auto* arrows = ArrowManager::instance(); arrows && goal) arrows->setCurrentTarget(goal);
}

void MissionArrowGoal::describe(Describe& d) {
    d.field("goal", goal);
}
