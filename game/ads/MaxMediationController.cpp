/*
 * Drives ad network B from first activation to revenue reporting. awake finds or builds the SDK,
 * start initialises it, and the callback installs one listener per format before asking for that
 * format's first ad. From then on the listeners keep the full-screen ads stocked: a closed or
 * failed ad leads to another load. Show requests go straight to the SDK, and the full-screen ones
 * fall back to network A when nothing is ready. Both controllers share network A's ShowingAd flag,
 * raised here before a show and lowered through the notices.
 */
#include "game/ads/MaxMediationController.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/GameSettings.hpp"
#include "game/ads/GoogleAdMobController.hpp"
#include "game/analytics/AnalyticsHub.hpp"
#include "services/Settings.hpp"

using Info = AdNetworkBSimulator::AdInfo;

namespace {

// The SDK may be the app's and outlive this controller: every notice is bound to it and dropped
// once it is gone.
AdNetworkBSimulator::Listener owned(const Component* owner, AdNetworkBSimulator::Listener l) {
    // Each slot is bound one by one, so a callback added to Listener needs its own line here, or
    // it could still fire into a destroyed controller.
    bindOwner(owner, l.loaded);
    bindOwner(owner, l.loadFailed);
    bindOwner(owner, l.displayed);
    bindOwner(owner, l.displayFailed);
    bindOwner(owner, l.clicked);
    bindOwner(owner, l.hidden);
    bindOwner(owner, l.rewardReceived);
    bindOwner(owner, l.revenuePaid);
    return l;
}

}  // namespace

// Until the ad configuration switches the controller on it has no SDK, and every request does
// nothing.
MaxMediationController::MaxMediationController() = default;

// An SDK of our own needs no clearing, since it is destroyed together with this object.
MaxMediationController::~MaxMediationController() {
    // An SDK the app owns outlives us: leave it no listener that points here.
    if (sdk_ && sdk_ != ownSdk_.get())
        for (AdFormat f :
             {AdFormat::Banner, AdFormat::Square, AdFormat::Interstitial, AdFormat::Rewarded})
            sdk_->setListener(f, {});
}

void MaxMediationController::awake() {
    // The first controller keeps the static slot; a later one leaves it alone. The reset lambda
    // captures nothing, so it can run after this object is gone.
    if (!Instance) {
        Instance = this;
        rt().setStaticInstance(kTypeName, this);
        rt().addStaticReset(kTypeName, [] { Instance = nullptr; });
    }
    object()->root()->dontDestroyOnLoad = true;
    // A simulator published by the app wins. Only without one is a private copy built, and ownSdk_
    // stays null otherwise, which is how update and the destructor tell the two cases apart.
    sdk_ = rt().service<AdNetworkBSimulator>();
    if (!sdk_) {
        ownSdk_ = std::make_unique<AdNetworkBSimulator>(
            AdSimConfig::fromSettings(gameSettings(), "adSimB"));
        sdk_ = ownSdk_.get();
    }
    // A key already set on the component takes precedence over the settings.
    if (MaxSdkKey.empty()) MaxSdkKey = gameSettings().getString("adNetworkB.sdkKey");
}

void MaxMediationController::onDestroy() {
    // Only the registered controller clears the slot, so destroying a second copy leaves the first
    // reachable.
    if (Instance == this) {
        Instance = nullptr;
        rt().clearStaticInstance(kTypeName, this);
    }
}

void MaxMediationController::update() {
    // Only our own SDK is ticked; advancing one the app published is left to the app. Unscaled
    // time keeps ad loading and display moving while the game is paused.
    if (ownSdk_) ownSdk_->tick(rt().clock.unscaledDeltaTime);
}

float MaxMediationController::retryDelay(int failures) {
    // Two to the power of the failure count, with the count held to 0..6: 1 failure gives 2
    // seconds, 3 give 8, and 9 are cut to 6 and give 64. The lower bound also matters because
    // shifting by a negative count is undefined.
    return static_cast<float>(1 << std::min(6, std::max(0, failures)));
}

