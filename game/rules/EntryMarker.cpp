/*
 * Logs one broken verdict when the player vehicle first enters, worded by the subclass's hooks.
 */
#include "game/rules/EntryMarker.hpp"

#include "game/rules/RuleLog.hpp"

void EntryMarker::onTriggerEnter(Collider& other) {
    if (!isCar(other) || entered()) return;
    entered() = true;
    alert();
    broken(sign(), std::string(what()) + " at " + kmhText(speedOf(other)) + " km/h; " + allowed());
}
