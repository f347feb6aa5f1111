#pragma once
// Stand-ins for the SDKs of the two ad networks. They speak the way those SDKs do (ad objects
// with notices for network A, ad unit identifiers with per-format listeners for network B) so the
// game's controllers are written against the same shape of interface.
//
// Time is injected: tick(realSeconds) advances pending loads, so there is no thread and tests
// run in simulated time. A load finishes `latencySeconds` after it was asked for, successfully
// when the format's fill is on at that moment. Notices are never sent from inside the call that
// caused a load: they come from tick(), or from the show/finish/close calls themselves.
//
// A full-screen ad that is showing stays on screen until finish() (reward and paid notices, then
// closed), close() (closed early: no reward, no pay) or failShow(). The window draws what
// showing() and visibleBanners() describe.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Settings;

enum class AdFormat { Banner, Square, Interstitial, Rewarded, AppOpen };
constexpr int kAdFormatCount = 5;

// "banner", "square", "interstitial", "rewarded", "appopen"
const char* adFormatName(AdFormat format);
std::optional<AdFormat> adFormatFromName(const std::string& name);

// Screen anchors. Network A places banners at six of them (never the three centre rows but
// nothing stops a caller), network B at all nine; the order is network B's.
enum class AdAnchor {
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
const char* adAnchorName(AdAnchor anchor);

struct AdRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const AdRect&) const = default;
};
// Where a banner of the given size sits at an anchor of a canvas (reference pixels, y down).
AdRect adAnchorRect(AdAnchor anchor, int width, int height, int canvasWidth = 1280,
                    int canvasHeight = 720);

struct AdSimConfig {
    bool fill[kAdFormatCount] = {true, true, true, true, true};
    double latencySeconds = 0.5;
    std::int64_t paidMicros = 1250;  // what one network-A ad pays, in micro-units
    std::string currency = "USD";    // the currency network A names in its paid notices
    double revenue = 0.00125;        // what one network-B ad earns
    std::string networkName = "SimulatedNetwork";  // the network B says served its ads

    // From the settings "<prefix>.fill.<format>", "<prefix>.latencySeconds" and the rest;
    // prefix is "adSimA" or "adSimB".
    static AdSimConfig fromSettings(const Settings& settings, const std::string& prefix);
};

struct AdFullScreenView {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double shownSeconds = 0;  // how long it has been on screen
};

struct AdBannerView {
    AdFormat format = AdFormat::Banner;  // Banner or Square
    std::string unitId;
    AdAnchor anchor = AdAnchor::TopCenter;
    int width = 0, height = 0;  // reference pixels
    // Where it sits. A banner sits in the banner strip along the top edge, on the side its
    // anchor names: every screen keeps its controls below the strip, and the bottom edge holds
    // the driving controls and the screens' end bars, so a bottom anchor shows in the strip too.
    // A square banner keeps out of the screens' top bar (the profile, the level's counters) and
    // the driving controls along the bottom: its top and bottom anchors stop at the edges of
    // that safe area. That is where a square wants to be; placeSquareBanner says where it goes.
    AdRect rect() const;
};
inline constexpr int kBannerStripHeight = 56;  // reference pixels no screen puts a control in
inline constexpr int kSquareSafeTop = 130, kSquareSafeBottom = 180;

// Where a square banner is drawn on a screen. No screen keeps a 300 x 250 hole for it, so it
// goes where its anchor puts it (rect()) when that covers nothing in `keepClear` (what the
// player must press or read), else at the free place nearest to that, below the banner strip
// and a small gap away from everything it must leave visible. None when the screen has no room
// at all: then the square is not drawn, since an ad never hides a control.
inline constexpr int kSquareGap = 6;
std::optional<AdRect> placeSquareBanner(const AdRect& preferred,
                                        const std::vector<AdRect>& keepClear,
                                        int canvasWidth = 1280, int canvasHeight = 720);

// ---- Pacing: what a real network decides on its own side about ads the player did not ask for.
//
// Real networks cap how often a person sees an interstitial, hold ads back while the app says the
// user is busy, and refuse to put an ad up right under a finger that just pressed something. The
// game's dispatch stays as it is; the two simulators ask one shared pacing object before an
// interstitial or app-open ad comes on screen, and refuse a show it does not allow the way the
// SDKs refuse a show that cannot happen (the failed-to-show notices). Rewarded videos are the
// player's choice and are never held back.
enum class AdsMode { Full, Light, Off };
const char* adsModeName(AdsMode mode);  // "full", "light", "off"
std::optional<AdsMode> adsModeFromName(const std::string& name);

