/*
 * Runs two simulated ad networks on a clock that the caller advances. A load puts a timer in the
 * shared base class; once tick() has used up the latency, the timer's callback looks at the
 * format's fill switch and sends a loaded or a failed notice. A full-screen show passes the shared
 * pacing, then moves the ad from loaded into its network's single showing_ slot, and finish(),
 * close() or failShow() empties that slot before sending notices. Banners have no slot:
 * visibleBanners() derives them on each call from their flags and the pacing mode. Network A keys
 * its state by handle with a listener per ad, network B by format and unit id with a listener per
 * format. The other functions turn settings into configuration and work out where banners sit.
 */
#include "services/AdNetworkSimulator.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "services/Settings.hpp"

// A notice handler may destroy the ad, create others or start loads, so handlers are always
// copied before they are called and ads are looked up again afterwards.
template <class F, class... A>
static void notify(const F& handler, A&&... args) {
    // Notices are optional, and calling an empty std::function would throw.
    if (!handler) return;
    // If the stored handler were destroyed while it runs, its captures would go with it; this
    // local copy lives until the call returns.
    F copy = handler;
    copy(std::forward<A>(args)...);
}

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Square:
            return "square";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "appopen";
    }
    return "?";
}

std::optional<AdFormat> adFormatFromName(const std::string& name) {
    // Searches through adFormatName() so that the two directions cannot drift apart. This relies
    // on the enumerators running from 0 to kAdFormatCount - 1 without gaps. The match is exact,
    // including case.
    for (int i = 0; i < kAdFormatCount; ++i)
        if (name == adFormatName(static_cast<AdFormat>(i))) return static_cast<AdFormat>(i);
    return std::nullopt;
}

const char* adAnchorName(AdAnchor anchor) {
    // Indexed by the enumerator's value, so the order must follow the declaration of AdAnchor:
    // Centered comes fourth, ahead of CenterLeft.
    static const char* names[] = {"TopLeft",    "TopCenter",    "TopRight",
                                  "Centered",   "CenterLeft",   "CenterRight",
                                  "BottomLeft", "BottomCenter", "BottomRight"};
    return names[static_cast<int>(anchor)];
}

// Splits the anchor into a column and a row, then applies one rule to both axes. A 300 x 250 ad at
// BottomCenter of 1280 x 720 gets x = (1280 - 300) / 2 = 490 and y = 720 - 250 = 470.
AdRect adAnchorRect(AdAnchor anchor, int w, int h, int cw, int ch) {
    int col = 0, row = 0;  // 0 left/top, 1 centre, 2 right/bottom
    switch (anchor) {
        case AdAnchor::TopLeft:
            col = 0, row = 0;
            break;
        case AdAnchor::TopCenter:
            col = 1, row = 0;
            break;
        case AdAnchor::TopRight:
            col = 2, row = 0;
            break;
        case AdAnchor::Centered:
            col = 1, row = 1;
            break;
        case AdAnchor::CenterLeft:
            col = 0, row = 1;
            break;
        case AdAnchor::CenterRight:
            col = 2, row = 1;
            break;
        case AdAnchor::BottomLeft:
            col = 0, row = 2;
            break;
        case AdAnchor::BottomCenter:
            col = 1, row = 2;
            break;
        case AdAnchor::BottomRight:
            col = 2, row = 2;
            break;
    }
    // Slot 1 halves the space left over and slot 2 puts all of it in front. An ad larger than the
    // canvas therefore gets a negative position in those two slots.
    auto place = [](int slot, int size, int total) {
        return slot == 0 ? 0 : slot == 1 ? (total - size) / 2 : total - size;
    };
    return {place(col, w, cw), place(row, h, ch), w, h};
}

AdRect AdBannerView::rect() const {
    AdRect r = adAnchorRect(anchor, width, height);
    if (format != AdFormat::Square) {
        r.y = 0;  // the banner strip: its anchor picks the side, never the row
        return r;
    }
    // For a square only y is moved; x stays where the anchor put it. With a height of 250 the top
    // anchors give y = 130, the bottom ones 720 - 180 - 250 = 290, and the centre row keeps (720 -
    // 250) / 2 = 235.
    switch (anchor) {
        case AdAnchor::TopLeft:
        case AdAnchor::TopCenter:
        case AdAnchor::TopRight:
            r.y = kSquareSafeTop;
            break;
        case AdAnchor::BottomLeft:
        case AdAnchor::BottomCenter:
        case AdAnchor::BottomRight:
            r.y = 720 - kSquareSafeBottom - height;
            break;
        default:
            break;
    }
    return r;
}

