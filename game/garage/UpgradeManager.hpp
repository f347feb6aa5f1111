#pragma once
// One per vehicle object in the garage: the vehicle's upgrade unit prices and its levels as last
// read from the keys.
#include "engine/Component.hpp"

class UpgradeManager : public Component {
    PL_COMPONENT(UpgradeManager)
  public:
    static constexpr float kLoadDelay = 0.5f;

    int currentCarID = 0;
    int turboUpgradeUnitPrice = 0, suspensionUpgradeUnitPrice = 0, brakeUpgradeUnitPrice = 0,
        engineUpgradeUnitPrice = 0, nitroUpgradeUnitPrice = 0;
    int currentTurboLevel = 0, currentSuspensionLevel = 0, currentBrakeLevel = 0,
        currentEngineLevel = 0, currentNitroLevel = 0;

    void onEnable() override;
    void describe(Describe& d) override;

    void loadValue();
    // By category index (turbo, suspension, brake, engine, nitro).
    int unitPrice(int category) const;
    int& level(int category);
};
