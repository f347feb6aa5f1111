/*
 * Decides, for each named moment in the game, whether an ad is shown and by which network, and
 * forwards gameplay events to analytics. awake starts a configuration fetch; its answer fills
 * LoadRemoteValues, hands the networks their identifiers and then switches them on. The generated
 * placement methods log their name, pick their record and pass it to a shared show or hide
 * routine, which chooses the network from the record's AdType and the device's memory. update
 * polls the fetch and runs two timers, one rotating interstitials between the networks and one
 * showing them automatically. The Log methods build an event name and send it to the services of
 * the current hub.
 */
#include "game/ads/RemoteValues.hpp"

#include <charconv>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/GameSettings.hpp"
#include "game/analytics/AnalyticsHub.hpp"
#include "game/analytics/DeviceRamCheck.hpp"
#include "services/RemoteConfigService.hpp"
#include "services/Settings.hpp"

using BannerSize = GoogleAdMobController::BannerSize;
using MaxPos = MaxMediationController::MRECBannerPosition;

namespace {

// Entry looked up in the fetched document. Its value is itself JSON text, which overwriteFromJson
// then parses.
const char* kConfigKey = "RemoteJsonValues";

// Matching is exact and case-sensitive. Anything else, including an empty string or the \"Banner\"
// of the fallback configuration, gives the standard size.
BannerSize networkASize(const std::string& s) {
    if (s == "Adaptive") return BannerSize::AdaptiveLandscape;
    if (s == "Smart") return BannerSize::Smart;
    return BannerSize::Standard;
}

// TopCenter doubles as the answer for unknown text, so a misspelt position still shows a banner.
AdAnchor networkABannerAnchor(const std::string& p) {
    if (p == "TopLeft") return AdAnchor::TopLeft;
    if (p == "TopRight") return AdAnchor::TopRight;
    if (p == "BottomCenter") return AdAnchor::BottomCenter;
    if (p == "BottomLeft") return AdAnchor::BottomLeft;
    if (p == "BottomRight") return AdAnchor::BottomRight;
    return AdAnchor::TopCenter;
}

// Must stay in step with networkABannerAnchor, so that a placement keeps its position when it
// moves between networks.
MaxPos networkBBannerAnchor(const std::string& p) {
    if (p == "TopLeft") return MaxPos::TopLeft;
    if (p == "TopRight") return MaxPos::TopRight;
    if (p == "BottomCenter") return MaxPos::BottomCenter;
    if (p == "BottomLeft") return MaxPos::BottomLeft;
    if (p == "BottomRight") return MaxPos::BottomRight;
    return MaxPos::TopCenter;
}

// Network A has no centre-row anchors for its medium rectangle: those fall to top-left.
AdAnchor networkASquareAnchor(const std::string& p) {
    if (p == "TopRight") return AdAnchor::TopRight;
    if (p == "BottomLeft") return AdAnchor::BottomLeft;
    if (p == "BottomRight") return AdAnchor::BottomRight;
    return AdAnchor::TopLeft;
}

// Unlike network A's version this one knows the centre row: \"CenterLeft\" stays there on network
// B but becomes top-left on network A. Unknown text gives top-left on both.
MaxPos networkBSquareAnchor(const std::string& p) {
    if (p == "TopRight") return MaxPos::TopRight;
    if (p == "BottomLeft") return MaxPos::BottomLeft;
    if (p == "BottomRight") return MaxPos::BottomRight;
    if (p == "CenterLeft") return MaxPos::CenterLeft;
    if (p == "CenterRight") return MaxPos::CenterRight;
    return MaxPos::TopLeft;
}

}  // namespace

RemoteValues::RemoteValues() = default;
RemoteValues::~RemoteValues() = default;

// ---- lifecycle

void RemoteValues::awake() {
    if (!Instance) {
        Instance = this;
        rt().setStaticInstance(kTypeName, this);
        rt().addStaticReset(kTypeName, [] { Instance = nullptr; });
    }
    // A hub is built only if the app has not published one. It is registered as the service so
    // that AnalyticsHub can be reached by everyone, and this must happen before start looks it up.
    if (!rt().service<AnalyticsHub>()) {
        ownHub_ = std::make_unique<AnalyticsHub>(AnalyticsHub::folderFromSettings());
        rt().setService<AnalyticsHub>(ownHub_.get());
    }
    // Every object fetches, the first or not: a later copy applies the configuration again.
    FetchRemoteConfiguration();
    object()->root()->dontDestroyOnLoad = true;
}

