#pragma once
// The main menu: privacy notice on the first visit, Play (the first Beginner level until a level
// has been left once, the garage after that), the daily reward, the coins panel with its free
// coins video, the exit panel and the outside links.
#include <string>

#include "engine/Component.hpp"

class Object;
class Text;
class CanvasGroup;
class DailyRewardClaim;

class MainMenu : public Component {
    PL_COMPONENT(MainMenu)
  public:
    static MainMenu* instance();
    static constexpr int kFreeCoins = 300;

    Object* loading = nullptr;
    Object* privacyPolicyPanel = nullptr;
    Object* exitPanel = nullptr;
    Text* earnTxt = nullptr;
    CanvasGroup* mainCanvas = nullptr;
    Object* cam = nullptr;
    Object* dailyReward = nullptr;
    Object* dailyRewardChild = nullptr;
    Object* dailyRewardSec = nullptr;
    Object* dailyRewardCam = nullptr;
    Object* shopPanel = nullptr;
    // The vehicle shown on the menu. Nothing on the menu changes it.
    int activeObjectIdx = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void NextBtnFun();
    void OnDailyReward();
    void OnCanvasFun(float alpha, bool check);
    void OnDailyRewardNoThanks();
    void OnRewardNoThanks();
    void OnWatchDailytRewardDouble();
    void OnRewardNoThanksDouble();
    void OnClaimRewardShop();
    void OnCoin();
    void OnShop();
    void OnShopBack();
    void OnExit();
    void OnExitNO();
    void OnExitYes();
    void OnPrivacyBack();
    void OnLink(const std::string& idLink);
    void OnRateUs();

    void refreshEarning();

  private:
    void addCoins(float amount);
    DailyRewardClaim* dailyRewardClaim() const;
};
