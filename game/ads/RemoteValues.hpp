#pragma once
// The one configuration holder of the ad moments and the game's analytics facade. It survives
// every scene load; every screen reaches it as RemoteValues::Instance.
//
// At start it fetches the ad configuration ("RemoteJsonValues"), applies it, switches both ad
// networks on and from then on runs two clocks every frame: the timer-ad window that alternates
// "TimerAd" interstitials between the networks, and the automatic interstitial.
//
// Ad moments: an interstitial moment shows a full-screen ad if the configuration has it on; a
// rewarded moment is given the reward callback, which runs at most once, on the main thread, and
// never when no video was shown; banners are shown and hidden by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "game/ads/GoogleAdMobController.hpp"
#include "game/ads/MaxMediationController.hpp"
#include "game/ads/RemoteValuesLoad.hpp"

class AnalyticsHub;
class RemoteConfigService;
struct RemoteConfigResult;

class RemoteValues : public Component {
    PL_COMPONENT(RemoteValues)
  public:
    static inline RemoteValues* Instance = nullptr;
    using Reward = std::function<void()>;

    RemoteValues();
    ~RemoteValues() override;

    // ---- configuration (scene settings, then the fetched document)
    MaxMediationController* MAXManager = nullptr;
    GoogleAdMobController* AdmobManager = nullptr;
    bool TestAds = false;
    bool CheckInternet = false;
    // Starts as the built-in document's records, so a run whose configuration never arrives
    // still has its placements.
    RemoteValuesLoad LoadRemoteValues = RemoteValuesLoad::builtIn();
    float timeToComplete = 35;
    bool timerStarted = false;
    float timeToCompleteAutoAd = 60;
    bool AutoAdShow = true;
    bool timerStartedAutoAd = false;

    // ---- dispatch working values
    GoogleAdMobController::BannerSize Banner_adSize = GoogleAdMobController::BannerSize::Standard;
    AdAnchor Banner_adPosition = AdAnchor::TopCenter;
    MaxMediationController::MRECBannerPosition MaxBannerPosition =
        MaxMediationController::MRECBannerPosition::TopCenter;
    bool admobAdShow = true;
    float currentTime = 0;
    float currentTimeAutoAd = 0;

    // Every ad moment the screens asked for, oldest first (scripts: `expect placement NAME`).
    static constexpr size_t kPlacementLogSize = 512;
    std::vector<std::string> placementCalls;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    // ---- configuration
    void FetchRemoteConfiguration();
    // The fetch's completion, by the origin it reports. Public so tests can hand it a response.
    void ApplyRemoteSettings(const RemoteConfigResult& response);
    void GetServerPlacementInfoResponse();
    void AssignAdIds();

    // ---- ad moments
#define X(stem, cls) void stem##_AppOpen_Ad();
    PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
#define X(stem, cls)                \
    void Show_##stem##_Banner_Ad(); \
    void Hide_##stem##_Banner_Ad();
    PARKLINE_BANNER_PLACEMENTS(X)
#undef X
#define X(stem, cls)                      \
    void Show_##stem##_SquareBanner_Ad(); \
    void Hide_##stem##_SquareBanner_Ad();
    PARKLINE_SQUARE_PLACEMENTS(X)
#undef X
#define X(stem, cls, op) void op##_Interstitial_Ad();
    PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
#define X(stem, cls) void stem##_Rewarded_Ad(Reward onReward);
    PARKLINE_REWARDED_PLACEMENTS(X)
#undef X

    void ShowAppOpenAd();
    bool AppOpenFromBackGroundStatus() const;
    void Show_Admob_Direct_Interstitial();
    void Show_Max_Direct_Interstitial();
    void Show_Rewarded_Video(Reward onReward);
    void Show_Direct_Rewarded_Video(Reward onReward);

    void StartTimer() {
        timerStarted = true;
    }
    void ResetTimer() {
        admobAdShow = true, currentTime = 0;
    }
    void StartTimerAutoAd() {
        timerStartedAutoAd = true;
    }
    void ResetTimerAutoAd() {
        AutoAdShow = true, currentTimeAutoAd = 0;
    }

    // ---- analytics facade
    void LogGameStart();
    void LogOpenFirst();
    void LogPlayButton();
    void LogVehicle_Selected();
    void LogGameCompleteHome();
    void LogGameFailedHome();
    void LogGameCompleteRestart();
    void LogGameFailedRestart();
    void LogGameCompleteNext();
    void LogGamePauseHome();
    void LogGamePauseRestart();
    void LogGamePauseResume();
    void LogModeNSelectedLevel(const std::string& selectedModeName, int selectedLevelNumber);
    void LogLevelStart(const std::string& modeName, int levelNumber);
    void LogLevelCompleteSuccessful(const std::string& modeName, int levelNumber, float levelScore);
    void LogLevelCompleteFailed(const std::string& modeName, int levelNumber, float levelScore);
    void LogRewardEvent(float rewardAmount, const std::string& rewardType);
    void LogCustomEvent(const std::string& eventName);
    // The two building blocks: report to the event-reporting service and send its buffer; log
    // the bare name to the app-analytics service.
    void LogEventReporting(const std::string& eventName);
    void LogAppAnalytics(const std::string& eventName);

    // A float as the event names write it: a whole value without decimals ("5000").
    static std::string numberText(float value);

  private:
    void notePlacement(const char* name);
    bool lowMemory() const;
    GoogleAdMobController* networkA() const;
    MaxMediationController* networkB() const;
    void showBanner(const BannerPlacementRecord& r);
    void hideBanner(const BannerPlacementRecord& r);
    void showSquare(const SquareBannerPlacementRecord& r);
    void hideSquare(const SquareBannerPlacementRecord& r);
    void showInterstitial(const InterstitialPlacementRecord& r);
    void timerInterstitial();
    void showRewarded(const RewardedPlacementRecord& r, Reward onReward);
    void showAppOpen(const AppOpenPlacementRecord& r);
    void autoInterstitial();
    void writeFallbackConfiguration();
    void enableNetworks();
    void designEvent(const std::string& name, bool toAppAnalytics);

    std::unique_ptr<RemoteConfigService> config_;
    std::string fetchedDocument_;  // the server's text, read by GetServerPlacementInfoResponse
    std::unique_ptr<AnalyticsHub> ownHub_;
};