void RemoteValues::start() {
    // Only the registered instance goes on. A second copy subscribing to the same controller would
    // report every impression twice.
    if (Instance != this) return;
    if (AnalyticsHub* hub = AnalyticsHub::current()) hub->gameAnalytics().initialize();
    // If no network B controller can be found at this point, nothing is subscribed, and start does
    // not try again. The listener captures nothing and looks the hub up on each impression, so it
    // can outlive both this object and the hub.
    if (MaxMediationController* b = networkB())
        b->subscribeRevenue([](const AdImpression& imp) {
            if (AnalyticsHub* hub = AnalyticsHub::current())
                hub->gameAnalytics().impressionRevenue(imp);
        });
}

void RemoteValues::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        rt().clearStaticInstance(kTypeName, this);
    }
    // Withdrawn only while the registered hub is still ours: our hub dies with this object, and
    // the service would be left pointing at it. A hub someone else registered stays.
    if (ownHub_ && rt().service<AnalyticsHub>() == ownHub_.get())
        rt().setService<AnalyticsHub>(nullptr);
}

void RemoteValues::update() {
    // Takes no time step, so the fetch does not depend on the scaled time that holds the timers
    // below.
    if (config_) config_->poll();

    // Both clocks run on the game's scaled time: a paused game holds them.
    float dt = rt().clock.deltaTime;
    // Counts only while admobAdShow is set, the period in which TimerAd placements go to network
    // A. When it runs out the flag drops, and the next such placement goes to network B.
    if (timerStarted && admobAdShow) {
        currentTime += dt;
        if (currentTime >= timeToComplete) {
            admobAdShow = false;
            currentTime = 0;
        }
    }
    if (timerStartedAutoAd && AutoAdShow) {
        currentTimeAutoAd += dt;
        if (currentTimeAutoAd >= timeToCompleteAutoAd) {
            // Disarmed before the call, because autoInterstitial arms the timer again itself;
            // clearing the flag afterwards would stop the cycle after one ad.
            AutoAdShow = false;
            currentTimeAutoAd = 0;
            autoInterstitial();
        }
    }
}

// ---- configuration

void RemoteValues::FetchRemoteConfiguration() {
    // An inactive object fetches nothing and keeps the configuration it has.
    if (!object()->activeInHierarchy()) return;
    const Settings& s = gameSettings();
    RemoteConfigService::Options o;
    o.url = s.getString("remoteConfigUrl");
    o.timeoutSeconds = s.getNumber("remoteConfigTimeoutSeconds");
    o.cacheFile = RemoteConfigService::defaultCacheFile(gameDataFolder());
    // Each fetch gets a new service object in place of the previous one. The callback is bound to
    // this component, so an answer cannot reach it after destruction.
    config_ = std::make_unique<RemoteConfigService>(o);
    config_->fetch(ownedBy(this, [this](const RemoteConfigResult& r) { ApplyRemoteSettings(r); }));
    spdlog::info("Fetched Settings");
}

void RemoteValues::ApplyRemoteSettings(const RemoteConfigResult& response) {
    switch (response.origin) {
        case ConfigOrigin::Server:
            // Kept as a member, so the same document can be applied again later without another
            // fetch.
            fetchedDocument_ = response.text;
            GetServerPlacementInfoResponse();
            break;
        case ConfigOrigin::Default:
            writeFallbackConfiguration();
            break;
        case ConfigOrigin::LocalCache:
            // This path neither enables the networks nor starts the timers; only the other two do.
            spdlog::info("[ads] configuration from the local cache: nothing applied");
            break;
    }
}

