#pragma once
// Ad network B, a mediation SDK: one banner, one MREC, one interstitial and one rewarded video,
// each under a single ad unit identifier. Failed full-screen loads are retried with a back-off of
// 2, 4, 8, 16, 32 and then 64 seconds; whenever nothing is ready, network A serves instead.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "services/AdNetworkSimulator.hpp"
#include "services/Analytics.hpp"

class MaxMediationController : public Component {
    PL_COMPONENT(MaxMediationController)
  public:
    // Network B's anchors, in its order; each maps onto the anchor of the same name.
    enum class MRECBannerPosition {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        CenterLeft,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    static AdAnchor toAnchor(MRECBannerPosition p) { return static_cast<AdAnchor>(p); }

    static inline MaxMediationController* Instance = nullptr;

    MaxMediationController();
    ~MaxMediationController() override;

    std::string MaxSdkKey;
    std::string BannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, MRecAdUnitId;
    MRECBannerPosition MREC_Banner_Pos = MRECBannerPosition::CenterLeft;
    std::function<void()> RewardedCallBack;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void Show_MAX_Banner(MRECBannerPosition position);
    void Hide_MAX_Banner();
    void ShowMaxSqaureBanner(MRECBannerPosition position);
    void HideMaxSqaureBanner();
    void ShowInterstitial();
    void ShowRewardedAd(std::function<void()> RewardCallback);

    // Everyone who wants network B's impression-level revenue (the game-analytics service).
    void subscribeRevenue(std::function<void(const AdImpression&)> listener);

    AdNetworkBSimulator& simulator() { return *sdk_; }
    // Seconds before the next load after `failures` failures in a row.
    static float retryDelay(int failures);

  private:
    void initialised();
    void loadInterstitial();
    void loadRewarded();
    void revenuePaid(const AdNetworkBSimulator::AdInfo& info);

    std::unique_ptr<AdNetworkBSimulator> ownSdk_;
    AdNetworkBSimulator* sdk_ = nullptr;
    std::vector<std::function<void(const AdImpression&)>> revenueListeners_;
};