// Collects candidate columns and rows, tries each pair and keeps the free one with the smallest
// squared distance to the preferred corner. Example: a 300 x 250 square wanted at (490, 130) with
// a 100 x 100 control at (500, 100) overlaps it. Moving down to y = 100 + 100 + 6 = 206 costs 76
// squared, moving right to x = 606 costs 116 squared, so the result is (490, 206).
std::optional<AdRect> placeSquareBanner(const AdRect& preferred,
                                        const std::vector<AdRect>& keepClear, int cw, int ch) {
    const int w = preferred.width, h = preferred.height;
    const int minY = kBannerStripHeight, maxX = cw - w, maxY = ch - h;
    // Past this check the ranges 0..maxX and minY..maxY both hold at least one position.
    if (w <= 0 || h <= 0 || maxX < 0 || maxY < minY) return std::nullopt;
    // Overlap test against each rectangle grown by the gap on every side. The comparisons are
    // strict, so a distance of exactly kSquareGap counts as free; the candidates built below sit
    // at just that distance and would all be rejected otherwise.
    auto hits = [&](int x, int y) {
        for (const AdRect& k : keepClear)
            if (x < k.x + k.width + kSquareGap && k.x - kSquareGap < x + w &&
                y < k.y + k.height + kSquareGap && k.y - kSquareGap < y + h)
                return true;
        return false;
    };
    // The nearest free place lies on the anchor's own row or column or against the edge of
    // something it must keep clear of (or of the canvas), so those lines are all it has to try.
    std::vector<int> xs{preferred.x, 0, maxX}, ys{preferred.y, minY, maxY};
    // Each obstacle adds the positions right of, left of, below and above it, one gap away.
    for (const AdRect& k : keepClear) {
        xs.push_back(k.x + k.width + kSquareGap);
        xs.push_back(k.x - kSquareGap - w);
        ys.push_back(k.y + k.height + kSquareGap);
        ys.push_back(k.y - kSquareGap - h);
    }
    std::optional<AdRect> best;
    long bestDistance = 0;
    for (int x : xs) {
        // Candidates can fall outside the canvas: left of a control at x = 0, a 300 wide square
        // would start at -306.
        if (x < 0 || x > maxX) continue;
        for (int y : ys) {
            if (y < minY || y > maxY) continue;
            long dx = x - preferred.x, dy = y - preferred.y, d = dx * dx + dy * dy;
            // The cheap distance test runs before the overlap scan. On a tie the earlier candidate
            // stays, and a free preferred place has distance 0, which nothing can beat.
            if (best && d >= bestDistance) continue;
            if (hits(x, y)) continue;
            best = AdRect{x, y, w, h};
            bestDistance = d;
        }
    }
    return best;
}

AdSimConfig AdSimConfig::fromSettings(const Settings& s, const std::string& prefix) {
    AdSimConfig c;
    for (int i = 0; i < kAdFormatCount; ++i)
        c.fill[i] = s.getBool(prefix + ".fill." + adFormatName(static_cast<AdFormat>(i)));
    // Negative latency becomes 0. So does NaN, because std::max returns its first argument when
    // the comparison is false.
    c.latencySeconds = std::max(0.0, s.getNumber(prefix + ".latencySeconds"));
    // Each network reads just its own payment keys; the other network's fields keep their
    // defaults. Any prefix other than "adSimA" takes the second branch.
    if (prefix == "adSimA") {
        c.paidMicros = static_cast<std::int64_t>(s.getNumber("adSimA.paidMicros"));
        c.currency = s.getString("adSimA.currency");
    } else {
        c.revenue = s.getNumber("adSimB.revenue");
        c.networkName = s.getString("adSimB.networkName");
    }
    return c;
}

// ---- pacing

const char* adsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Full:
            return "full";
        case AdsMode::Light:
            return "light";
        case AdsMode::Off:
            return "off";
    }
    return "?";
}