void RemoteValues::GetServerPlacementInfoResponse() {
    // The built-in document is the starting value. It is used when nothing was fetched, and also
    // when the fetched document is readable but lacks the key. A document that gives an error
    // stops here instead, before any setting is touched.
    std::string text = RemoteValuesLoad::builtInDocument();
    if (!fetchedDocument_.empty()) {
        std::string error;
        auto value = RemoteConfigService::valueOf(fetchedDocument_, kConfigKey, &error);
        if (!error.empty()) {
            spdlog::error("[ads] the remote configuration is unusable ({}); nothing changed",
                          error);
            return;
        }
        if (value) text = std::move(*value);
    }
    std::string error;
    if (!LoadRemoteValues.overwriteFromJson(text, &error)) {
        spdlog::error("[ads] \"{}\" rejected: {}; nothing changed", kConfigKey, error);
        return;
    }
    // The timers and the internet check read these plain members, not the record, so a changed
    // record has no effect on them until it is copied here.
    timeToComplete = LoadRemoteValues.Other_Varibles.Random_AdsTimer;
    CheckInternet = LoadRemoteValues.Other_Varibles.Check_Device_Internet;
    AssignAdIds();
    AutoAdShow = LoadRemoteValues.AutoAd_Interstitial.AdStatus;
    timeToCompleteAutoAd = LoadRemoteValues.AutoAd_Interstitial.AdShowTime;
    // Comes after AssignAdIds: switching a controller on lets it start, and network B then creates
    // its banners and first loads from the identifiers it holds at that moment.
    enableNetworks();
    timerStarted = true;
    timerStartedAutoAd = true;
}

void RemoteValues::AssignAdIds() {
    const AdIds& ids = LoadRemoteValues.AdIds;
    // With TestAds set, network A keeps the identifiers it already has. Network B's are assigned
    // either way.
    if (GoogleAdMobController* a = networkA(); a && !TestAds) {
        const AdmobIds& m = ids.AdmobIds;
        a->Admob_Banner_Ids[0] = m.AdmobBannerId1;
        a->Admob_Banner_Ids[1] = m.AdmobBannerId2;
        a->Admob_Banner_Ids[2] = m.AdmobBannerId3;
        a->Admob_SquareBanner_Ids[0] = m.AdmobSquareBannerId1;
        a->Admob_SquareBanner_Ids[1] = m.AdmobSquareBannerId2;
        a->Admob_SquareBanner_Ids[2] = m.AdmobSquareBannerId3;
        a->Admob_Interstitial_Id = m.AdmobIntersitialId1;
        a->Admob_Interstitial_Id2 = m.AdmobIntersitialId2;
        a->Admob_Interstitial_Id3 = m.AdmobIntersitialId3;
        a->Admob_Rewarded_Id = m.AdmobRewardedId1;
        a->Admob_Rewarded_Id2 = m.AdmobRewardedId2;
        a->Admob_Rewarded_Id3 = m.AdmobRewardedId3;
        a->Admob_AppOpen_Id = m.AdmobAppOpenId;
    }
    if (MaxMediationController* b = networkB()) {
        b->BannerAdUnitId = ids.MaxIds.MaxBannerId;
        b->InterstitialAdUnitId = ids.MaxIds.MaxIntersitialId;
        b->RewardedAdUnitId = ids.MaxIds.MaxRewardedId;
        b->MRecAdUnitId = ids.MaxIds.MaxMRecId;
    }
}

// Fills in the records by hand when the fetch yields only the default. The ad unit identifiers are
// not touched, so the networks run with those already on their components.
void RemoteValues::writeFallbackConfiguration() {
    RemoteValuesLoad& r = LoadRemoteValues;
    timeToComplete = 35;
    CheckInternet = false;
// App-open placements name network A, the only one with that format here; most of the other
// formats are given to network B.
#define X(stem, cls) \
    r.AppOpen.stem##_AppOpen.AdStatus = true, r.AppOpen.stem##_AppOpen.AdType = "Admob";
    PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
    r.Banner.PrivacyPolicy_Banner.AdSize = "Banner";
#define X(stem, cls)                        \
    r.Banner.stem##_Banner.AdStatus = true; \
    r.Banner.stem##_Banner.AdType = "MAX";  \
    r.Banner.stem##_Banner.BannerPosition = "TopLeft";
    PARKLINE_BANNER_PLACEMENTS(X)
#undef X
    auto square = [](SquareBannerPlacementRecord& s, bool on) {
        s.AdStatus = on;
        s.AdType = "MAX";
        s.SqaureBannerPosition = "TopLeft";
    };
    // The gameplay square is the only one switched off, so its show and hide calls return at once.
    square(r.SquareBanner.ExitPanel_SquareBanner, true);
    square(r.SquareBanner.LoadingScreen_SquareBanner, true);
    square(r.SquareBanner.Gameplay_SquareBanner, false);
#define X(stem, cls, op)                                \
    r.Interstitial.stem##_Interstitial.AdStatus = true, \
    r.Interstitial.stem##_Interstitial.AdType = "MAX";
    PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
    r.AutoAd_Interstitial.AdStatus = true;
    r.AutoAd_Interstitial.AdType = "MAX";
    r.AutoAd_Interstitial.AdShowTime = 60;
#define X(stem, cls) \
    r.Rewarded.stem##_Rewarded.AdStatus = true, r.Rewarded.stem##_Rewarded.AdType = "MAX";
    PARKLINE_REWARDED_PLACEMENTS(X)
#undef X
    enableNetworks();
    timerStarted = true;
    timerStartedAutoAd = true;
}

