#pragma once
// The garage's stat bars. Only the base stats other screens read are here so far; the garage
// fills in the bars and the screen buttons.
#include <vector>

#include "engine/Component.hpp"

// Base stats of one vehicle, fractions of a full bar.
struct CarSpecs {
    float turbo = 0, suspension = 0, brake = 0, engine = 0, nitro = 0;
};

class UpgradePlusCustomization : public Component {
    PL_COMPONENT(UpgradePlusCustomization)
  public:
    static UpgradePlusCustomization* instance();

    std::vector<CarSpecs> carSpecs;  // by vehicle index

    void awake() override;
    void onDestroy() override;
};
