/*
 * At start, climbs from the parent towards the root and keeps the first CustomTrafficSignal it
 * meets, so the nearest ancestor wins.
 */
#include "game/rules/TrafficSignalNotifier.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "game/rules/CustomTrafficSignal.hpp"

void TrafficSignalNotifier::start() {
    // Cleared first because the loop stops as soon as the pointer is set.
    customSignal = nullptr;
    for (Object* o = object()->parent(); o && !customSignal; o = o->parent())
        customSignal = o->get<CustomTrafficSignal>();
}

void TrafficSignalNotifier::describe(Describe& d) {
    d.field("customSignal", customSignal);
    d.field("isEnteringCollider", isEnteringCollider);
    d.field("isExitingCollider", isExitingCollider);
    d.field("isTrigger", isTrigger);
}