void RemoteValues::enableNetworks() {
    // Both controllers are cast to their common base to share one loop, and a missing one is
    // skipped. The object is activated as well as the component enabled, since either could be off
    // in the scene.
    for (Component* c : {static_cast<Component*>(networkA()), static_cast<Component*>(networkB())})
        if (c) {
            c->obj().setActive(true);
            c->setEnabled(true);
        }
}

// ---- dispatch

// One network-A controller lives for the whole run (a second destroys itself), so the static
// instance is preferred to a scene reference that may point at such a second copy.
GoogleAdMobController* RemoteValues::networkA() const {
    return GoogleAdMobController::Instance ? GoogleAdMobController::Instance : AdmobManager;
}

MaxMediationController* RemoteValues::networkB() const {
    // Instance is set in awake, so before the controller is first switched on only the scene
    // reference leads to it. That is how enableNetworks finds it.
    return MaxMediationController::Instance ? MaxMediationController::Instance : MAXManager;
}

bool RemoteValues::lowMemory() const {
    // Without a DeviceRamCheck the memory counts as sufficient.
    return DeviceRamCheck::Instance && !DeviceRamCheck::Instance->Ram_Ok;
}

void RemoteValues::showBanner(const BannerPlacementRecord& r) {
    if (!r.AdStatus) return;
    // Network A is used for \"Admob\" and for any record on a low-memory device, even one that
    // says \"MAX\". All other types go to network B, and one that is not exactly \"MAX\" has its
    // position ignored: type \"Other\" with \"BottomLeft\" appears at top centre.
    if (!lowMemory() && r.AdType != "Admob") {
        MaxBannerPosition =
            r.AdType == "MAX" ? networkBBannerAnchor(r.BannerPosition) : MaxPos::TopCenter;
        if (auto* b = networkB()) b->Show_MAX_Banner(MaxBannerPosition);
        return;
    }
    Banner_adSize = networkASize(r.AdSize);
    Banner_adPosition = networkABannerAnchor(r.BannerPosition);
    if (auto* a = networkA()) a->RequestBannerAd(Banner_adSize, Banner_adPosition);
}

void RemoteValues::hideBanner(const BannerPlacementRecord& r) {
    if (!r.AdStatus) return;
    // Must mirror the test in showBanner. Nothing records which network drew the banner, so the
    // choice is worked out again here, and a different test would hide the wrong one.
    if (lowMemory() || r.AdType == "Admob") {
        if (auto* a = networkA()) a->DestroyBannerAd();
    } else if (auto* b = networkB()) {
        b->Hide_MAX_Banner();
    }
}

void RemoteValues::showSquare(const SquareBannerPlacementRecord& r) {
    if (!r.AdStatus) return;
    // Same routing as showBanner, with top-left as the position for an unknown type.
    if (!lowMemory() && r.AdType != "Admob") {
        MaxPos pos =
            r.AdType == "MAX" ? networkBSquareAnchor(r.SqaureBannerPosition) : MaxPos::TopLeft;
        if (auto* b = networkB()) b->ShowMaxSqaureBanner(pos);
        return;
    }
    if (auto* a = networkA())
        a->RequestSquareBannerAd(networkASquareAnchor(r.SqaureBannerPosition));
}

void RemoteValues::hideSquare(const SquareBannerPlacementRecord& r) {
    if (!r.AdStatus) return;
    // Mirrors showSquare for the same reason that hideBanner mirrors showBanner.
    if (lowMemory() || r.AdType == "Admob") {
        if (auto* a = networkA()) a->DestroySquareBannerAd();
    } else if (auto* b = networkB()) {
        b->HideMaxSqaureBanner();
    }
}