// Exact match, including case. An empty name also gives nullopt, which is why
// AdPacingConfig::fromSettings() tests for empty separately before it logs an error.
std::optional<AdsMode> adsModeFromName(const std::string& name) {
    for (AdsMode m : {AdsMode::Full, AdsMode::Light, AdsMode::Off})
        if (name == adsModeName(m)) return m;
    return std::nullopt;
}

AdPacingConfig AdPacingConfig::fromSettings(const Settings& s, bool windowed) {
    AdPacingConfig c;
    c.mode = windowed ? AdsMode::Light : AdsMode::Full;
    std::string name = s.getString("ads");
    if (auto m = adsModeFromName(name)) {
        c.mode = *m;
    } else if (!name.empty()) {
        spdlog::error("[settings] \"ads\" must be full, light or off, got \"{}\"; using {}", name,
                      adsModeName(c.mode));
    }
    // Rejects negative, infinite and NaN values and keeps the default passed as fallback. Zero is
    // valid: for the two time limits it switches the rule off, since elapsed time is never below
    // 0, while for the speed limit it holds ads back at any movement.
    auto nonNegative = [&](const char* key, double fallback) {
        double v = s.getNumber(key);
        if (std::isfinite(v) && v >= 0) return v;
        spdlog::error("[settings] \"{}\" must be a number of 0 or more; using {}", key, fallback);
        return fallback;
    };
    c.interstitialGapSeconds = nonNegative("ads.interstitialGapSeconds", c.interstitialGapSeconds);
    c.clickQuietSeconds = nonNegative("ads.clickQuietSeconds", c.clickQuietSeconds);
    c.movingKmh = nonNegative("ads.movingKmh", c.movingKmh);
    return c;
}

AdPacing::AdPacing(AdPacingConfig config) : config_(config) {}

float AdPacing::carKmh() const {
    // No probe, no car and a reading that is not finite all count as standing still, so none of
    // them holds an ad back. The absolute value makes reversing at -20 km/h count as 20.
    if (!speed_) return 0;
    std::optional<float> v = speed_();
    return v && std::isfinite(*v) ? std::fabs(*v) : 0.0f;
}

// The rules run in order and the first that fails supplies the reason. Nothing is recorded here,
// so asking has no effect on later answers; pacingAllows() does the recording. `why` is written
// only when a full-screen format is refused, not when banners are.
bool AdPacing::mayShow(AdFormat format, std::string* why) const {
    auto no = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (format == AdFormat::Rewarded || config_.mode == AdsMode::Full) return true;
    if (format != AdFormat::Interstitial && format != AdFormat::AppOpen) return bannersAllowed();
    if (config_.mode == AdsMode::Off) return no("ads are off");
    // With a gap of 180 s and the last ad at 100 s, a show at 279 s is refused and one at 280 s
    // passes. The clock starts at 0 and lastUnrequested_ far below it, so the first ad does not
    // wait out the default gap.
    if (now_ - lastUnrequested_ < config_.interstitialGapSeconds)
        return no("one came less than " + std::to_string(config_.interstitialGapSeconds) +
                  " s ago");
    if (now_ - lastPress_ < config_.clickQuietSeconds) return no("the player just pressed");
    if (carKmh() > config_.movingKmh) return no("the player's car is moving");
    return true;
}

// Call this after mayShow() has agreed, not before: it restarts the gap, and mayShow() would then
// refuse the very ad being recorded.
void AdPacing::noteShown(AdFormat format, char network) {
    Shown s;
    s.at = now_;
    s.format = format;
    s.network = network;
    s.carKmh = carKmh();
    s.sincePress = now_ - lastPress_;
    shown_.push_back(s);
    // A rewarded video is listed in shown_ but leaves the gap as it was, so an interstitial may
    // still follow it.
    if (format != AdFormat::Rewarded) lastUnrequested_ = now_;
}

// ---- shared clock

bool AdNetworkSimulator::pacingAllows(AdFormat format, char network) {
    // Asking here is not a mere query: a yes is recorded as a show and restarts the gap. Callers
    // must therefore make it their last check, after "already showing" and "not ready", and then
    // really present the ad.
    if (!pacing_) return true;
    std::string why;
    if (!pacing_->mayShow(format, &why)) {
        pacing_->noteRefused();
        spdlog::info("[ads-sim] network {}: {} held back: {}", network, adFormatName(format), why);
        return false;
    }
    pacing_->noteShown(format, network);
    return true;
}

