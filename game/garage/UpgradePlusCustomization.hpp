#pragma once
// The vehicle-selection screen's stat bars (base stats with the bought levels, counting up as they
// fill) and its two buttons that open the upgrade and the customization screens.
#include <vector>

#include "engine/Component.hpp"
#include "game/garage/GarageCatalogue.hpp"

class Image;
class Text;

class UpgradePlusCustomization : public Component {
    PL_COMPONENT(UpgradePlusCustomization)
  public:
    static UpgradePlusCustomization* instance();
    static constexpr float kStatsDelay = 0.2f;
    static constexpr float kBarSeconds = 1.0f;

    Image* turboFillBar = nullptr;
    Image* brakeFillBar = nullptr;
    Image* engineFillBar = nullptr;
    Image* suspensionFillBar = nullptr;
    Text* turboPercentageTxt = nullptr;
    Text* brakePercentageTxt = nullptr;
    Text* enginePercentageTxt = nullptr;
    Text* suspensionPercentageTxt = nullptr;
    std::vector<CarSpecs> carSpecs;  // by vehicle index

    // the upgrade share of each bar
    float turbo = 0, brake = 0, engine = 0, suspension = 0;

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void stats();
    void upgrade();
    void customize();
    void Back();
    void callFlyAnimate();
};
