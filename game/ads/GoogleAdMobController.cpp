/*
 * Runs banner, interstitial, rewarded and app-open ads over a shared or privately owned simulator.
 * awake must choose the simulator before start initializes it; the initialization callback then
 * requests the full-screen ads, while banners wait for a request. Banner, interstitial and
 * rewarded listeners move on to a further ad id when a load fails, and paid notices of all kinds
 * are forwarded as revenue. The full-screen kinds share ShowingAd, which keeps an app-open ad from
 * appearing over another ad when the app returns to the foreground.
 */
#include "game/ads/GoogleAdMobController.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/GameSettings.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/analytics/AnalyticsHub.hpp"
#include "services/Settings.hpp"

namespace {

// Without a current hub the event is dropped, so ads keep working when analytics are absent.
void adEvent(AdEventAction action, AdEventType type, const char* placement) {
    if (AnalyticsHub* hub = AnalyticsHub::current())
        hub->gameAnalytics().adEvent(action, type, "Admob", placement);
}

// The SDK may be the app's and outlive this controller: every notice is bound to it and dropped
// once it is gone.
AdNetworkASimulator::Listener owned(const Component* owner, AdNetworkASimulator::Listener l) {
    // Each callback is bound separately. A callback added to the listeners below must be bound
    // here too, or a shared SDK could still call it after the controller is gone.
    bindOwner(owner, l.loaded);
    bindOwner(owner, l.failedToLoad);
    bindOwner(owner, l.opening);
    bindOwner(owner, l.closed);
    bindOwner(owner, l.failedToShow);
    bindOwner(owner, l.impression);
    bindOwner(owner, l.paid);
    bindOwner(owner, l.userEarnedReward);
    return l;
}

// Read whenever an ad is created, so a change to TestAds affects later ads but not those already
// made. Without RemoteValues the configured ids are used.
bool testAds() {
    return RemoteValues::Instance && RemoteValues::Instance->TestAds;
}

}  // namespace

// Until the ad configuration switches the controller on it has woken without an SDK, and
// every request (from the dispatcher, before or without a configuration) does nothing.
GoogleAdMobController::GoogleAdMobController() = default;

// A duplicate turned away in awake never received sdk_, so its destruction skips this cleanup and
// leaves the surviving controller's app-state listener in place.
GoogleAdMobController::~GoogleAdMobController() {
    // The SDK may be the app's and outlive us: take back every listener that points here.
    if (sdk_ && sdk_ != ownSdk_.get()) {
        for (Handle h : {bannerView_, squareBannerView_, interstitialAd_, rewardedAd_, appOpenAd_})
            if (h) sdk_->destroy(h);
        sdk_->setAppStateListener(nullptr);
    }
}

// The first controller wins. A later one asks for its own object to be destroyed and returns
// before taking an SDK, so its sdk_ stays null and its requests do nothing.
void GoogleAdMobController::awake() {
    if (Instance && Instance != this) {
        rt().destroy(object());
        return;
    }
    Instance = this;
    rt().setStaticInstance(kTypeName, this);
    // The reset captures nothing, so it does not depend on this controller still being alive when
    // it runs.
    rt().addStaticReset(kTypeName, [] { Instance = nullptr; });
    // Reached through RemoteValues for the whole run, so it goes wherever RemoteValues goes.
    object()->root()->dontDestroyOnLoad = true;

    // sdk_ is the pointer used everywhere; ownSdk_ is filled only when no service is published,
    // and so also tells update and the destructor who owns the simulator.
    sdk_ = rt().service<AdNetworkASimulator>();
    if (!sdk_) {
        ownSdk_ = std::make_unique<AdNetworkASimulator>(
            AdSimConfig::fromSettings(gameSettings(), "adSimA"));
        sdk_ = ownSdk_.get();
    }
    const Settings& s = gameSettings();
    // The order is the one unitId indexes: banner, interstitial, rewarded, app-open. Square
    // banners share entry 0.
    testIds_[0] = s.getString("adNetworkA.testBannerId");
    testIds_[1] = s.getString("adNetworkA.testInterstitialId");
    testIds_[2] = s.getString("adNetworkA.testRewardedId");
    testIds_[3] = s.getString("adNetworkA.testAppOpenId");
}

// Only the registered controller clears the registration, so destroying a duplicate does not
// unregister the live one.
void GoogleAdMobController::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        rt().clearStaticInstance(kTypeName, this);
    }
}