AdNetworkSimulator::AdNetworkSimulator(AdSimConfig config) : config_(std::move(config)) {}

// Ids count up and are not reused. A negative delay is treated as 0, and a callback added while
// tick() is running others goes into timers_, not into the batch in progress.
int AdNetworkSimulator::after(double delay, std::function<void()> fn) {
    int id = nextTimer_++;
    timers_.push_back({id, std::max(0.0, delay), std::move(fn)});
    return id;
}

// Reaches waiting timers only; an id that is unknown or has already run is ignored, and a callback
// that tick() has already taken out still runs.
void AdNetworkSimulator::cancel(int id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void AdNetworkSimulator::tick(double dt) {
    // Time does not run backwards, but a tick of 0 still fires timers with no delay left.
    if (dt < 0) dt = 0;
    // Counted before the callbacks run, so an ad that one of them presents starts at 0 rather than
    // with this tick's time.
    if (showing()) showingSeconds_ += dt;
    // Take out what falls due before running any of it: what runs may schedule more, and that
    // waits for the next tick even at zero latency.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        it->remaining -= dt;
        // The tolerance absorbs rounding: 0.5 s reduced by five ticks of 0.1 s leaves about 3e-17
        // instead of 0, which would otherwise cost one more tick.
        if (it->remaining <= 1e-9) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // Timers due in the same tick run in the order they were scheduled, not by which ran out
    // first.
    for (Timer& t : due) t.fn();
}

void AdNetworkSimulator::setAppState(bool foreground) {
    // Stored first so that a listener asking foreground() sees the new state. Setting the same
    // state again notifies again.
    foreground_ = foreground;
    notify(appStateListener_, foreground);
}

void AdNetworkSimulator::setAppStateListener(std::function<void(bool)> listener) {
    appStateListener_ = std::move(listener);
}

// ---- network A

AdNetworkASimulator::AdNetworkASimulator(AdSimConfig config)
    : AdNetworkSimulator(std::move(config)) {}

std::pair<int, int> AdNetworkASimulator::sizeOf(BannerSize size) {
    switch (size) {
        case BannerSize::Standard:
            return {320, 50};
        case BannerSize::AdaptiveLandscape:
            return {1280, 50};
        case BannerSize::Smart:
            return {1280, 32};
        case BannerSize::MediumRectangle:
            return {300, 250};
    }
    return {320, 50};
}

void AdNetworkASimulator::initialize(std::function<void()> onComplete) {
    after(0, [this, onComplete = std::move(onComplete)] {
        // Set before the notice, so the completion handler already sees initialized() as true.
        initialized_ = true;
        notify(onComplete);
    });
}

// The pointer survives the insertion of other ads, as std::map does not move its elements, but not
// the erasure of this one. Code that has called a handler must look the ad up again. Handle 0
// finds nothing, since handles start at 1.
AdNetworkASimulator::Ad* AdNetworkASimulator::find(Handle h) {
    auto it = ads_.find(h);
    return it == ads_.end() ? nullptr : &it->second;
}

AdNetworkASimulator::Handle AdNetworkASimulator::createBanner(AdFormat format,
                                                              const std::string& unitId,
                                                              BannerSize size, AdAnchor anchor,
                                                              Listener listener) {
    // Handles are not reused, so a load timer left over from a destroyed ad cannot hit a newer
    // one.
    Handle h = next_++;
    // Any format other than Square is created as a Banner, and a Square ignores the requested size
    // in favour of MediumRectangle.
    Ad ad{format == AdFormat::Square ? AdFormat::Square : AdFormat::Banner, unitId,
          std::move(listener)};
    ad.size = ad.format == AdFormat::Square ? BannerSize::MediumRectangle : size;
    ad.anchor = anchor;
    ads_.emplace(h, std::move(ad));
    return h;
}

AdNetworkASimulator::Handle AdNetworkASimulator::createFullScreen(AdFormat format,
                                                                  const std::string& unitId,
                                                                  Listener listener) {
    Handle h = next_++;
    ads_.emplace(h, Ad{format, unitId, std::move(listener)});
    return h;
}

void AdNetworkASimulator::load(Handle h) {
    Ad* ad = find(h);
    if (!ad || h == showing_) return;
    // Reloading gives up the ad already held: a visible banner drops out of visibleBanners() until
    // the new load succeeds.
    ad->loaded = false;
    ad->loading = true;
    // Makes older loads of this ad stale. If load() is called twice, the first timer finds
    // generation 2 where it remembers 1 and returns silently, so one notice is sent, timed from
    // the second call.
    int generation = ++ad->loadGeneration;
    ++loadsStarted_[static_cast<int>(ad->format)];
    after(config_.latencySeconds, [this, h, generation] {
        Ad* ad = find(h);
        if (!ad || ad->loadGeneration != generation) return;
        ad->loading = false;
        if (!fill(ad->format)) {
            notify(ad->listener.failedToLoad, kErrorNoFill, std::string("No fill."));
            return;
        }
        ad->loaded = true;
        bool banner = ad->format == AdFormat::Banner || ad->format == AdFormat::Square;
        // Decided before the loaded notice. If that handler calls show() on a hidden banner,
        // show() sends the impression itself; reading the flags afterwards would count it a second
        // time.
        bool visible = banner && ad->wantVisible && bannersAllowed();
        notify(ad->listener.loaded);
        if (visible) bannerBecameVisible(h);
    });
}

bool AdNetworkASimulator::isLoaded(Handle h) const {
    auto it = ads_.find(h);
    return it != ads_.end() && it->second.loaded;
}

void AdNetworkASimulator::bannerBecameVisible(Handle h) {
    Ad* ad = find(h);
    if (!ad) return;
    // The whole listener is copied because the impression handler may destroy the ad, and the paid
    // notice must still go out.
    Listener l = ad->listener;
    notify(l.impression);
    notify(l.paid, config_.paidMicros, config_.currency);
}

void AdNetworkASimulator::show(Handle h) {
    Ad* ad = find(h);
    if (!ad) return;
    if (ad->format == AdFormat::Banner || ad->format == AdFormat::Square) {
        // Impression and pay belong to the change from hidden to visible, so showing a visible
        // banner again sends nothing. Before the load is done only the wish is stored, and the
        // load callback sends the notices.
        bool wasVisible = ad->loaded && ad->wantVisible;
        ad->wantVisible = true;
        if (ad->loaded && !wasVisible && bannersAllowed()) bannerBecameVisible(h);
        return;
    }
    if (showing_ != 0) {
        notify(ad->listener.failedToShow, kErrorAlreadyShowing,
               std::string("Another full-screen ad is showing."));
        return;
    }
    if (!ad->loaded) {
        notify(ad->listener.failedToShow, kErrorNotReady, std::string("The ad is not ready."));
        return;
    }
    if (!pacingAllows(ad->format, 'A')) {
        // The ad stays loaded for a later show.
        notify(ad->listener.failedToShow, kErrorFrequencyCapped,
               std::string("Frequency cap reached."));
        return;
    }
    ad->loaded = false;  // a full-screen ad is shown once
    // The slot is filled before any notice, so handlers already find the ad in showing() and a
    // nested show() is refused as already showing.
    showing_ = h;
    showingSeconds_ = 0;
    Listener l = ad->listener;
    notify(l.opening);
    notify(l.impression);
}

void AdNetworkASimulator::hide(Handle h) {
    if (Ad* ad = find(h)) ad->wantVisible = false;
}

void AdNetworkASimulator::click(Handle h) {
    if (Ad* ad = find(h)) notify(ad->listener.opening);
}

void AdNetworkASimulator::destroy(Handle h) {
    // Clearing the slot lets another ad be shown at once. A load still pending needs no
    // cancelling: its timer finds no ad and returns.
    if (h == showing_) showing_ = 0;
    ads_.erase(h);
}

bool AdNetworkASimulator::finish() {
    Ad* ad = find(showing_);
    if (!ad) {
        spdlog::info("[ads-sim] network A: no full-screen ad is showing");
        return false;
    }
    // Emptied before the notices so that a handler may present the next ad directly. Listener and
    // format are read up front, as a handler may also destroy this ad. With duplicate notices on,
    // a rewarded ad sends reward, paid, reward, paid, closed.
    showing_ = 0;
    Listener l = ad->listener;
    bool rewarded = ad->format == AdFormat::Rewarded;
    int times = duplicateRewards_ ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        if (rewarded) notify(l.userEarnedReward, 1.0, std::string("Reward"));
        if (paidNotices_) notify(l.paid, config_.paidMicros, config_.currency);
    }
    notify(l.closed);
    return true;
}