void RemoteValues::showInterstitial(const InterstitialPlacementRecord& r) {
    if (!r.AdStatus) return;
    // Low memory is tested first, so on such a device a TimerAd record goes straight to network A
    // and leaves the rotation untouched.
    if (lowMemory() || r.AdType == "Admob") {
        if (auto* a = networkA()) a->ShowInterstitialAd();
    } else if (r.AdType == "TimerAd") {
        timerInterstitial();
    } else if (auto* b = networkB()) {
        b->ShowInterstitial();
    }
}

void RemoteValues::timerInterstitial() {
    // While the flag is set network A serves every request. Otherwise network B serves one and the
    // countdown starts from zero. With timeToComplete at 35: a request at 0 s goes to B, those up
    // to about 35 s go to A, and the next one after that goes to B again.
    if (admobAdShow) {
        if (auto* a = networkA()) a->ShowInterstitialAd();
        return;
    }
    if (auto* b = networkB()) b->ShowInterstitial();
    admobAdShow = true;
    currentTime = 0;
}

void RemoteValues::showRewarded(const RewardedPlacementRecord& r, Reward onReward) {
    if (!r.AdStatus) return;  // switched off: nothing shown, the callback never runs
    // If the chosen network has no controller, the callback is dropped without running.
    if (!lowMemory() && r.AdType != "Admob") {
        if (auto* b = networkB()) b->ShowRewardedAd(std::move(onReward));
    } else if (auto* a = networkA()) {
        a->ShowRewardedAd(std::move(onReward));
    }
}

void RemoteValues::showAppOpen(const AppOpenPlacementRecord& r) {
    // AdType is not consulted, because app-open ads exist only on network A.
    if (!r.AdStatus) return;
    if (auto* a = networkA()) a->ShowAppOpenAd();
}

void RemoteValues::autoInterstitial() {
    const AutoAdInterstitial& r = LoadRemoteValues.AutoAd_Interstitial;
    if (!r.AdStatus) return;  // stays disarmed: no further automatic interstitial
    // Same routing as showInterstitial, so an automatic TimerAd also takes its turn in the shared
    // rotation and may restart its countdown.
    if (lowMemory() || r.AdType == "Admob") {
        if (auto* a = networkA()) a->ShowInterstitialAd();
    } else if (r.AdType == "TimerAd") {
        timerInterstitial();
    } else if (auto* b = networkB()) {
        b->ShowInterstitial();
    }
    // Armed again whether or not a network was there to show anything, so the next attempt comes a
    // full interval later.
    AutoAdShow = true;
    currentTimeAutoAd = 0;
}

