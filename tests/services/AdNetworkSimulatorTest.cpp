/*
 * Exercises two simulated ad networks and the placement of square banners. A test requests an ad,
 * calls tick to let the load complete, shows it and ends it with finish, close or failShow;
 * listeners write what they hear into a log whose order is then compared. Network A works with
 * handles and a listener for each ad, network B with ad ids and a listener for each format. Load
 * results arrive in a later tick, while showing and ending an ad send their notices from inside
 * the call.
 */
#include "services/AdNetworkSimulator.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "services/Settings.hpp"

namespace {

using A = AdNetworkASimulator;
using B = AdNetworkBSimulator;

// Records network A notices as short words, in order.
A::Listener recorder(std::vector<std::string>& log) {
    // The callbacks hold the log by reference, so it must outlive the last notice. Error texts are
    // dropped and only codes kept, which leaves the wording free to change.
    A::Listener l;
    l.loaded = [&log] { log.push_back("loaded"); };
    l.failedToLoad = [&log](int code, const std::string&) {
        log.push_back("failedToLoad:" + std::to_string(code));
    };
    l.opening = [&log] { log.push_back("opening"); };
    l.closed = [&log] { log.push_back("closed"); };
    l.failedToShow = [&log](int code, const std::string&) {
        log.push_back("failedToShow:" + std::to_string(code));
    };
    l.impression = [&log] { log.push_back("impression"); };
    // Amount and currency are joined, so 1250 micros in USD become "paid:1250USD".
    l.paid = [&log](std::int64_t micros, const std::string& cur) {
        log.push_back("paid:" + std::to_string(micros) + cur);
    };
    l.userEarnedReward = [&log](double, const std::string&) { log.push_back("reward"); };
    return l;
}

B::Listener recorderB(std::vector<std::string>& log) {
    B::Listener l;
    // One listener serves a whole format, so the load notice keeps the id to tell its ads apart.
    l.loaded = [&log](const std::string& id, const B::AdInfo&) { log.push_back("loaded:" + id); };
    l.loadFailed = [&log](const std::string&, int code) {
        log.push_back("loadFailed:" + std::to_string(code));
    };
    l.displayed = [&log](const std::string&, const B::AdInfo&) { log.push_back("displayed"); };
    l.displayFailed = [&log](const std::string&, int code, const B::AdInfo&) {
        log.push_back("displayFailed:" + std::to_string(code));
    };
    l.hidden = [&log](const std::string&, const B::AdInfo&) { log.push_back("hidden"); };
    l.rewardReceived = [&log](const std::string&, const B::AdInfo&) { log.push_back("reward"); };
    l.revenuePaid = [&log](const std::string&, const B::AdInfo& i) {
        log.push_back("revenue:" + i.format);
    };
    return l;
}

using Log = std::vector<std::string>;

TEST(AdNetworkA, LoadSucceedsAfterTheLatencyAndNotBefore) {
    A sim;
    Log log;
    auto h = sim.createFullScreen(AdFormat::Interstitial, "id1", recorder(log));
    sim.load(h);
    EXPECT_TRUE(log.empty());  // never from inside the call
    // The default latency is 0.5 s: 0.49 falls short, and another 0.02 brings the total to 0.51.
    sim.tick(0.49);
    EXPECT_FALSE(sim.isLoaded(h));
    sim.tick(0.02);
    EXPECT_TRUE(sim.isLoaded(h));
    EXPECT_EQ(log, Log{"loaded"});
}

TEST(AdNetworkA, FillOffFailsTheLoadWithAnErrorCode) {
    A sim;
    Log log;
    auto h = sim.createFullScreen(AdFormat::Rewarded, "r1", recorder(log));
    sim.load(h);
    sim.setFill(AdFormat::Rewarded, false);  // decided when the load completes
    sim.tick(1);
    EXPECT_EQ(log, Log{"failedToLoad:3"});
    EXPECT_FALSE(sim.isLoaded(h));
    sim.setFill(AdFormat::Rewarded, true);
    // A failed load leaves the handle usable, so trying again needs no new ad.
    sim.load(h);
    sim.tick(1);
    EXPECT_TRUE(sim.isLoaded(h));
}

TEST(AdNetworkA, FullScreenNoticeOrder) {
    struct Case {
        AdFormat format;
        // Only the rewarded format has a reward, and it arrives before the payment and the close.
        Log afterFinish;
    } cases[] = {
        {AdFormat::Rewarded, {"opening", "impression", "reward", "paid:1250USD", "closed"}},
        {AdFormat::Interstitial, {"opening", "impression", "paid:1250USD", "closed"}},
        {AdFormat::AppOpen, {"opening", "impression", "paid:1250USD", "closed"}},
    };
    for (const auto& c : cases) {
        A sim;
        Log log;
        auto h = sim.createFullScreen(c.format, "x", recorder(log));
        sim.load(h);
        // Exactly the latency is enough: the load completes when the time is reached, not only
        // once it is passed.
        sim.tick(0.5);
        log.clear();
        sim.show(h);
        ASSERT_TRUE(sim.showing());
        EXPECT_EQ(sim.showing()->format, c.format);
        sim.tick(2);
        EXPECT_DOUBLE_EQ(sim.showing()->shownSeconds, 2.0);
        EXPECT_TRUE(sim.finish());
        EXPECT_EQ(log, c.afterFinish) << adFormatName(c.format);
        EXPECT_FALSE(sim.showing());
        EXPECT_FALSE(sim.isLoaded(h));  // shown once
    }
}

TEST(AdNetworkA, FinishTwiceRewardsOnceAndCloseEarlyRewardsNothing) {
    A sim;
    Log log;
    auto h = sim.createFullScreen(AdFormat::Rewarded, "r", recorder(log));
    sim.load(h);
    sim.tick(0.5);
    sim.show(h);
    EXPECT_TRUE(sim.finish());
    // Nothing is on screen any more, so finish returns false and no second reward is sent.
    EXPECT_FALSE(sim.finish());
    EXPECT_EQ(std::count(log.begin(), log.end(), "reward"), 1);

    log.clear();
    sim.load(h);
    sim.tick(0.5);
    sim.show(h);
    EXPECT_TRUE(sim.close());
    // The leading "loaded" comes from the reload after the clear. Closing early skips the payment
    // as well as the reward.
    EXPECT_EQ(log, (Log{"loaded", "opening", "impression", "closed"}));
}

TEST(AdNetworkA, ShowWithoutALoadedAdFailsToShow) {
    A sim;
    Log log;
    auto h = sim.createFullScreen(AdFormat::Interstitial, "i", recorder(log));
    sim.show(h);
    // Code 4 means the ad was not loaded. Below, 5 means another ad is already on screen, and 0 is
    // what failShow reports.
    EXPECT_EQ(log, Log{"failedToShow:4"});
    EXPECT_FALSE(sim.showing());
    EXPECT_FALSE(sim.finish());

    // A second full-screen ad cannot stack on the first.
    auto r = sim.createFullScreen(AdFormat::Rewarded, "r", recorder(log));
    sim.load(h);
    sim.load(r);
    sim.tick(0.5);
    sim.show(h);
    log.clear();
    sim.show(r);
    EXPECT_EQ(log, Log{"failedToShow:5"});
    // Applies to h, which is still on screen: the refused show of r left it in place.
    EXPECT_TRUE(sim.failShow());
    EXPECT_EQ(log.back(), "failedToShow:0");
    EXPECT_FALSE(sim.showing());
}

TEST(AdNetworkA, HandlersMayDestroyAndReloadFromInsideANotice) {
    A sim;
    A::Handle current = 0;
    int loads = 0;
    // A named std::function lets the closed handler call it again. That handler destroys the very
    // ad whose notice is running, so the simulator has to keep the callback alive until it returns
    // and cope with its ads changing meanwhile.
    std::function<void()> make = [&] {
        A::Listener l;
        l.loaded = [&] { ++loads; };
        l.closed = [&] {
            sim.destroy(current);
            make();
        };
        current = sim.createFullScreen(AdFormat::Interstitial, "i", l);
        sim.load(current);
    };
    make();
    sim.tick(0.5);
    sim.show(current);
    sim.finish();
    sim.tick(0.5);
    // One load came before the show and one for the replacement made on closing. The count of 1
    // below shows that the destroyed ad is gone rather than kept beside the new one.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(sim.adCount(), 1u);
}

TEST(AdNetworkA, BannersShowAtTheirAnchorAndPayWhenTheyAppear) {
    A sim;
    Log log;
    // Unlike a full-screen ad, a banner here needs no show call: it appears when its load
    // completes.
    auto b = sim.createBanner(AdFormat::Banner, "b", A::BannerSize::Standard,
                              AdAnchor::BottomCenter, recorder(log));
    auto sq = sim.createBanner(AdFormat::Square, "s", A::BannerSize::Standard, AdAnchor::TopLeft,
                               recorder(log));
    EXPECT_TRUE(sim.visibleBanners().empty());
    sim.load(b);
    sim.load(sq);
    sim.tick(0.5);
    auto views = sim.visibleBanners();
    // Banners are listed in order of creation. On the 1280-wide canvas, a centred one 320 wide
    // starts at (1280 - 320) / 2 = 480.
    ASSERT_EQ(views.size(), 2u);
    // A bottom anchor keeps its side but shows in the banner strip: the bottom edge holds the
    // driving controls and the screens' end bars.
    EXPECT_EQ(views[0].rect(), (AdRect{480, 0, 320, 50}));
    EXPECT_EQ(views[1].format, AdFormat::Square);
    // Below the top bar, where the profile and the level's counters are.
    EXPECT_EQ(views[1].rect(), (AdRect{0, kSquareSafeTop, 300, 250}));
    // One payment for each banner as it appears. Showing b again after hiding it counts as a new
    // appearance, which brings the total to 3.
    EXPECT_EQ(std::count(log.begin(), log.end(), "paid:1250USD"), 2);
    sim.hide(b);
    EXPECT_EQ(sim.visibleBanners().size(), 1u);
    sim.show(b);
    sim.show(b);  // already visible: no second impression
    EXPECT_EQ(std::count(log.begin(), log.end(), "paid:1250USD"), 3);
}

// A square banner stays where its anchor puts it while that is free, else moves the shortest
// way to a free place (a gap away from every control, below the banner strip, on the canvas),
// and is left out when the screen has no room for it.
TEST(SquarePlacement, NearestFreePlaceOrNone) {
    const AdRect topLeft{0, kSquareSafeTop, 300, 250};
    const int g = kSquareGap;
    struct Case {
        const char* name;
        AdRect preferred;
        std::vector<AdRect> keepClear;
        std::optional<AdRect> expected;
    };
    // Expected places follow from the edges. The square at x 490 reaches 790, so a control at 770
    // moves it to 770 - g - 300, only 20 + g to the left. The full-width reading blocks both sides
    // and would put a square above it at 50 - g, in the strip, so it goes below 330. With no room,
    // the control ends at 500 and leaves 220 of the 720, short of the 250 needed. The last square
    // is 700 high, which leaves only 20 for the strip.
    const Case cases[] = {
        {"a free screen", topLeft, {}, topLeft},
        {"a control elsewhere", topLeft, {{900, 300, 100, 50}}, topLeft},
        {"a tall hint on the left edge pushes it right",
         topLeft,
         {{16, 140, 100, 200}},
         AdRect{16 + 100 + g, kSquareSafeTop, 300, 250}},
        {"a short one pushes it down, the shorter way",
         topLeft,
         {{16, 232, 225, 16}},
         AdRect{0, 232 + 16 + g, 300, 250}},
        {"a hint near its foot lifts it, never into the banner strip",
         topLeft,
         {{0, 370, 40, 20}},
         AdRect{0, 370 - g - 250, 300, 250}},
        {"a control right of the anchor place: it moves left only as far as needed",
         AdRect{490, 235, 300, 250},
         {{770, 300, 40, 40}},
         AdRect{770 - g - 300, 235, 300, 250}},
        {"a reading across the whole width",
         topLeft,
         {{0, 300, 1280, 30}},
         AdRect{0, 300 + 30 + g, 300, 250}},
        {"no room anywhere", topLeft, {{0, 100, 1280, 400}}, std::nullopt},
        {"a square larger than the screen below the strip",
         AdRect{0, 0, 300, 700},
         {},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<AdRect> got = placeSquareBanner(c.preferred, c.keepClear);
        // Stops the case here on a mismatch, so the comparison below has a value on both sides.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_EQ(*got, *c.expected) << got->x << "," << got->y;
        // Checked apart from the expected rectangle: a found place must clear the strip and stay
        // on the 1280 by 720 canvas.
        EXPECT_GE(got->y, kBannerStripHeight);
        EXPECT_LE(got->x + got->width, 1280);
        EXPECT_LE(got->y + got->height, 720);
    }
}

TEST(AdNetworkA, AppStateNotices) {
    A sim;
    std::vector<bool> states;
    sim.setAppStateListener([&](bool fg) { states.push_back(fg); });
    sim.setAppState(false);
    sim.setAppState(true);
    // Each change is reported without a tick, and registering the listener reports nothing by
    // itself.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST(AdNetworkA, InitialisationCompletesOnTheNextTick) {
    A sim;
    bool done = false;
    sim.initialize([&] { done = true; });
    EXPECT_FALSE(done);
    // Zero seconds are enough: completion waits for a tick, not for time to pass.
    sim.tick(0);
    EXPECT_TRUE(done);
    EXPECT_TRUE(sim.initialized());
}

TEST(AdNetworkB, InterstitialAndRewardedNoticeOrder) {
    B sim;
    Log log;
    bool init = false;
    sim.initialize([&] { init = true; });
    sim.setListener(AdFormat::Interstitial, recorderB(log));
    sim.setListener(AdFormat::Rewarded, recorderB(log));
    sim.tick(0);
    ASSERT_TRUE(init);
    sim.loadInterstitial("I");
    sim.loadInterstitial("I");  // a second load while loading is ignored
    sim.loadRewarded("R");
    sim.tick(0.5);
    EXPECT_EQ(log, (Log{"loaded:I", "loaded:R"}));
    EXPECT_TRUE(sim.isInterstitialReady("I"));
    log.clear();
    sim.showInterstitial("I");
    sim.finish();
    // Revenue follows the display directly for an interstitial; for the rewarded ad below, the
    // reward comes between them.
    EXPECT_EQ(log, (Log{"displayed", "revenue:INTER", "hidden"}));
    log.clear();
    sim.showRewarded("R");
    sim.finish();
    EXPECT_FALSE(sim.finish());
    EXPECT_EQ(log, (Log{"displayed", "reward", "revenue:REWARDED", "hidden"}));
}

TEST(AdNetworkB, CloseEarlyFailuresAndNotReady) {
    B sim;
    Log log;
    sim.setListener(AdFormat::Rewarded, recorderB(log));
    sim.showRewarded("R");
    // Showing without a load is reported from inside the call, so no tick is needed.
    EXPECT_EQ(log, Log{"displayFailed:-24"});
    log.clear();
    sim.setFill(AdFormat::Rewarded, false);
    sim.loadRewarded("R");
    sim.tick(0.5);
    EXPECT_EQ(log, Log{"loadFailed:204"});
    EXPECT_STREQ(B::errorName(204), "NoFill");
    sim.setFill(AdFormat::Rewarded, true);
    sim.loadRewarded("R");
    sim.tick(0.5);
    log.clear();
    sim.showRewarded("R");
    sim.close();
    // Closed early, so neither reward nor revenue is reported.
    EXPECT_EQ(log, (Log{"displayed", "hidden"}));
    sim.loadRewarded("R");
    sim.tick(0.5);
    sim.showRewarded("R");
    log.clear();
    sim.failShow();
    EXPECT_EQ(log, Log{"displayFailed:-4205"});
}

TEST(AdNetworkB, DuplicateRewardKnobSendsTwice) {
    B sim;
    Log log;
    sim.setListener(AdFormat::Rewarded, recorderB(log));
    sim.setDuplicateRewardNotices(true);
    sim.loadRewarded("R");
    sim.tick(0.5);
    sim.showRewarded("R");
    sim.finish();
    // With the knob off, a finish gives one reward, as in the notice order test; with it on, the
    // same single finish gives two.
    EXPECT_EQ(std::count(log.begin(), log.end(), "reward"), 2);
}

TEST(AdNetworkB, BannerAndMrecMoveShowAndRetry) {
    B sim;
    Log log;
    sim.setListener(AdFormat::Banner, recorderB(log));
    sim.setListener(AdFormat::Square, recorderB(log));
    // Creating a banner starts its load, so there is no load call here. The square's fill is
    // switched off before its load can complete, which makes that one fail.
    sim.createBanner("BAN", AdAnchor::BottomCenter);
    sim.setFill(AdFormat::Square, false);
    sim.createMRec("MREC", AdAnchor::CenterLeft);
    sim.tick(0.5);
    EXPECT_EQ(log, (Log{"loaded:BAN", "loadFailed:204"}));
    EXPECT_TRUE(sim.visibleBanners().empty());  // hidden until shown
    sim.setBannerPosition("BAN", AdAnchor::TopLeft);
    sim.showBanner("BAN");
    auto v = sim.visibleBanners();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].rect(), (AdRect{0, 0, 320, 50}));
    sim.setBannerExtraParameter("BAN", "adaptive_banner", "true");
    // The adaptive setting widens a banner that is already visible from 320 to the full 1280, with
    // no new show call.
    EXPECT_EQ(sim.visibleBanners()[0].width, 1280);
    EXPECT_EQ(log.back(), "revenue:BANNER");

