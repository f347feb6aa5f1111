#include "game/garage/UpgradePlusCustomization.hpp"

#include "engine/Runtime.hpp"

UpgradePlusCustomization* UpgradePlusCustomization::instance() {
    return firstInstance<UpgradePlusCustomization>();
}
void UpgradePlusCustomization::awake() {
    claimFirstInstance(this);
}
void UpgradePlusCustomization::onDestroy() {
    releaseFirstInstance(this);
}