// Each list of placements is expanded with a local X to define its public methods. stem selects
// the record and, in most lists, the method name; interstitials take a separate op for the name,
// so method and record may differ there. A placement added to a list gets its methods here and its
// operations in describe, provided that the record and the declaration exist.
#define X(stem, cls)                                          \
    void RemoteValues::stem##_AppOpen_Ad() {                  \
        notePlacement(#stem "_AppOpen_Ad");                   \
        showAppOpen(LoadRemoteValues.AppOpen.stem##_AppOpen); \
    }
PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
#define X(stem, cls)                                       \
    void RemoteValues::Show_##stem##_Banner_Ad() {         \
        notePlacement("Show_" #stem "_Banner_Ad");         \
        showBanner(LoadRemoteValues.Banner.stem##_Banner); \
    }                                                      \
    void RemoteValues::Hide_##stem##_Banner_Ad() {         \
        notePlacement("Hide_" #stem "_Banner_Ad");         \
        hideBanner(LoadRemoteValues.Banner.stem##_Banner); \
    }
PARKLINE_BANNER_PLACEMENTS(X)
#undef X
#define X(stem, cls)                                                   \
    void RemoteValues::Show_##stem##_SquareBanner_Ad() {               \
        notePlacement("Show_" #stem "_SquareBanner_Ad");               \
        showSquare(LoadRemoteValues.SquareBanner.stem##_SquareBanner); \
    }                                                                  \
    void RemoteValues::Hide_##stem##_SquareBanner_Ad() {               \
        notePlacement("Hide_" #stem "_SquareBanner_Ad");               \
        hideSquare(LoadRemoteValues.SquareBanner.stem##_SquareBanner); \
    }
PARKLINE_SQUARE_PLACEMENTS(X)
#undef X
#define X(stem, cls, op)                                                     \
    void RemoteValues::op##_Interstitial_Ad() {                              \
        notePlacement(#op "_Interstitial_Ad");                               \
        showInterstitial(LoadRemoteValues.Interstitial.stem##_Interstitial); \
    }
PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
#define X(stem, cls)                                                                  \
    void RemoteValues::stem##_Rewarded_Ad(Reward onReward) {                          \
        notePlacement(#stem "_Rewarded_Ad");                                          \
        showRewarded(LoadRemoteValues.Rewarded.stem##_Rewarded, std::move(onReward)); \
    }
PARKLINE_REWARDED_PLACEMENTS(X)
#undef X

void RemoteValues::notePlacement(const char* name) {
    // A long session keeps only the recent moments; scripts look at the last few screens.
    if (placementCalls.size() >= kPlacementLogSize)
        placementCalls.erase(placementCalls.begin(),
                             placementCalls.begin() + kPlacementLogSize / 2);
    // Half the log goes in one erase, so the cost of shifting the entries is not paid on every
    // call. With a limit of 100, the call that finds 100 entries drops the oldest 50 and becomes
    // the 51st.
    placementCalls.emplace_back(name);
}

void RemoteValues::ShowAppOpenAd() {
    // Bypasses the placement records: neither a switched-off AdStatus nor the placement log
    // applies.
    if (auto* a = networkA()) a->ShowAppOpenAd();
}

bool RemoteValues::AppOpenFromBackGroundStatus() const {
    const auto& r = LoadRemoteValues.AppOpen.OnPause_AppOpen;
    // Stricter than showAppOpen, which ignores AdType: here the record must also name \"Admob\".
    return r.AdStatus && r.AdType == "Admob";
}

void RemoteValues::Show_Admob_Direct_Interstitial() {
    // The direct methods name their network themselves, so the records, the low-memory rule and
    // the timer rotation play no part. Network B may still pass the request on to A when it has
    // nothing ready.
    if (auto* a = networkA()) a->ShowInterstitialAd();
}

void RemoteValues::Show_Max_Direct_Interstitial() {
    if (auto* b = networkB()) b->ShowInterstitial();
}

void RemoteValues::Show_Rewarded_Video(Reward onReward) {
    if (auto* b = networkB()) b->ShowRewardedAd(std::move(onReward));
}

void RemoteValues::Show_Direct_Rewarded_Video(Reward onReward) {
    if (auto* b = networkB()) b->ShowRewardedAd(std::move(onReward));
}

// ---- analytics facade

std::string RemoteValues::numberText(float value) {
    // Whole values are written without a decimal part: 50.0 becomes \"50\". The finite test and
    // the size limit keep the conversion to long long defined, as converting infinity or a value
    // outside its range is not.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return std::to_string(static_cast<long long>(value));
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 2.5 becomes \"2.5\" whatever the locale. It adds no terminator, hence the string is built
    // from the returned end pointer.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

void RemoteValues::LogEventReporting(const std::string& eventName) {
    if (AnalyticsHub* hub = AnalyticsHub::current()) {
        hub->eventReporting().reportEvent(eventName);
        // Flushed after each event, so that it does not wait for later ones.
        hub->eventReporting().flush();
    }
}

void RemoteValues::LogAppAnalytics(const std::string& eventName) {
    if (AnalyticsHub* hub = AnalyticsHub::current()) hub->appAnalytics().logEvent(eventName);
}

void RemoteValues::designEvent(const std::string& name, bool toAppAnalytics) {
    // Each service is reached through its own hub lookup, so without a hub the whole call does
    // nothing.
    if (AnalyticsHub* hub = AnalyticsHub::current()) hub->gameAnalytics().designEvent(name);
    LogEventReporting(name);
    if (toAppAnalytics) LogAppAnalytics(name);
}

void RemoteValues::LogGameStart() {
    // The two opening events pass false and stay out of app analytics; the other design events go
    // to all three services.
    designEvent("Game_Start", false);
}
void RemoteValues::LogOpenFirst() {
    designEvent("Open_First", false);
}
void RemoteValues::LogPlayButton() {
    designEvent("Play_Button", true);
}
void RemoteValues::LogVehicle_Selected() {
    designEvent("Vehicle_Selected", true);
}
void RemoteValues::LogGameCompleteHome() {
    designEvent("Game_Complete_Home", true);
}
void RemoteValues::LogGameFailedHome() {
    designEvent("Game_Failed_Home", true);
}
void RemoteValues::LogGameCompleteRestart() {
    designEvent("Game_Complete_Restart", true);
}
void RemoteValues::LogGameFailedRestart() {
    designEvent("Game_Failed_Restart", true);
}
void RemoteValues::LogGameCompleteNext() {
    designEvent("Game_Complete_Next", true);
}
void RemoteValues::LogGamePauseHome() {
    designEvent("Game_Pause_Home", true);
}
void RemoteValues::LogGamePauseRestart() {
    designEvent("Game_Pause_Restart", true);
}
void RemoteValues::LogGamePauseResume() {
    designEvent("Game_Pause_Resume", true);
}
void RemoteValues::LogCustomEvent(const std::string& eventName) {
    designEvent(eventName, true);
}

void RemoteValues::LogModeNSelectedLevel(const std::string& mode, int level) {
    // Mode \"City\" and level 3 give \"Mode_City_Selected_Level_3\". The mode goes in unchanged,
    // so different spellings make different events.
    designEvent("Mode_" + mode + "_Selected_Level_" + std::to_string(level), true);
}

namespace {
int wholeScore(float score) {
    // Infinity and NaN both score 0, so infinity is not raised to the largest int.
    if (!std::isfinite(score)) return 0;
    // The constant is not representable as a float and rounds up to 2147483648, so this test
    // catches every value too large for int; the next float below is 2147483520, which fits.
    if (score >= 2147483647.0f) return 2147483647;
    // Written as a subtraction because 2147483648 itself does not fit in an int.
    if (score <= -2147483648.0f) return -2147483647 - 1;
    // 1999.9 becomes 1999 and -0.5 becomes 0.
    return static_cast<int>(score);  // toward zero
}
}  // namespace

void RemoteValues::LogLevelStart(const std::string& mode, int level) {
    const std::string name = "Mode_" + mode + "_Start_Level_" + std::to_string(level);
    // Level events reach game analytics as progression events instead of design events, which is
    // why designEvent is not used. A start has no score yet and sends 0.
    if (AnalyticsHub* hub = AnalyticsHub::current())
        hub->gameAnalytics().progressionEvent(ProgressionStatus::Start, name, 0);
    LogEventReporting(name);
    LogAppAnalytics(name);
}

void RemoteValues::LogLevelCompleteSuccessful(const std::string& mode, int level, float score) {
    const std::string name = "Mode_" + mode + "_Complete_Level_" + std::to_string(level);
    if (AnalyticsHub* hub = AnalyticsHub::current())
        hub->gameAnalytics().progressionEvent(ProgressionStatus::Complete, name, wholeScore(score));
    LogEventReporting(name);
    LogAppAnalytics(name);
}

void RemoteValues::LogLevelCompleteFailed(const std::string& mode, int level, float score) {
    // Differs from the success event in the status and in one word of the name:
    // \"Mode_City_Failed_Level_3\".
    const std::string name = "Mode_" + mode + "_Failed_Level_" + std::to_string(level);
    if (AnalyticsHub* hub = AnalyticsHub::current())
        hub->gameAnalytics().progressionEvent(ProgressionStatus::Fail, name, wholeScore(score));
    LogEventReporting(name);
    LogAppAnalytics(name);
}

void RemoteValues::LogRewardEvent(float amount, const std::string& rewardType) {
    if (AnalyticsHub* hub = AnalyticsHub::current())
        hub->gameAnalytics().resourceEvent(ResourceFlow::Sink, "VirtualCurrency", amount,
                                           rewardType, "");
    // An amount of 50 and the type \"Coins\" give \"VirtualCurrency_50_Reward Type_Coins_\". The
    // space and the trailing underscore are part of the event name, so tidying them would start a
    // new event.
    const std::string name =
        "VirtualCurrency_" + numberText(amount) + "_Reward Type_" + rewardType + "_";
    LogEventReporting(name);
    LogAppAnalytics(name);
}

// ---- inspection

void RemoteValues::describe(Describe& d) {
    d.field("TestAds", TestAds);
    d.field("CheckInternet", CheckInternet);
    d.field("timeToComplete", timeToComplete);
    d.field("timerStarted", timerStarted);
    d.field("timeToCompleteAutoAd", timeToCompleteAutoAd);
    d.field("AutoAdShow", AutoAdShow);
    d.field("timerStartedAutoAd", timerStartedAutoAd);
    d.field("admobAdShow", admobAdShow);
    // The running counters are listed beside their limits and flags, so an inspector can tell a
    // stopped timer from one still counting.
    d.field("currentTime", currentTime);
    d.field("currentTimeAutoAd", currentTimeAutoAd);
    d.field("MAXManager", MAXManager);
    d.field("AdmobManager", AdmobManager);

    d.op("FetchRemoteConfiguration", [this] { FetchRemoteConfiguration(); });
    // Applies the last fetched document again, or the built-in one if none has arrived, without
    // using the network.
    d.op("GetServerPlacementInfoResponse", [this] { GetServerPlacementInfoResponse(); });
    d.op("AssignAdIds", [this] { AssignAdIds(); });
// The generated operations call the public placement methods, so a script's calls land in
// placementCalls just like the game's.
#define X(stem, cls) d.op(#stem "_AppOpen_Ad", [this] { stem##_AppOpen_Ad(); });
    PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
#define X(stem, cls)                                                         \
    d.op("Show_" #stem "_Banner_Ad", [this] { Show_##stem##_Banner_Ad(); }); \
    d.op("Hide_" #stem "_Banner_Ad", [this] { Hide_##stem##_Banner_Ad(); });
    PARKLINE_BANNER_PLACEMENTS(X)
#undef X
#define X(stem, cls)                                                                     \
    d.op("Show_" #stem "_SquareBanner_Ad", [this] { Show_##stem##_SquareBanner_Ad(); }); \
    d.op("Hide_" #stem "_SquareBanner_Ad", [this] { Hide_##stem##_SquareBanner_Ad(); });
    PARKLINE_SQUARE_PLACEMENTS(X)
#undef X
#define X(stem, cls, opStem) \
    d.op(#opStem "_Interstitial_Ad", [this] { opStem##_Interstitial_Ad(); });
    PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
    // From a script a rewarded moment grants nothing but a log line.
#define X(stem, cls)                                                                   \
    d.op(#stem "_Rewarded_Ad", [this] {                                                \
        stem##_Rewarded_Ad([] { spdlog::info("[ads] reward of " #stem " granted"); }); \
    });
    PARKLINE_REWARDED_PLACEMENTS(X)
#undef X
    d.op("ShowAppOpenAd", [this] { ShowAppOpenAd(); });
    d.op("Show_Admob_Direct_Interstitial", [this] { Show_Admob_Direct_Interstitial(); });
    d.op("Show_Max_Direct_Interstitial", [this] { Show_Max_Direct_Interstitial(); });
    d.op("StartTimer", [this] { StartTimer(); });
    d.op("ResetTimer", [this] { ResetTimer(); });
    d.op("StartTimerAutoAd", [this] { StartTimerAutoAd(); });
    d.op("ResetTimerAutoAd", [this] { ResetTimerAutoAd(); });
    d.op("LogGameStart", [this] { LogGameStart(); });
    d.op("LogOpenFirst", [this] { LogOpenFirst(); });
    d.op("LogPlayButton", [this] { LogPlayButton(); });
    d.op("LogVehicle_Selected", [this] { LogVehicle_Selected(); });
    d.op("LogGameCompleteHome", [this] { LogGameCompleteHome(); });
    d.op("LogGameFailedHome", [this] { LogGameFailedHome(); });
    d.op("LogGameCompleteRestart", [this] { LogGameCompleteRestart(); });
    d.op("LogGameFailedRestart", [this] { LogGameFailedRestart(); });
    d.op("LogGameCompleteNext", [this] { LogGameCompleteNext(); });
    d.op("LogGamePauseHome", [this] { LogGamePauseHome(); });
    d.op("LogGamePauseRestart", [this] { LogGamePauseRestart(); });
    d.op("LogGamePauseResume", [this] { LogGamePauseResume(); });
    // The one operation that takes an argument: its text becomes the event name.
    d.opString("LogCustomEvent", [this](const std::string& n) { LogCustomEvent(n); });
}