    sim.setFill(AdFormat::Square, true);
    // Two steps are needed: the first lets the wait before a retry run out, the second covers the
    // load latency of the retry.
    sim.tick(B::kBannerRetrySeconds);
    sim.tick(0.5);
    sim.updateMRecPosition("MREC", AdAnchor::CenterLeft);
    sim.showMRec("MREC");
    v = sim.visibleBanners();
    ASSERT_EQ(v.size(), 2u);
    // Centred vertically on the 720-high canvas: (720 - 250) / 2 = 235.
    EXPECT_EQ(v[1].rect(), (AdRect{0, 235, 300, 250}));
    sim.hideBanner("BAN");
    sim.hideMRec("MREC");
    EXPECT_TRUE(sim.visibleBanners().empty());
}

TEST(AdSimConfig, ReadsFillAndLatencyFromSettings) {
    Settings s;
    // Values are stored as text under a prefix for each network, so what is set for adSimB must
    // leave adSimA at its defaults.
    ASSERT_TRUE(s.set("adSimB.fill.interstitial", "false"));
    ASSERT_TRUE(s.set("adSimB.latencySeconds", "2"));
    auto b = AdSimConfig::fromSettings(s, "adSimB");
    EXPECT_FALSE(b.fill[static_cast<int>(AdFormat::Interstitial)]);
    // A format without a setting keeps its default, which is to fill.
    EXPECT_TRUE(b.fill[static_cast<int>(AdFormat::Rewarded)]);
    EXPECT_EQ(b.latencySeconds, 2.0);
    auto a = AdSimConfig::fromSettings(s, "adSimA");
    EXPECT_EQ(a.latencySeconds, 0.5);
    EXPECT_EQ(a.paidMicros, 1250);
    EXPECT_EQ(adFormatFromName("appopen"), AdFormat::AppOpen);
    // An unknown name gives an empty result rather than falling back to some format.
    EXPECT_FALSE(adFormatFromName("video"));
}

}  // namespace
