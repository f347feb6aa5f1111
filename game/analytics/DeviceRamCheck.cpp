/*
 * Reads the device's memory on awake and reduces it to one flag by comparing it with a threshold
 * that the constructor takes from the settings. The first instance becomes the shared one, but a
 * later one still measures for itself.
 */
#include "game/analytics/DeviceRamCheck.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/GameSettings.hpp"
#include "services/Settings.hpp"

DeviceRamCheck::DeviceRamCheck() : deviceMemNeeded(gameSettings().getInt("deviceMemNeeded")) {}

void DeviceRamCheck::awake() {
    if (!Instance) {
        Instance = this;
        rt().setStaticInstance(kTypeName, this);
        rt().addStaticReset(kTypeName, [] { Instance = nullptr; });
    }
    deviceMem = rt().device().systemMemoryMB();
    deviceGpu = rt().device().graphicsMemoryMB();
    RamCheck();  // equal counts as enough
}

void DeviceRamCheck::onDestroy() {
    // A duplicate going away must not clear the reference to the registered instance.
    if (Instance == this) {
        Instance = nullptr;
        rt().clearStaticInstance(kTypeName, this);
    }
}

void DeviceRamCheck::describe(Describe& d) {
    d.field("deviceMemNeeded", deviceMemNeeded);
    d.field("deviceMem", deviceMem);
    d.field("deviceGpu", deviceGpu);
    d.field("Ram_Ok", Ram_Ok);
    d.op("RamCheck", [this] { RamCheck(); });
}
