/*
 * Declares the component behind the menu's coin, link and shop buttons, which describe exposes as
 * named operations; showVideo leads to GetFreeReward, which pays out kFreeCoins.
 */
#pragma once
// The free-coins video and the outside links of the menu screens.
#include "engine/Component.hpp"

class UnlockStatic : public Component {
    PL_COMPONENT(UnlockStatic)
  public:
    static UnlockStatic* instance();
    static constexpr int kFreeCoins = 300;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void showVideo();
    void GetFreeReward();
    void doubleDailyReward();
    void noThanksTip();
    void showTipVideo();
    void moreApps();
    void applyPrivacyPolicy();
    void rateUsYes();
    void openShopPanel();
    void closeShopPanel();
};