struct AdPacingConfig {
    AdsMode mode = AdsMode::Full;
    double interstitialGapSeconds =
        180;                         // light: at most one unrequested full-screen ad this often
    double clickQuietSeconds = 0.5;  // light: none this soon after the player pressed
    double movingKmh = 1;            // light: none while the player's car is faster than this

    // From "ads", "ads.interstitialGapSeconds", "ads.clickQuietSeconds" and "ads.movingKmh". An
    // empty "ads" means `light` in the window and `full` for headless scripts, which must see
    // every fill; an unknown mode is logged and counts as the front end's default.
    static AdPacingConfig fromSettings(const Settings& settings, bool windowed);
};

class AdPacing {
  public:
    explicit AdPacing(AdPacingConfig config = {});

    void tick(double realSeconds) { now_ += realSeconds > 0 ? realSeconds : 0; }
    double now() const { return now_; }
    void setMode(AdsMode mode) { config_.mode = mode; }
    const AdPacingConfig& config() const { return config_; }

    // The player pressed a mouse button (or touched the screen).
    void notePointerPress() { lastPress_ = now_; }
    // How fast the player's car goes now, in km/h (absent: no car). Called when asked, so it must
    // not hold anything that can go away before the pacing does.
    void setSpeedProbe(std::function<std::optional<float>()> probe) { speed_ = std::move(probe); }

    // Whether a full-screen ad of this format may come on screen now, and why not.
    bool mayShow(AdFormat format, std::string* why = nullptr) const;
    bool bannersAllowed() const { return config_.mode != AdsMode::Off; }

    // Every full-screen ad that came on screen, for the scripts that check the pace.
    struct Shown {
        double at = 0;
        AdFormat format = AdFormat::Interstitial;
        char network = 'A';
        float carKmh = 0;         // the car's speed at that moment (0 without a car)
        double sincePress = 1e9;  // seconds since the last press
    };
    void noteShown(AdFormat format, char network);
    const std::vector<Shown>& shown() const { return shown_; }
    int refused() const { return refused_; }
    void noteRefused() { ++refused_; }

  private:
    float carKmh() const;

    AdPacingConfig config_;
    double now_ = 0, lastPress_ = -1e9, lastUnrequested_ = -1e9;
    std::function<std::optional<float>()> speed_;
    std::vector<Shown> shown_;
    int refused_ = 0;
};

// What both simulators share: fill, latency, the clock, the full-screen controls, app state.
class AdNetworkSimulator {
  public:
    explicit AdNetworkSimulator(AdSimConfig config);
    virtual ~AdNetworkSimulator() = default;
    AdNetworkSimulator(const AdNetworkSimulator&) = delete;
    AdNetworkSimulator& operator=(const AdNetworkSimulator&) = delete;

    void tick(double realSeconds);

    void setFill(AdFormat format, bool on) { config_.fill[static_cast<int>(format)] = on; }
    bool fill(AdFormat format) const { return config_.fill[static_cast<int>(format)]; }
    void setLatency(double seconds) { config_.latencySeconds = seconds < 0 ? 0 : seconds; }
    const AdSimConfig& config() const { return config_; }

    // The full-screen ad on screen now. Each returns false (and logs) when none is showing.
    virtual bool finish() = 0;
    virtual bool close() = 0;
    virtual bool failShow() = 0;

    virtual std::optional<AdFullScreenView> showing() const = 0;
    virtual std::vector<AdBannerView> visibleBanners() const = 0;

    // The app went to the background or came back. Network A's SDK forwards this to the app-
    // state listener; network B's has no such notice, but keeps the state for inspection.
    void setAppState(bool foreground);
    void setAppStateListener(std::function<void(bool foreground)> listener);
    bool foreground() const { return foreground_; }

    // Test knob: a network that sends its reward and paid notices twice for one ad.
    void setDuplicateRewardNotices(bool on) { duplicateRewards_ = on; }
    // Test knob: a network that reports no revenue (finish sends the reward notice only).
    void setPaidNotices(bool on) { paidNotices_ = on; }

