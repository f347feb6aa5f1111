/*
 * Looks the vehicle up afresh on each call; index is written even when it lies outside
 * vehicleList, but not without a VehicleSelection.
 */
#include "game/customization/ShownVehicle.hpp"

#include "engine/Object.hpp"
#include "game/garage/VehicleSelection.hpp"

Object* shownVehicle(int* index) {
    auto* vs = VehicleSelection::instance();
    if (!vs) return nullptr;
    const int i = vs->activeObjectIdx;
    if (index) *index = i;
    if (i < 0 || i >= static_cast<int>(vs->vehicleList.size())) return nullptr;
    return vs->vehicleList[i];
}