void MaxMediationController::start() {
    // Needs awake to have run, since sdk_ is used without a check. The key goes in before
    // initialize, and the callback is bound to this component so that a late answer cannot reach a
    // destroyed one.
    sdk_->setSdkKey(MaxSdkKey);
    sdk_->initialize(ownedBy(this, [this] { initialised(); }));
}

void MaxMediationController::initialised() {
    spdlog::info("MAX SDK Initialized");

    AdNetworkBSimulator::Listener banner;
    banner.loaded = [](const std::string&, const Info&) { spdlog::info("MAX Banner loaded"); };
    banner.loadFailed = [](const std::string&, int code) {
        spdlog::info("MAX Banner failed to load with error code: {}",
                     AdNetworkBSimulator::errorName(code));
    };
    banner.clicked = [](const std::string&, const Info&) { spdlog::info("MAX Banner clicked"); };
    banner.revenuePaid = [this](const std::string&, const Info& i) { revenuePaid(i); };
    sdk_->setListener(AdFormat::Banner, owned(this, std::move(banner)));
    // Created after its listener is set, so that no early notice is lost; the other formats keep
    // the same order. The identifier is read at this moment, so it must be assigned before the SDK
    // reports itself initialised.
    sdk_->createBanner(BannerAdUnitId, AdAnchor::BottomCenter);

    AdNetworkBSimulator::Listener inter;
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    inter.loaded = [this](const std::string&, const Info&) { interstitialRetryAttempt = 0; };
    inter.loadFailed = [this](const std::string&, int code) {
        // Counted before the delay is worked out: the first failure passes 1 and waits 2 seconds,
        // the second passes 2 and waits 4.
        ++interstitialRetryAttempt;
        spdlog::info("MAX Interstitial failed to load with error code: {}",
                     AdNetworkBSimulator::errorName(code));
        // On the real clock, as the SDK's own retries would be: a paused game keeps loading.
        rt().scheduler.invoke(
            this, "LoadInterstitial", retryDelay(interstitialRetryAttempt),
            [this] { loadInterstitial(); }, TimeKind::Real);
    };
    inter.displayFailed = [this](const std::string&, int code, const Info&) {
        spdlog::info("MAX Interstitial failed to display with error code: {}",
                     AdNetworkBSimulator::errorName(code));
        // A capped show put nothing on screen: the flag raised for it must not keep holding
        // back network A's app-open ads.
        if (code == AdNetworkBSimulator::kErrorFrequencyCapped)
            if (auto* a = GoogleAdMobController::Instance) a->ShowingAd = false;
        // Reloads at once and leaves the retry count alone, because the back-off is for failed
        // loads only.
        loadInterstitial();
    };
    inter.hidden = [this](const std::string&, const Info&) {
        spdlog::info("MAX Interstitial dismissed");
        // Lowers the flag after a delay instead of at once, so the app-open ad does not follow
        // directly on the ad the player has just closed.
        if (auto* a = GoogleAdMobController::Instance) a->ShowingAdStatus();
        loadInterstitial();
    };
    inter.revenuePaid = [this](const std::string&, const Info& i) { revenuePaid(i); };
    sdk_->setListener(AdFormat::Interstitial, owned(this, std::move(inter)));
    loadInterstitial();

    AdNetworkBSimulator::Listener rew;
    rew.loaded = [this](const std::string&, const Info&) { rewardedRetryAttempt = 0; };
    rew.loadFailed = [this](const std::string&, int code) {
        ++rewardedRetryAttempt;
        spdlog::info("MAX Rewarded ad failed to load with error code: {}",
                     AdNetworkBSimulator::errorName(code));
        // Same back-off as the interstitial, but with its own counter and its own invoke name, so
        // trouble with one format does not slow the other.
        rt().scheduler.invoke(
            this, "LoadRewardedAd", retryDelay(rewardedRetryAttempt), [this] { loadRewarded(); },
            TimeKind::Real);
    };
    rew.displayFailed = [this](const std::string&, int code, const Info&) {
        spdlog::info("MAX Rewarded ad failed to display with error code: {}",
                     AdNetworkBSimulator::errorName(code));
        loadRewarded();
    };
    rew.displayed = [](const std::string&, const Info&) { spdlog::info("MAX Rewarded displayed"); };
    rew.clicked = [](const std::string&, const Info&) { spdlog::info("MAX Rewarded clicked"); };
    rew.hidden = [this](const std::string&, const Info&) {
        spdlog::info("MAX Rewarded ad dismissed");
        if (auto* a = GoogleAdMobController::Instance) a->ShowingAdStatus();
        loadRewarded();
    };
    // Taken before it runs, so a notice that comes twice grants once.
    rew.rewardReceived = [this](const std::string&, const Info&) {
        spdlog::info("MAX Rewarded ad received reward");
        if (RewardedCallBack) {
            auto grant = std::move(RewardedCallBack);
            // Emptied explicitly, because a moved-from std::function is left in an unspecified
            // state, and before grant runs, so that a reward handler which requests another video
            // does not have its new callback wiped.
            RewardedCallBack = nullptr;
            grant();
        }
    };
    rew.revenuePaid = [this](const std::string&, const Info& i) { revenuePaid(i); };
    sdk_->setListener(AdFormat::Rewarded, owned(this, std::move(rew)));
    loadRewarded();

    AdNetworkBSimulator::Listener mrec;
    mrec.loaded = [](const std::string&, const Info&) { spdlog::info("MAX MREC loaded"); };
    mrec.loadFailed = [](const std::string&, int code) {
        spdlog::info("MAX MREC failed to load with error code: {}",
                     AdNetworkBSimulator::errorName(code));
    };
    mrec.clicked = [](const std::string&, const Info&) { spdlog::info("MAX MREC clicked"); };
    mrec.revenuePaid = [this](const std::string&, const Info& i) { revenuePaid(i); };
    sdk_->setListener(AdFormat::Square, owned(this, std::move(mrec)));
    // Starts at the configured position; ShowMaxSqaureBanner moves it before every show.
    sdk_->createMRec(MRecAdUnitId, toAnchor(MREC_Banner_Pos));
}