void GoogleAdMobController::start() {
    // Besides stopping duplicates, this check protects the calls below, since a duplicate has no
    // sdk_ to dereference.
    if (Instance != this) return;
    // The simulator has no request configuration or test devices to set; the targeting keyword
    // and test-device identifier are settings kept for a real SDK.
    sdk_->initialize(ownedBy(this, [this] {
        spdlog::info("Admob Initialization completed.");
        RequestAndLoadInterstitialAd();
        RequestAndLoadRewardedAd();
        RequestAndLoadAppOpenAd();
    }));
    sdk_->setAppStateListener(
        ownedBy(this, [this](bool foreground) { OnAppStateChanged(foreground); }));
}

// Unscaled time lets ads progress while the game's time scale is zero.
void GoogleAdMobController::update() {
    // Only our own SDK is ours to run; the app runs the one it published.
    if (ownSdk_) ownSdk_->tick(rt().clock.unscaledDeltaTime);
}

double GoogleAdMobController::now() const {
    return rt().clock.realTime;
}

// Returns a reference, either to a stored test id or to the string passed in, so the caller's
// string must outlive the use of the result.
const std::string& GoogleAdMobController::unitId(AdFormat format,
                                                 const std::string& configured) const {
    if (!testAds()) return configured;
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::Square:
            return testIds_[0];
        case AdFormat::Interstitial:
            return testIds_[1];
        case AdFormat::Rewarded:
            return testIds_[2];
        case AdFormat::AppOpen:
            return testIds_[3];
    }
    return configured;
}

void GoogleAdMobController::revenueReport(std::int64_t valueMicros, const std::string& currency) {
    AnalyticsHub* hub = AnalyticsHub::current();
    // The amount arrives in millionths of a currency unit: 2,500 micros becomes 0.0025.
    double revenue = static_cast<double>(valueMicros) / 1000000.0;
    // The network's own currency code only goes to the log; the report is always in USD.
    spdlog::info("Admob paid {} micro-units ({})", valueMicros, currency);
    // The log line above is still written when there is no hub; only the attribution report is
    // skipped.
    if (!hub) return;
    const std::string platform = gameSettings().getString("adNetworkA.platformName");
    hub->attribution().trackAdRevenue(
        platform, AdMediation::NetworkA, revenue, "USD",
        {{"ad_platform", platform}, {"value", revenueText(revenue)}, {"currency", "USD"}});
}

// ---- banners

void GoogleAdMobController::createBanner(bool square, BannerSize size, AdAnchor position) {
    // One routine serves both banner shapes; square selects the handle, the id index and the ids.
    // The views are independent, so both can exist at once.
    const char* placement = square ? "SquareBanner" : "Banner";
    AdNetworkASimulator::Listener l;
    l.loaded = [placement] { adEvent(AdEventAction::Loaded, AdEventType::Banner, placement); };
    l.failedToLoad = [this, square, size, position, placement](int, const std::string& msg) {
        adEvent(AdEventAction::FailedShow, AdEventType::Banner, placement);
        // References to the members, so the retry below updates the controller's own handle and
        // index.
        Handle& view = square ? squareBannerView_ : bannerView_;
        int& current = square ? currentSquareBanner : currentBanner;
        spdlog::info("Admob {} ad failed to load with error: {}",
                     square ? "Square Banner" : "Banner", msg);
        // The index runs from 0 to 2. Starting at 0, failures move it to 1 and then 2, and a third
        // failure ends the attempts.
        if (current >= 2) {
            spdlog::info("{}", square ? "Failed to load all Admob Sqaure banners."
                                      : "Failed to load all Admob Banners.");
            return;
        }
        sdk_->destroy(view);
        // The handle must be zero before the new request, because a nonzero one makes the request
        // method show the existing view instead of creating one with the next id.
        view = 0;
        ++current;
        if (square)
            RequestSquareBannerAd(position);
        else
            RequestBannerAd(size, position);
    };
    l.opening = [placement] { adEvent(AdEventAction::Clicked, AdEventType::Banner, placement); };
    l.closed = [placement] { spdlog::info("Admob {} ad closed.", placement); };
    l.paid = [this, placement](std::int64_t micros, const std::string& currency) {
        // A banner's Shown event goes out with its paid notice, whereas interstitial and rewarded
        // ads send theirs just before the show call.
        adEvent(AdEventAction::Shown, AdEventType::Banner, placement);
        revenueReport(micros, currency);
    };
    if (square) {
        squareBannerView_ = sdk_->createBanner(
            AdFormat::Square, unitId(AdFormat::Square, Admob_SquareBanner_Ids[currentSquareBanner]),
            BannerSize::MediumRectangle, position, owned(this, std::move(l)));
        // Loading starts only after the handle is stored, so a failure reported during the call
        // finds the view it has to destroy.
        sdk_->load(squareBannerView_);
    } else {
        bannerView_ = sdk_->createBanner(AdFormat::Banner,
                                         unitId(AdFormat::Banner, Admob_Banner_Ids[currentBanner]),
                                         size, position, owned(this, std::move(l)));
        sdk_->load(bannerView_);
    }
}