    // Loads and timers not yet due.
    std::size_t pendingCount() const { return timers_.size(); }

    // The pacing both networks share (none: every show goes ahead). Not owned.
    void setPacing(AdPacing* pacing) { pacing_ = pacing; }

  protected:
    // Asks the pacing before a full-screen ad comes up; records it when it may.
    bool pacingAllows(AdFormat format, char network);
    bool bannersAllowed() const { return !pacing_ || pacing_->bannersAllowed(); }
    AdPacing* pacing_ = nullptr;

    // Runs `fn` from a later tick, `delay` seconds from now. Returns an id for cancel().
    int after(double delay, std::function<void()> fn);
    void cancel(int id);

    AdSimConfig config_;
    bool duplicateRewards_ = false;
    bool paidNotices_ = true;
    double showingSeconds_ = 0;

  private:
    struct Timer {
        int id;
        double remaining;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;
    int nextTimer_ = 1;
    bool foreground_ = true;
    std::function<void(bool)> appStateListener_;
};

// ---- Network A: banners, medium rectangles, interstitials, rewarded videos, app-open ads.

class AdNetworkASimulator : public AdNetworkSimulator {
  public:
    enum class BannerSize { Standard, AdaptiveLandscape, Smart, MediumRectangle };
    static constexpr int kErrorInternal = 0;
    static constexpr int kErrorNoFill = 3;
    static constexpr int kErrorNotReady = 4;
    static constexpr int kErrorAlreadyShowing = 5;
    static constexpr int kErrorFrequencyCapped = 6;

    // The notices of one ad object. Every one is optional.
    struct Listener {
        std::function<void()> loaded;
        std::function<void(int code, const std::string& message)> failedToLoad;
        std::function<void()> opening;  // full screen: presented; banner: the player opened it
        std::function<void()> closed;   // full screen: dismissed
        std::function<void(int code, const std::string& message)> failedToShow;
        std::function<void()> impression;
        std::function<void(std::int64_t valueMicros, const std::string& currency)> paid;
        std::function<void(double amount, const std::string& type)> userEarnedReward;
    };
    using Handle = int;  // 0 is no ad

    explicit AdNetworkASimulator(AdSimConfig config = {});

    // Completion arrives on the next tick.
    void initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }

    // A banner (format Banner, any size) or medium rectangle (format Square). It becomes visible
    // when loaded unless hidden; each time it becomes visible it records an impression and pays.
    Handle createBanner(AdFormat format, const std::string& unitId, BannerSize size,
                        AdAnchor anchor, Listener listener);
    // An interstitial, rewarded or app-open ad.
    Handle createFullScreen(AdFormat format, const std::string& unitId, Listener listener);

    void load(Handle ad);
    bool exists(Handle ad) const { return ads_.count(ad) != 0; }
    bool isLoaded(Handle ad) const;
    // Banner: make visible. Full screen: present it (failed-to-show when not loaded or when
    // another full-screen ad is on screen).
    void show(Handle ad);
    void hide(Handle ad);  // banners only
    // The player opens a banner (the "opening" notice).
    void click(Handle ad);
    // Drops the ad; a full-screen ad on screen leaves the screen without notices.
    void destroy(Handle ad);

    bool finish() override;
    bool close() override;
    bool failShow() override;
    std::optional<AdFullScreenView> showing() const override;
    std::vector<AdBannerView> visibleBanners() const override;

    // How many ad objects are alive, and how many loads were started (for tests).
    std::size_t adCount() const { return ads_.size(); }
    int loadsStarted(AdFormat format) const { return loadsStarted_[static_cast<int>(format)]; }

    static std::pair<int, int> sizeOf(BannerSize size);

  private:
    struct Ad {
        AdFormat format;
        std::string unitId;
        Listener listener;
        BannerSize size = BannerSize::Standard;
        AdAnchor anchor = AdAnchor::TopCenter;
        bool loaded = false;
        bool loading = false;
        bool wantVisible = true;
        int loadGeneration = 0;
    };
    Ad* find(Handle h);
    void bannerBecameVisible(Handle h);

    std::map<Handle, Ad> ads_;
    Handle next_ = 1;
    Handle showing_ = 0;
    bool initialized_ = false;
    int loadsStarted_[kAdFormatCount] = {};
};

// ---- Network B (mediation): banners, MRECs, interstitials, rewarded videos by ad unit.