void MaxMediationController::loadInterstitial() {
    // Null until awake has run, in which case the request is dropped.
    if (!sdk_) return;
    sdk_->loadInterstitial(InterstitialAdUnitId);
}
void MaxMediationController::loadRewarded() {
    if (!sdk_) return;
    sdk_->loadRewarded(RewardedAdUnitId);
}

void MaxMediationController::Show_MAX_Banner(MRECBannerPosition position) {
    if (!sdk_) return;
    sdk_->setBannerPosition(BannerAdUnitId, toAnchor(position));
    // Once adaptive, always adaptive: the parameter is never set back.
    if (position == MRECBannerPosition::BottomCenter || position == MRECBannerPosition::TopCenter)
        sdk_->setBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
    sdk_->showBanner(BannerAdUnitId);
}

void MaxMediationController::Hide_MAX_Banner() {
    if (!sdk_) return;
    sdk_->hideBanner(BannerAdUnitId);
}

void MaxMediationController::ShowMaxSqaureBanner(MRECBannerPosition position) {
    if (!sdk_) return;
    sdk_->updateMRecPosition(MRecAdUnitId, toAnchor(position));
    sdk_->showMRec(MRecAdUnitId);
}

void MaxMediationController::HideMaxSqaureBanner() {
    if (!sdk_) return;
    sdk_->hideMRec(MRecAdUnitId);
}