void GoogleAdMobController::RequestBannerAd(BannerSize size, AdAnchor position) {
    if (!sdk_) return;
    spdlog::info("Requesting Admob Banner ad.");
    // Once made, the banner keeps its first size and position.
    if (bannerView_) {
        sdk_->show(bannerView_);
        return;
    }
    createBanner(false, size, position);
}

// Hides the view but keeps its handle, so the next RequestBannerAd shows the same banner again
// without creating another.
void GoogleAdMobController::DestroyBannerAd() {
    if (!sdk_) return;
    if (bannerView_) sdk_->hide(bannerView_);
}

void GoogleAdMobController::RequestSquareBannerAd(AdAnchor position) {
    if (!sdk_) return;
    spdlog::info("Requesting Admob Square Banner ad.");
    if (squareBannerView_) {
        sdk_->show(squareBannerView_);
        return;
    }
    createBanner(true, BannerSize::MediumRectangle, position);
}

// As with the ordinary banner, the square view survives and a later request brings it back where
// it was first placed.
void GoogleAdMobController::DestroySquareBannerAd() {
    if (!sdk_) return;
    if (squareBannerView_) sdk_->hide(squareBannerView_);
}

// ---- interstitial

void GoogleAdMobController::loadInterstitial(int slot) {
    if (!sdk_) return;
    spdlog::info("Requesting Admob Interstitial ad{}.", slot);
    // Only one interstitial is held at a time. A retry or a reload after closing therefore drops
    // the previous ad before creating its successor.
    DestroyInterstitialAd();
    const std::string& id = slot == 1   ? Admob_Interstitial_Id
                            : slot == 2 ? Admob_Interstitial_Id2
                                        : Admob_Interstitial_Id3;
    AdNetworkASimulator::Listener l;
    constexpr auto type = AdEventType::Interstitial;
    l.loaded = [] { adEvent(AdEventAction::Loaded, type, "Interstitial"); };
    l.failedToLoad = [this, slot](int, const std::string& msg) {
        adEvent(AdEventAction::FailedShow, type, "Interstitial");
        spdlog::info("Admob Interstitial ad{} failed to load with error: {}", slot, msg);
        // Slots are tried in order: a failure in slot 1 loads slot 2, then slot 3, and a failure
        // there ends the chain.
        if (slot < 3) loadInterstitial(slot + 1);
    };
    l.opening = [this] {
        adEvent(AdEventAction::Clicked, type, "Interstitial");
        ShowingAd = true;
    };
    l.closed = [this, slot] {
        // The replacement uses the slot that just worked, so closing an ad from slot 2 loads slot
        // 2 again rather than starting over.
        loadInterstitial(slot);
        ShowingAdStatus();
    };
    l.failedToShow = [this, slot](int, const std::string& msg) {
        spdlog::info("Admob Interstitial ad{} failed to show with error: {}", slot, msg);
        if (slot < 3) loadInterstitial(slot + 1);
        // Nothing reached the screen, so the flag drops at once instead of after the delay used on
        // closing.
        ShowingAd = false;
    };
    l.impression = [] { spdlog::info("Admob Interstitial ad recorded an impression."); };
    l.paid = [this](std::int64_t micros, const std::string& cur) { revenueReport(micros, cur); };
    interstitialAd_ = sdk_->createFullScreen(
        AdFormat::Interstitial, unitId(AdFormat::Interstitial, id), owned(this, std::move(l)));
    sdk_->load(interstitialAd_);
}

void GoogleAdMobController::ShowInterstitialAd() {
    if (!sdk_) return;
    if (interstitialAd_ && sdk_->isLoaded(interstitialAd_)) {
        adEvent(AdEventAction::Shown, AdEventType::Interstitial, "Interstitial");
        // Set before the show: a failure the simulator reports at once must be able to clear it.
        ShowingAd = true;
        sdk_->show(interstitialAd_);
        return;
    }
    spdlog::info("Admob Interstitial ad is not ready yet.");
    ShowingAd = true;
    RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (!sdk_) return;
    if (interstitialAd_) sdk_->destroy(interstitialAd_);
    // Zeroing the handle makes ShowInterstitialAd treat the ad as not ready instead of using a
    // destroyed one.
    interstitialAd_ = 0;
}

// ---- rewarded

