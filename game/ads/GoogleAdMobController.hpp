#pragma once
// Ad network A: one banner, one square banner, an interstitial and a rewarded video each loaded
// from three identifiers tried in turn, and an app-open ad for the return to the app.
//
// ShowingAd says a full-screen ad is (or was just) on screen; it keeps the app-open ad from
// stacking on another ad. Network B's controller sets and clears it too.
//
// The SDK here is the network-A simulator: the app's, when it published one as a runtime
// service, else one of our own built from the settings.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "services/AdNetworkSimulator.hpp"

class GoogleAdMobController : public Component {
    PL_COMPONENT(GoogleAdMobController)
  public:
    using BannerSize = AdNetworkASimulator::BannerSize;
    using Handle = AdNetworkASimulator::Handle;

    static inline GoogleAdMobController* Instance = nullptr;

    GoogleAdMobController();
    ~GoogleAdMobController() override;

    std::string Admob_Banner_Ids[3];
    int currentBanner = 0;
    std::string Admob_SquareBanner_Ids[3];
    int currentSquareBanner = 0;
    std::string Admob_Interstitial_Id, Admob_Interstitial_Id2, Admob_Interstitial_Id3;
    std::string Admob_Rewarded_Id, Admob_Rewarded_Id2, Admob_Rewarded_Id3;
    std::string Admob_AppOpen_Id;
    static constexpr double APPOPEN_TIMEOUT = 4 * 60 * 60;  // seconds a loaded app-open ad lasts
    double appOpenExpireTime = 0;                           // on the runtime's real clock
    bool isShowingAppOpenAd = false;
    std::function<void()> RewardedCallBack;
    bool ShowingAd = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void RequestBannerAd(BannerSize size, AdAnchor position);
    void DestroyBannerAd();
    void RequestSquareBannerAd(AdAnchor position);
    void DestroySquareBannerAd();

    void RequestAndLoadInterstitialAd() { loadInterstitial(1); }
    void RequestAndLoadInterstitialAd2() { loadInterstitial(2); }
    void RequestAndLoadInterstitialAd3() { loadInterstitial(3); }
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd() { loadRewarded(1); }
    void RequestAndLoadRewardedAd2() { loadRewarded(2); }
    void RequestAndLoadRewardedAd3() { loadRewarded(3); }
    void ShowRewardedAd(std::function<void()> RewardCallback);

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void OnAppStateChanged(bool foreground);

    // Clears ShowingAd one second later.
    void ShowingAdStatus();
    void OffAdNow() { ShowingAd = false; }

    AdNetworkASimulator& simulator() { return *sdk_; }
    // The live ad objects (0: none), for tests and the inspector.
    Handle bannerView() const { return bannerView_; }
    Handle squareBannerView() const { return squareBannerView_; }
    Handle interstitialAd() const { return interstitialAd_; }
    Handle rewardedAd() const { return rewardedAd_; }
    Handle appOpenAd() const { return appOpenAd_; }

  private:
    void loadInterstitial(int slot);
    void loadRewarded(int slot);
    void createBanner(bool square, BannerSize size, AdAnchor position);
    const std::string& unitId(AdFormat format, const std::string& configured) const;
    void revenueReport(std::int64_t valueMicros, const std::string& currency);
    double now() const;

    std::unique_ptr<AdNetworkASimulator> ownSdk_;
    AdNetworkASimulator* sdk_ = nullptr;
    Handle bannerView_ = 0, squareBannerView_ = 0;
    Handle interstitialAd_ = 0, rewardedAd_ = 0, appOpenAd_ = 0;
    std::string testIds_[4];  // banner (both kinds), interstitial, rewarded, app-open
};
