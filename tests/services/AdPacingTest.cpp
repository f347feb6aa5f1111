// The networks' own pace: which full-screen ads may come up, in each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "services/AdNetworkSimulator.hpp"
#include "services/Settings.hpp"

namespace {

struct Case {
    const char* what;
    AdsMode mode;
    AdFormat format;
    double sinceLastAd;  // seconds since an unrequested ad came up (negative: none yet)
    double sincePress;   // seconds since the player pressed (negative: never)
    float carKmh;
    bool allowed;
};

// Every row gets its own AdPacing with the default configuration apart from the mode, replays its
// history through tick, noteShown and notePointerPress, then asks mayShow once.
TEST(AdPacing, DecidesByModeFormatGapPressAndMotion) {
    // Neighbouring rows pin down the limits: an ad 179 s old still blocks the next and one 180 s
    // old does not, so the gap is inclusive. A press blocks at 0.3 s but not at 0.6 s. Reversing
    // at -5 blocks just as driving at 12 does, while creeping at 0.5 passes, so speed counts by
    // size and not by sign.
    const Case cases[] = {
        {"full: everything", AdsMode::Full, AdFormat::Interstitial, 1, 0.1, 50, true},
        {"light: first, standing", AdsMode::Light, AdFormat::Interstitial, -1, -1, 0, true},
        {"light: too soon after the last", AdsMode::Light, AdFormat::Interstitial, 179, -1, 0,
         false},
        {"light: after the gap", AdsMode::Light, AdFormat::Interstitial, 180, -1, 0, true},
        {"light: app-open shares the gap", AdsMode::Light, AdFormat::AppOpen, 10, -1, 0, false},
        {"light: right after a press", AdsMode::Light, AdFormat::Interstitial, -1, 0.3, 0, false},
        {"light: a while after a press", AdsMode::Light, AdFormat::Interstitial, -1, 0.6, 0, true},
        {"light: the car moves", AdsMode::Light, AdFormat::Interstitial, -1, -1, 12, false},
        {"light: the car reverses", AdsMode::Light, AdFormat::Interstitial, -1, -1, -5, false},
        {"light: the car creeps", AdsMode::Light, AdFormat::Interstitial, -1, -1, 0.5f, true},
        {"light: rewarded is asked for", AdsMode::Light, AdFormat::Rewarded, 1, 0.1, 50, true},
        {"off: no interstitial", AdsMode::Off, AdFormat::Interstitial, -1, -1, 0, false},
        {"off: no banner", AdsMode::Off, AdFormat::Banner, -1, -1, 0, false},
        {"off: rewarded is asked for", AdsMode::Off, AdFormat::Rewarded, -1, -1, 0, true},
    };
    for (const Case& c : cases) {
        AdPacingConfig cfg;
        cfg.mode = c.mode;
        // The probe captures this by reference, so it has to live as long as q is asked anything;
        // both end with the loop body.
        float speed = c.carKmh;
        // Lay out the past: the last ad and the last press, in time order.
        struct Mark {
            double ago;
            bool ad;
        };
        std::vector<Mark> marks;
        if (c.sinceLastAd >= 0) marks.push_back({c.sinceLastAd, true});
        if (c.sincePress >= 0) marks.push_back({c.sincePress, false});
        // The larger age lies further back, so it goes first; otherwise the second tick would have
        // to run time backwards.
        std::sort(marks.begin(), marks.end(), [](Mark a, Mark b) { return a.ago > b.ago; });
        AdPacing q(cfg);
        q.setSpeedProbe([&speed]() -> std::optional<float> { return speed; });
        // tick takes elapsed seconds, not a clock reading, which is why t keeps track of the
        // absolute time alongside it.
        q.tick(1000);
        double t = 1000;
        // The question is put at 1500, which leaves 500 s for the past. An age above 500 in the
        // table would make the first step negative.
        double horizon = 1000 + 500;
        for (const Mark& m : marks) {
            // For an ad 1 s and a press 0.1 s ago the steps are 499 to reach 1499, 0.9 to reach
            // 1499.9, and the 0.1 after the loop to reach 1500.
            q.tick((horizon - m.ago) - t);
            t = horizon - m.ago;
            // The past ad is recorded as an interstitial whatever format the row asks for; that is
            // how the app-open row shows the two formats sharing one gap.
            if (m.ad)
                q.noteShown(AdFormat::Interstitial, 'A');
            else
                q.notePointerPress();
        }
        q.tick(horizon - t);
        std::string why;
        EXPECT_EQ(q.mayShow(c.format, &why), c.allowed) << c.what << " (" << why << ")";
    }
}

// The second argument of fromSettings picks the mode used when the setting names none: true gives
// Light, false gives Full. An explicit "off" beats both.
TEST(AdPacing, TheWindowIsLightAndScriptsSeeEveryFillUnlessTheSettingSays) {
    Settings s;
    EXPECT_EQ(AdPacingConfig::fromSettings(s, true).mode, AdsMode::Light);
    EXPECT_EQ(AdPacingConfig::fromSettings(s, false).mode, AdsMode::Full);
    ASSERT_TRUE(s.set("ads", "off"));
    EXPECT_EQ(AdPacingConfig::fromSettings(s, true).mode, AdsMode::Off);
    EXPECT_EQ(AdPacingConfig::fromSettings(s, false).mode, AdsMode::Off);
    // A mode nobody knows keeps the front end's own and says so.
    ASSERT_TRUE(s.set("ads", "some"));
    // set accepts any text for this key, so the unknown word is caught later, when fromSettings
    // turns it into a mode.
    EXPECT_EQ(AdPacingConfig::fromSettings(s, true).mode, AdsMode::Light);
    // A negative gap gets past set as well, and fromSettings puts back the 180 s that the table
    // above relies on.
    ASSERT_TRUE(s.set("ads.interstitialGapSeconds", "-4"));
    EXPECT_EQ(AdPacingConfig::fromSettings(s, true).interstitialGapSeconds, 180);
}

TEST(AdPacing, AHeldBackInterstitialStaysLoadedAndNetworkBSaysItWasCapped) {
    AdPacingConfig cfg;
    cfg.mode = AdsMode::Light;
    AdPacing pacing(cfg);
    float speed = 30;
    // Reading speed through a reference lets the test stop the car later without installing a new
    // probe.
    pacing.setSpeedProbe([&speed]() -> std::optional<float> { return speed; });
    AdNetworkBSimulator b;
    b.setPacing(&pacing);
    int failedCode = 0;
    AdNetworkBSimulator::Listener l;
    l.displayFailed = [&](const std::string&, int code, const AdNetworkBSimulator::AdInfo&) {
        failedCode = code;
    };
    b.setListener(AdFormat::Interstitial, l);
    b.loadInterstitial("inter");
    // One simulated second gives the load time to finish before readiness is checked.
    b.tick(1);
    ASSERT_TRUE(b.isInterstitialReady("inter"));
    b.showInterstitial("inter");
    EXPECT_EQ(failedCode, AdNetworkBSimulator::kErrorFrequencyCapped);
    EXPECT_FALSE(b.showing());
    EXPECT_TRUE(b.isInterstitialReady("inter"));
    // Nothing is loaded again here, so the ad that now comes up has to be the one that was held
    // back.
    speed = 0;
    b.showInterstitial("inter");
    ASSERT_TRUE(b.showing());
    // The two attempts are counted apart: the one that came up is in shown, the one held back is
    // in refused.
    EXPECT_EQ(pacing.shown().size(), 1u);
    EXPECT_EQ(pacing.refused(), 1);
}

}  // namespace