void GoogleAdMobController::loadRewarded(int slot) {
    // The rewarded ad follows the same three-slot chain as the interstitial, with its own handle
    // and ids.
    if (!sdk_) return;
    if (slot == 1)
        spdlog::info("Requesting Admob Rewarded ad.");
    else
        spdlog::info("Requesting Admob Rewarded ad{}.", slot);
    if (rewardedAd_) sdk_->destroy(rewardedAd_);
    rewardedAd_ = 0;
    const std::string& id = slot == 1   ? Admob_Rewarded_Id
                            : slot == 2 ? Admob_Rewarded_Id2
                                        : Admob_Rewarded_Id3;
    AdNetworkASimulator::Listener l;
    constexpr auto type = AdEventType::RewardedVideo;
    l.loaded = [] { adEvent(AdEventAction::Loaded, type, "Rewarded"); };
    l.failedToLoad = [this, slot](int, const std::string& msg) {
        adEvent(AdEventAction::FailedShow, type, "Rewarded");
        spdlog::info("Admob Rewarded ad{} failed to load with error: {}", slot, msg);
        if (slot < 3) loadRewarded(slot + 1);
        // ShowRewardedAd raises ShowingAd even when it must request an ad first, so a failed load
        // has to schedule the flag's release too.
        ShowingAdStatus();
    };
    l.opening = [this] {
        adEvent(AdEventAction::Clicked, type, "Rewarded");
        ShowingAd = true;
    };
    l.failedToShow = [this, slot](int, const std::string& msg) {
        spdlog::info("Admob Rewarded ad{} failed to show with error: {}", slot, msg);
        if (slot < 3) loadRewarded(slot + 1);
        ShowingAd = false;
    };
    l.closed = [this, slot] {
        loadRewarded(slot);
        ShowingAdStatus();
    };
    // This notice is only logged; granting here as well would pay the player twice, since the paid
    // listener runs the callback.
    l.userEarnedReward = [](double amount, const std::string&) {
        spdlog::info("Admob User earned Reward ad reward: {}", amount);
    };
    l.impression = [] { spdlog::info("Admob Rewarded ad recorded an impression."); };
    // The reward is granted on the paid notice, once: the callback is taken before it runs.
    l.paid = [this](std::int64_t micros, const std::string& cur) {
        if (RewardedCallBack) {
            auto grant = std::move(RewardedCallBack);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly. A
            // second paid notice then finds no callback, and a new one stored while grant runs is
            // not overwritten.
            RewardedCallBack = nullptr;
            grant();
        }
        revenueReport(micros, cur);
    };
    rewardedAd_ = sdk_->createFullScreen(AdFormat::Rewarded, unitId(AdFormat::Rewarded, id),
                                         owned(this, std::move(l)));
    sdk_->load(rewardedAd_);
}

void GoogleAdMobController::ShowRewardedAd(std::function<void()> RewardCallback) {
    if (!sdk_) return;
    // Stored before the show, because the paid notice looks for it there. A new call replaces a
    // callback that has not been granted yet.
    RewardedCallBack = std::move(RewardCallback);
    if (!rewardedAd_) {
        spdlog::info("Admob Rewarded ad is not ready yet.");
        ShowingAd = true;
        RequestAndLoadRewardedAd();
        return;
    }
    adEvent(AdEventAction::Shown, AdEventType::RewardedVideo, "Rewarded");
    ShowingAd = true;
    sdk_->show(rewardedAd_);  // loaded or not: a failure comes back as failed-to-show
}

// ---- app-open

