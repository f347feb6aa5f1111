/*
 * Switches the widget's objects on and off for callers that reach it through instance(). awake()
 * claims the shared instance and onDestroy() gives it up, so callers test the pointer before use.
 * Showing the widget and choosing its light are separate calls.
 */
#include "game/rules/TrafficSignalUIManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

TrafficSignalUIManager* TrafficSignalUIManager::instance() {
    return firstInstance<TrafficSignalUIManager>();
}
void TrafficSignalUIManager::awake() {
    claimFirstInstance(this);
}
void TrafficSignalUIManager::onDestroy() {
    releaseFirstInstance(this);
}

void TrafficSignalUIManager::ActiveSignalLight(int index) {
    // Everything goes dark before one light comes on, so an index out of range, such as -1, leaves
    // no light lit.
    for (Object* light : SignalLights)
        if (light) light->setActive(false);
    if (index >= 0 && index < static_cast<int>(SignalLights.size()) && SignalLights[index])
        SignalLights[index]->setActive(true);
}

void TrafficSignalUIManager::ShowSignal() {
    if (Signal) Signal->setActive(true);
}
void TrafficSignalUIManager::HideSignal() {
    if (Signal) Signal->setActive(false);
}

void TrafficSignalUIManager::describe(Describe& d) {
    d.field("Signal", Signal);
    d.field("SignalLights", SignalLights);
    d.opInt("ActiveSignalLight", [this](int i) { ActiveSignalLight(i); });
    d.op("ShowSignal", [this] { ShowSignal(); });
    d.op("HideSignal", [this] { HideSignal(); });
}
