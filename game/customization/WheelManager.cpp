/*
 * Gathers the wheel models under the four holders when enabled and shows one item by switching on
 * the same index in every list. changeItem depends on the lists that onEnable fills.
 */
#include "game/customization/WheelManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"

namespace {
void collect(Object* holder, int count, std::vector<Object*>& out) {
    out.clear();
    if (!holder) return;
    // A holder with fewer children than count simply gives a shorter list.
    for (int i = 0; i < count && i < holder->childCount(); ++i) out.push_back(holder->child(i));
}
}  // namespace

void WheelManager::onEnable() {
    collect(parentFrontLeftWheel, totalItems, frontLeftWheels);
    collect(parentFrontRightWheel, totalItems, frontRightWheels);
    collect(parentRearLeftWheel, totalItems, rearLeftWheels);
    collect(parentRearRightWheel, totalItems, rearRightWheels);
    // Runs last so the base class starts with the lists filled.
    PartManager::onEnable();
}

void WheelManager::changeItem(int id) {
    // Only logged: with 5 items, id 7 is still stored in applied and matches no index, so all the
    // listed wheels are hidden.
    if (id < 0 || id >= totalItems)
        spdlog::warn("[customization] wheel {} of vehicle {} is not in its list of {}: none shown",
                     id, carId, totalItems);
    applied = id;
    for (auto* wheels : {&frontLeftWheels, &frontRightWheels, &rearLeftWheels, &rearRightWheels})
        for (size_t i = 0; i < wheels->size(); ++i)
            (*wheels)[i]->setActive(static_cast<int>(i) == id);
}

void WheelManager::describe(Describe& d) {
    d.field("carId", carId);
    d.field("TotalWheels", totalItems);
    d.field("defaultWheel", defaultWheel);
    d.field("applied", applied);
    d.field("frontLeftWheels", frontLeftWheels);
    d.opInt("changeWheel", [this](int id) { changeItem(id); });
}