void GoogleAdMobController::RequestAndLoadAppOpenAd() {
    if (!sdk_) return;
    spdlog::info("Requesting Admob App Open ad.");
    // The listeners are built before createFullScreen returns the handle, so they share this cell,
    // which is filled afterwards. Each request has its own cell, so old listeners keep referring
    // to their own ad.
    auto holder = std::make_shared<Handle>(0);
    AdNetworkASimulator::Listener l;
    l.loaded = [this, holder] {
        spdlog::info("Admob App Open ad loaded. Please background the app and return.");
        // Published only once loaded, so appOpenAd_ never names an ad still loading. The expiry
        // counts from this moment: loaded at 100 seconds, the ad lapses at 100 plus
        // APPOPEN_TIMEOUT.
        appOpenAd_ = *holder;
        appOpenExpireTime = now() + APPOPEN_TIMEOUT;
    };
    l.failedToLoad = [this, holder](int, const std::string& msg) {
        spdlog::info("Admob App Open ad failed to load with error: {}", msg);
        // appOpenAd_ needs no reset here, since it is set only by the loaded listener.
        sdk_->destroy(*holder);
    };
    l.opening = [this] { ShowingAd = true; };
    l.closed = [this, holder] {
        isShowingAppOpenAd = false;
        RequestAndLoadAppOpenAd();
        ShowingAd = false;
        sdk_->destroy(*holder);
        // The replacement was requested above and may already have stored its handle. The
        // comparison clears appOpenAd_ only if it still names the closed ad.
        if (appOpenAd_ == *holder) appOpenAd_ = 0;
    };
    l.failedToShow = [this, holder](int, const std::string& msg) {
        spdlog::info("Admob App Open ad failed to present with error: {}", msg);
        // Cleared so that a later ad can count as available; while this stays set,
        // IsAppOpenAdAvailable returns false.
        isShowingAppOpenAd = false;
        sdk_->destroy(*holder);
        if (appOpenAd_ == *holder) appOpenAd_ = 0;
    };
    l.impression = [] { spdlog::info("Admob App Open ad recorded an impression."); };
    l.paid = [this](std::int64_t micros, const std::string& cur) { revenueReport(micros, cur); };
    *holder = sdk_->createFullScreen(AdFormat::AppOpen, unitId(AdFormat::AppOpen, Admob_AppOpen_Id),
                                     owned(this, std::move(l)));
    sdk_->load(*holder);
}

// The ad must be loaded, unexpired and not already on screen. At exactly the expiry time it no
// longer counts as available.
bool GoogleAdMobController::IsAppOpenAdAvailable() const {
    return !isShowingAppOpenAd && appOpenAd_ != 0 && now() < appOpenExpireTime;
}

void GoogleAdMobController::ShowAppOpenAd() {
    if (!sdk_) return;
    if (IsAppOpenAdAvailable() && !ShowingAd) {
        // Set before the show, so a failure reported during the call can clear it. ShowingAd is
        // left to the opening listener.
        isShowingAppOpenAd = true;
        sdk_->show(appOpenAd_);
        return;
    }
    if (!IsAppOpenAdAvailable()) spdlog::info("Admob App Open ad is not available.");
    spdlog::info("Showing Ad Thats Why No App Open Shown");
}

// Going to the background is only logged. On return, an app-open ad needs ShowingAd to be down and
// the remote setting on; a missing RemoteValues counts as off.
void GoogleAdMobController::OnAppStateChanged(bool foreground) {
    spdlog::info("Admob App State is {}", foreground ? "Foreground" : "Background");
    if (!foreground) return;
    spdlog::info("Admob Status of Ad = {}", ShowingAd);
    if (ShowingAd) {
        spdlog::info("Showing Ad Thats Why App Open Not Shown");
        return;
    }
    if (RemoteValues::Instance && RemoteValues::Instance->AppOpenFromBackGroundStatus())
        ShowAppOpenAd();
    else
        spdlog::info("App Open is Off From Remote Setting.");
}

// The one-second delay keeps ShowingAd up just after an ad closes, so a foreground notice arriving
// in that time does not bring up an app-open ad.
void GoogleAdMobController::ShowingAdStatus() {
    // On the real clock: a paused game must not keep the flag up for good.
    rt().scheduler.invoke(
        this, "OffAdNow", 1.0f, [this] { OffAdNow(); }, TimeKind::Real);
}

void GoogleAdMobController::describe(Describe& d) {
    d.field("currentBanner", currentBanner);
    d.field("currentSquareBanner", currentSquareBanner);
    d.field("Admob_Interstitial_Id", Admob_Interstitial_Id);
    d.field("Admob_Interstitial_Id2", Admob_Interstitial_Id2);
    d.field("Admob_Interstitial_Id3", Admob_Interstitial_Id3);
    d.field("Admob_Rewarded_Id", Admob_Rewarded_Id);
    d.field("Admob_Rewarded_Id2", Admob_Rewarded_Id2);
    d.field("Admob_Rewarded_Id3", Admob_Rewarded_Id3);
    d.field("Admob_AppOpen_Id", Admob_AppOpen_Id);
    d.field("isShowingAppOpenAd", isShowingAppOpenAd);
    d.field("ShowingAd", ShowingAd);
    // The operations offered take no arguments. ShowRewardedAd, which needs a callback, and the
    // banner requests, which need a position, are not among them.
    d.op("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
    d.op("ShowAppOpenAd", [this] { ShowAppOpenAd(); });
    d.op("DestroyBannerAd", [this] { DestroyBannerAd(); });
    d.op("DestroySquareBannerAd", [this] { DestroySquareBannerAd(); });
    d.op("OffAdNow", [this] { OffAdNow(); });
}