bool AdNetworkASimulator::close() {
    Ad* ad = find(showing_);
    if (!ad) {
        spdlog::info("[ads-sim] network A: no full-screen ad is showing");
        return false;
    }
    showing_ = 0;
    notify(ad->listener.closed);
    return true;
}

bool AdNetworkASimulator::failShow() {
    Ad* ad = find(showing_);
    if (!ad) {
        spdlog::info("[ads-sim] network A: no full-screen ad is showing");
        return false;
    }
    // The opening and impression notices went out in show(), so here the game hears of a failure
    // after a presentation. The ad is no longer loaded and needs a new load().
    showing_ = 0;
    notify(ad->listener.failedToShow, kErrorInternal, std::string("The ad failed to show."));
    return true;
}

std::optional<AdFullScreenView> AdNetworkASimulator::showing() const {
    auto it = ads_.find(showing_);
    if (it == ads_.end()) return std::nullopt;
    return AdFullScreenView{it->second.format, it->second.unitId, showingSeconds_};
}

std::vector<AdBannerView> AdNetworkASimulator::visibleBanners() const {
    std::vector<AdBannerView> out;
    // Turning ads off hides banners without touching wantVisible, so they reappear when the mode
    // is changed back.
    if (!bannersAllowed()) return out;
    for (const auto& [h, ad] : ads_) {
        if (ad.format != AdFormat::Banner && ad.format != AdFormat::Square) continue;
        if (!ad.loaded || !ad.wantVisible) continue;
        auto [w, hgt] = sizeOf(ad.size);
        out.push_back({ad.format, ad.unitId, ad.anchor, w, hgt});
    }
    return out;
}

