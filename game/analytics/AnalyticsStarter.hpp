#pragma once
// Starts the game-analytics service as soon as the first scene runs, whether or not the ad
// configuration holder has started it yet; starting it again does no harm.
#include "engine/Component.hpp"

class AnalyticsStarter : public Component {
    PL_COMPONENT(AnalyticsStarter)
  public:
    void start() override;
};
