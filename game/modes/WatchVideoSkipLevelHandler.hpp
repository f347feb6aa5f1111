#pragma once
// The skip-level offer of a locked level: 50 coins or a video. Paying only runs the coin label
// down by 50 and closes the panel; no balance is written and no level opens.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Object;
class Text;

class WatchVideoSkipLevelHandler : public Component {
    PL_COMPONENT(WatchVideoSkipLevelHandler)
  public:
    static WatchVideoSkipLevelHandler* instance();
    static constexpr float kSkipPrice = 50;
    static constexpr float kHideDelay = 1.85f;

    Text* Net_Earningtext = nullptr;
    Object* ButtonSkipCoin = nullptr;  // carries a Button and a CanvasGroup
    float TotalEarning = 0;
    float RemainingEarn = 0;
    int SumUpOfEarn = 0;
    float diff = 0;
    float tempearnspeed = 5000;
    Object* itemDisplayer = nullptr;
    Vec3 popPosition{0, 0, 0};

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void unlockLevelCurrency();
    void unlockLevelWithAd();
    void noThankSkipLevel();
    void earning();
    void startCount();
    void hide();

  private:
    bool counting_ = false;
};
