#pragma once
// Measures the device's memory once. A device below deviceMemNeeded is a low-memory device, on
// which every ad goes to network A.
#include "engine/Component.hpp"

class DeviceRamCheck : public Component {
    PL_COMPONENT(DeviceRamCheck)
  public:
    static inline DeviceRamCheck* Instance = nullptr;

    DeviceRamCheck();
    int deviceMemNeeded;  // megabytes; the "deviceMemNeeded" setting unless the scene sets it
    int deviceMem = 0;
    int deviceGpu = 0;  // measured, not used
    bool Ram_Ok = true;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void RamCheck() { Ram_Ok = deviceMem >= deviceMemNeeded; }
};