void MaxMediationController::ShowInterstitial() {
    if (!sdk_) return;
    if (sdk_->isInterstitialReady(InterstitialAdUnitId)) {
        // Raised before the show call, so that a failure notice arriving during that call can
        // still lower it; raising it afterwards would undo that.
        if (auto* a = GoogleAdMobController::Instance) a->ShowingAd = true;
        sdk_->showInterstitial(InterstitialAdUnitId);
        return;
    }
    // No load is requested here, unlike in ShowRewardedAd: the failed, hidden and display-failed
    // notices already keep one coming.
    if (auto* a = GoogleAdMobController::Instance) a->ShowInterstitialAd();
    spdlog::info("MAX Interstitial Ad not ready");
}

void MaxMediationController::ShowRewardedAd(std::function<void()> RewardCallback) {
    if (!sdk_) return;
    // Replaces the callback of an earlier request that has not been granted yet. It is stored
    // before the show because the reward notice takes it from this member.
    RewardedCallBack = std::move(RewardCallback);
    auto* a = GoogleAdMobController::Instance;
    if (a) a->ShowingAd = true;
    if (sdk_->isRewardedReady(RewardedAdUnitId)) {
        sdk_->showRewarded(RewardedAdUnitId);
        return;
    }
    // Network A takes the callback over; we let go of it, so one request can never be granted
    // by both networks.
    if (a) {
        auto handOver = std::move(RewardedCallBack);
        RewardedCallBack = nullptr;
        a->ShowRewardedAd(std::move(handOver));
    }
    // Asks for a video for the next request without waiting for a pending retry.
    loadRewarded();
    spdlog::info("MAX Rewarded Ad not ready");
}

void MaxMediationController::subscribeRevenue(std::function<void(const AdImpression&)> l) {
    // There is no way to unsubscribe, so whatever a listener captures must stay valid as long as
    // this controller can report revenue.
    revenueListeners_.push_back(std::move(l));
}

void MaxMediationController::revenuePaid(const Info& info) {
    AdImpression imp{info.networkName, info.adUnitId, info.format, info.revenue};
    // Without a hub the analytics part is skipped, but the subscribers below still get the
    // impression.
    if (AnalyticsHub* hub = AnalyticsHub::current()) {
        const std::string platform = gameSettings().getString("adNetworkB.platformName");
        std::vector<AppAnalyticsService::Param> params = {
            {"ad_platform", platform},       {"ad_source", info.networkName},
            {"ad_unit_name", info.adUnitId}, {"ad_format", info.format},
            {"value", info.revenue},         {"currency", std::string("USD")}};
        // The same parameters go out under two event names. The attribution service takes text
        // values, hence the second map, with the amount passed through revenueText.
        hub->appAnalytics().logEvent("ad_impression", params);
        hub->appAnalytics().logEvent("paid_ad_impression", params);
        std::map<std::string, std::string> values = {{"ad_platform", platform},
                                                     {"ad_source", info.networkName},
                                                     {"ad_unit_name", info.adUnitId},
                                                     {"ad_format", info.format},
                                                     {"value", revenueText(info.revenue)},
                                                     {"currency", "USD"}};
        hub->attribution().trackEvent("paid_ad_impression", values);
        hub->attribution().trackAdRevenue(platform, AdMediation::NetworkBMediation, info.revenue,
                                          "USD", values);
    }
    // Iterates over a copy, so a listener that subscribes another one cannot invalidate the loop;
    // the newcomer hears from the next impression on.
    auto listeners = revenueListeners_;
    for (auto& l : listeners) l(imp);
}

void MaxMediationController::describe(Describe& d) {
    d.field("BannerAdUnitId", BannerAdUnitId);
    d.field("InterstitialAdUnitId", InterstitialAdUnitId);
    d.field("RewardedAdUnitId", RewardedAdUnitId);
    d.field("MRecAdUnitId", MRecAdUnitId);
    d.field("interstitialRetryAttempt", interstitialRetryAttempt);
    d.field("rewardedRetryAttempt", rewardedRetryAttempt);
    d.op("ShowInterstitial", [this] { ShowInterstitial(); });
    d.op("Hide_MAX_Banner", [this] { Hide_MAX_Banner(); });
    d.op("HideMaxSqaureBanner", [this] { HideMaxSqaureBanner(); });
}