// ---- network B

AdNetworkBSimulator::AdNetworkBSimulator(AdSimConfig config)
    : AdNetworkSimulator(std::move(config)) {}

const char* AdNetworkBSimulator::errorName(int code) {
    switch (code) {
        case kErrorNoFill:
            return "NoFill";
        case kErrorAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case kErrorNotReady:
            return "FullscreenAdNotReady";
        case kErrorDisplayFailed:
            return "AdDisplayFailed";
        case kErrorFrequencyCapped:
            return "FrequencyCapped";
    }
    return "Unspecified";
}

void AdNetworkBSimulator::initialize(std::function<void()> onInitialized) {
    after(0, [this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        notify(onInitialized);
    });
}

void AdNetworkBSimulator::setListener(AdFormat format, Listener l) {
    listeners_[static_cast<int>(format)] = std::move(l);
}

const AdNetworkBSimulator::Listener& AdNetworkBSimulator::listener(AdFormat format) const {
    return listeners_[static_cast<int>(format)];
}

// Creates the unit with default flags on first use. Units are not removed again and std::map keeps
// its elements in place, so the reference stays valid even across notices. Queries use findUnit()
// instead, which adds nothing.
AdNetworkBSimulator::Unit& AdNetworkBSimulator::unit(AdFormat format, const std::string& id) {
    return units_[{static_cast<int>(format), id}];
}

const AdNetworkBSimulator::Unit* AdNetworkBSimulator::findUnit(AdFormat format,
                                                               const std::string& id) const {
    auto it = units_.find({static_cast<int>(format), id});
    return it == units_.end() ? nullptr : &it->second;
}

AdNetworkBSimulator::AdInfo AdNetworkBSimulator::info(AdFormat format,
                                                      const std::string& id) const {
    const char* name = format == AdFormat::Banner         ? "BANNER"
                       : format == AdFormat::Square       ? "MREC"
                       : format == AdFormat::Interstitial ? "INTER"
                                                          : "REWARDED";
    return AdInfo{id, name, config_.networkName, config_.revenue};
}

void AdNetworkBSimulator::startLoad(AdFormat format, const std::string& id) {
    Unit& u = unit(format, id);
    u.loading = true;
    u.loaded = false;
    ++loadsStarted_[static_cast<int>(format)];
    after(config_.latencySeconds, [this, format, id] { loadDone(format, id); });
}