class AdNetworkBSimulator : public AdNetworkSimulator {
  public:
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorAlreadyShowing = -23;
    static constexpr int kErrorNotReady = -24;
    static constexpr int kErrorDisplayFailed = -4205;
    static constexpr int kErrorFrequencyCapped = -5603;
    static const char* errorName(int code);  // "NoFill", ...
    // A failed banner or MREC tries again on its own after this long, as the SDK's refresh does.
    static constexpr double kBannerRetrySeconds = 10.0;

    struct AdInfo {
        std::string adUnitId;
        std::string format;  // "BANNER", "MREC", "INTER", "REWARDED"
        std::string networkName;
        double revenue = 0;
    };
    // Per-format notices; every one is optional.
    struct Listener {
        std::function<void(const std::string& unitId, const AdInfo&)> loaded;
        std::function<void(const std::string& unitId, int errorCode)> loadFailed;
        std::function<void(const std::string& unitId, const AdInfo&)> displayed;
        std::function<void(const std::string& unitId, int errorCode, const AdInfo&)> displayFailed;
        std::function<void(const std::string& unitId, const AdInfo&)> clicked;
        std::function<void(const std::string& unitId, const AdInfo&)> hidden;
        std::function<void(const std::string& unitId, const AdInfo&)> rewardReceived;
        std::function<void(const std::string& unitId, const AdInfo&)> revenuePaid;
    };

    explicit AdNetworkBSimulator(AdSimConfig config = {});

    void setSdkKey(const std::string& key) { sdkKey_ = key; }
    const std::string& sdkKey() const { return sdkKey_; }
    void initialize(std::function<void()> onInitialized);
    bool initialized() const { return initialized_; }

    // Format is Banner, Square (MREC), Interstitial or Rewarded.
    void setListener(AdFormat format, Listener listener);

    // Banners and MRECs start loading when created and are hidden until shown.
    void createBanner(const std::string& unitId, AdAnchor anchor);
    void setBannerPosition(const std::string& unitId, AdAnchor anchor);
    void setBannerExtraParameter(const std::string& unitId, const std::string& key,
                                 const std::string& value);
    std::string bannerExtraParameter(const std::string& unitId, const std::string& key) const;
    void showBanner(const std::string& unitId);
    void hideBanner(const std::string& unitId);
    void createMRec(const std::string& unitId, AdAnchor anchor);
    void updateMRecPosition(const std::string& unitId, AdAnchor anchor);
    void showMRec(const std::string& unitId);
    void hideMRec(const std::string& unitId);
    void clickBanner(AdFormat format, const std::string& unitId);

    // A second load while one is loading or an ad is ready is ignored.
    void loadInterstitial(const std::string& unitId);
    bool isInterstitialReady(const std::string& unitId) const;
    void showInterstitial(const std::string& unitId);
    void loadRewarded(const std::string& unitId);
    bool isRewardedReady(const std::string& unitId) const;
    void showRewarded(const std::string& unitId);

    bool finish() override;
    bool close() override;
    bool failShow() override;
    std::optional<AdFullScreenView> showing() const override;
    std::vector<AdBannerView> visibleBanners() const override;

    int loadsStarted(AdFormat format) const { return loadsStarted_[static_cast<int>(format)]; }

  private:
    struct Unit {
        bool created = false;
        bool loaded = false;
        bool loading = false;
        bool wantVisible = false;
        AdAnchor anchor = AdAnchor::BottomCenter;
        std::map<std::string, std::string> extras;
    };
    using Key = std::pair<int, std::string>;
    Unit& unit(AdFormat format, const std::string& unitId);
    const Unit* findUnit(AdFormat format, const std::string& unitId) const;
    AdInfo info(AdFormat format, const std::string& unitId) const;
    const Listener& listener(AdFormat format) const;
    void startLoad(AdFormat format, const std::string& unitId);
    void loadDone(AdFormat format, const std::string& unitId);
    void showFullScreen(AdFormat format, const std::string& unitId);
    void setVisible(AdFormat format, const std::string& unitId, bool visible);

    std::map<Key, Unit> units_;
    Listener listeners_[kAdFormatCount];
    std::optional<std::pair<AdFormat, std::string>> showing_;
    std::string sdkKey_;
    bool initialized_ = false;
    int loadsStarted_[kAdFormatCount] = {};
};
