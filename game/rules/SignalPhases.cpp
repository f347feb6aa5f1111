/*
 * Steps a light through its phases with a chain of scheduled calls: show() lights one lamp and
 * books the next show() on the runtime scheduler. The trigger callbacks keep watched up to date,
 * and while it is set a phase change goes on to the signal widget too.
 */
#include "game/rules/SignalPhases.hpp"

#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "game/rules/TrafficSignalUIManager.hpp"

void SignalPhases::start() {
    // With an empty list there is no phase 0 to index, and show() takes a remainder by the list's
    // size.
    if (!phases.empty()) show(0);
}

void SignalPhases::show(int phase) {
    currentPhase = phase;
    currentLight = phases[phase].light;
    for (size_t i = 0; i < lamps.size(); ++i)
        if (lamps[i]) lamps[i]->setActive(static_cast<int>(i) == currentLight);
    if (watched)
        if (auto* ui = TrafficSignalUIManager::instance()) ui->ActiveSignalLight(currentLight);
    // With three phases, phase 2 gives (2 + 1) % 3 = 0, which closes the round.
    int next = (phase + 1) % static_cast<int>(phases.size());
    rt().scheduler.invoke(this, "nextPhase", phases[phase].seconds, [this, next] { show(next); });
}

void SignalPhases::onTriggerEnter(Collider& other) {
    if (other.object()->tag != "Car") return;
    watched = true;
    if (auto* ui = TrafficSignalUIManager::instance()) {
        ui->ShowSignal();
        // The widget gets the running light at once; otherwise it would wait for the next phase
        // change.
        ui->ActiveSignalLight(currentLight);
    }
}

void SignalPhases::onTriggerExit(Collider& other) {
    if (other.object()->tag != "Car") return;
    watched = false;
    if (auto* ui = TrafficSignalUIManager::instance()) ui->HideSignal();
}

void SignalPhases::describe(Describe& d) {
    d.field("currentPhase", currentPhase);
    d.field("currentLight", currentLight);
    d.field("watched", watched);
    d.field("lamps", lamps);
}