void AdNetworkBSimulator::loadDone(AdFormat format, const std::string& id) {
    Unit& u = unit(format, id);
    // The loading flag is what entitles a timer to finish a load; without it nothing is sent.
    if (!u.loading) return;
    u.loading = false;
    bool banner = format == AdFormat::Banner || format == AdFormat::Square;
    if (!fill(format)) {
        notify(listener(format).loadFailed, id, kErrorNoFill);
        // Created banners and squares try again by themselves; a full-screen unit waits for the
        // game's next load call. The flags are checked again when the retry falls due, because
        // another load may have begun or succeeded meanwhile. At the default latency a unit
        // without fill starts a load every 10.5 s.
        if (banner && unit(format, id).created)
            after(kBannerRetrySeconds, [this, format, id] {
                if (!unit(format, id).loaded && !unit(format, id).loading) startLoad(format, id);
            });
        return;
    }
    u.loaded = true;
    // Read before the loaded notice, as in network A: a handler that shows the hidden banner is
    // paid through setVisible(), and must not be paid here again.
    bool visible = banner && u.wantVisible && bannersAllowed();
    notify(listener(format).loaded, id, info(format, id));
    if (visible) notify(listener(format).revenuePaid, id, info(format, id));
}

void AdNetworkBSimulator::createBanner(const std::string& id, AdAnchor anchor) {
    Unit& u = unit(AdFormat::Banner, id);
    // A repeated create is ignored along with its anchor; setBannerPosition() moves an existing
    // banner.
    if (u.created) return;
    u.created = true;
    u.anchor = anchor;
    startLoad(AdFormat::Banner, id);
}

void AdNetworkBSimulator::createMRec(const std::string& id, AdAnchor anchor) {
    Unit& u = unit(AdFormat::Square, id);
    if (u.created) return;
    u.created = true;
    u.anchor = anchor;
    startLoad(AdFormat::Square, id);
}

void AdNetworkBSimulator::setBannerPosition(const std::string& id, AdAnchor anchor) {
    // A position set before createBanner() is replaced by the anchor given there, whereas extra
    // parameters set earlier are kept.
    unit(AdFormat::Banner, id).anchor = anchor;
}

void AdNetworkBSimulator::updateMRecPosition(const std::string& id, AdAnchor anchor) {
    unit(AdFormat::Square, id).anchor = anchor;
}

void AdNetworkBSimulator::setBannerExtraParameter(const std::string& id, const std::string& key,
                                                  const std::string& value) {
    unit(AdFormat::Banner, id).extras[key] = value;
}

std::string AdNetworkBSimulator::bannerExtraParameter(const std::string& id,
                                                      const std::string& key) const {
    const Unit* u = findUnit(AdFormat::Banner, id);
    // An unknown unit and an unset key both read as an empty string.
    if (!u) return {};
    auto it = u->extras.find(key);
    return it == u->extras.end() ? std::string() : it->second;
}

void AdNetworkBSimulator::setVisible(AdFormat format, const std::string& id, bool visible) {
    Unit& u = unit(format, id);
    // Revenue is paid on the change from hidden to visible of a loaded ad. Showing it twice pays
    // once; showing it before it has loaded stores the wish, and loadDone() pays.
    bool was = u.loaded && u.wantVisible;
    u.wantVisible = visible;
    if (visible && u.loaded && !was && bannersAllowed())
        notify(listener(format).revenuePaid, id, info(format, id));
}

void AdNetworkBSimulator::showBanner(const std::string& id) {
    setVisible(AdFormat::Banner, id, true);
}
void AdNetworkBSimulator::hideBanner(const std::string& id) {
    setVisible(AdFormat::Banner, id, false);
}
void AdNetworkBSimulator::showMRec(const std::string& id) {
    setVisible(AdFormat::Square, id, true);
}
void AdNetworkBSimulator::hideMRec(const std::string& id) {
    setVisible(AdFormat::Square, id, false);
}

void AdNetworkBSimulator::clickBanner(AdFormat format, const std::string& id) {
    notify(listener(format).clicked, id, info(format, id));
}

void AdNetworkBSimulator::loadInterstitial(const std::string& id) {
    const Unit* u = findUnit(AdFormat::Interstitial, id);
    // Unlike network A, where a new load discards the ad held, a ready ad is kept here.
    if (u && (u->loading || u->loaded)) return;
    startLoad(AdFormat::Interstitial, id);
}

bool AdNetworkBSimulator::isInterstitialReady(const std::string& id) const {
    const Unit* u = findUnit(AdFormat::Interstitial, id);
    return u && u->loaded;
}

