#include "game/customization/CarDecalManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

CarDecalManager* CarDecalManager::instance() { return firstInstance<CarDecalManager>(); }
void CarDecalManager::awake() { claimFirstInstance(this); }
void CarDecalManager::onDestroy() { releaseFirstInstance(this); }
void CarDecalManager::describe(Describe& d) {
    d.field("lastColor", lastColor);
    d.opInt("ChangeColor", [this](int id) { ChangeColor(id); });
}
void CarDecalManager::ChangeColor(int id) { lastColor = id; }