void AdNetworkBSimulator::loadRewarded(const std::string& id) {
    const Unit* u = findUnit(AdFormat::Rewarded, id);
    if (u && (u->loading || u->loaded)) return;
    startLoad(AdFormat::Rewarded, id);
}

bool AdNetworkBSimulator::isRewardedReady(const std::string& id) const {
    const Unit* u = findUnit(AdFormat::Rewarded, id);
    return u && u->loaded;
}

// Refuses in a fixed order: another ad showing, not loaded, held back by pacing. Pacing comes last
// because its yes is recorded as a show. A refusal by the first or last check leaves the unit
// loaded for a later try.
void AdNetworkBSimulator::showFullScreen(AdFormat format, const std::string& id) {
    if (showing_) {
        notify(listener(format).displayFailed, id, kErrorAlreadyShowing, info(format, id));
        return;
    }
    Unit& u = unit(format, id);
    if (!u.loaded) {
        notify(listener(format).displayFailed, id, kErrorNotReady, info(format, id));
        return;
    }
    if (!pacingAllows(format, 'B')) {
        notify(listener(format).displayFailed, id, kErrorFrequencyCapped, info(format, id));
        return;
    }
    // With the flag cleared, the same unit can load its next ad while this one is still on screen.
    u.loaded = false;
    showing_ = std::make_pair(format, id);
    showingSeconds_ = 0;
    notify(listener(format).displayed, id, info(format, id));
}

void AdNetworkBSimulator::showInterstitial(const std::string& id) {
    showFullScreen(AdFormat::Interstitial, id);
}
void AdNetworkBSimulator::showRewarded(const std::string& id) {
    showFullScreen(AdFormat::Rewarded, id);
}

bool AdNetworkBSimulator::finish() {
    if (!showing_) {
        spdlog::info("[ads-sim] network B: no full-screen ad is showing");
        return false;
    }
    // This copies the pair out of the slot; references into it would dangle after the reset.
    // Resetting before the notices lets a handler show the next ad at once.
    auto [format, id] = *showing_;
    showing_.reset();
    Listener l = listener(format);
    AdInfo i = info(format, id);
    int times = duplicateRewards_ ? 2 : 1;
    for (int n = 0; n < times; ++n) {
        if (format == AdFormat::Rewarded) notify(l.rewardReceived, id, i);
        if (paidNotices_) notify(l.revenuePaid, id, i);
    }
    notify(l.hidden, id, i);
    return true;
}

bool AdNetworkBSimulator::close() {
    if (!showing_) {
        spdlog::info("[ads-sim] network B: no full-screen ad is showing");
        return false;
    }
    auto [format, id] = *showing_;
    showing_.reset();
    notify(listener(format).hidden, id, info(format, id));
    return true;
}

bool AdNetworkBSimulator::failShow() {
    if (!showing_) {
        spdlog::info("[ads-sim] network B: no full-screen ad is showing");
        return false;
    }
    auto [format, id] = *showing_;
    // Frees the slot first, so the displayFailed handler can present another ad.
    showing_.reset();
    notify(listener(format).displayFailed, id, kErrorDisplayFailed, info(format, id));
    return true;
}

std::optional<AdFullScreenView> AdNetworkBSimulator::showing() const {
    if (!showing_) return std::nullopt;
    return AdFullScreenView{showing_->first, showing_->second, showingSeconds_};
}

std::vector<AdBannerView> AdNetworkBSimulator::visibleBanners() const {
    std::vector<AdBannerView> out;
    if (!bannersAllowed()) return out;
    for (const auto& [key, u] : units_) {
        auto format = static_cast<AdFormat>(key.first);
        if (format != AdFormat::Banner && format != AdFormat::Square) continue;
        // The created check matters because showing or positioning a unit that was never created
        // also makes an entry in units_.
        if (!u.created || !u.loaded || !u.wantVisible) continue;
        int w = 300, h = 250;
        if (format == AdFormat::Banner) {
            auto it = u.extras.find("adaptive_banner");
            // Only the exact text "true" widens the banner to 1280; a missing key or any other
            // value gives 320. Squares keep 300 x 250 whatever their extras.
            bool adaptive = it != u.extras.end() && it->second == "true";
            w = adaptive ? 1280 : 320;
            h = 50;
        }
        out.push_back({format, key.second, u.anchor, w, h});
    }
    return out;
}
