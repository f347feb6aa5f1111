/*
 * Runs RemoteValues together with both ad controllers against simulated networks, from the arrival
 * of a configuration document to the ad on screen and the reward paid. A typical test boots the
 * scene, serves a document, runs a second so that the networks initialise and load, asks for a
 * placement, and then closes or finishes the ad on the simulator. The document decides whether a
 * placement is on, which network it uses and where a banner sits. Time passes only through run(),
 * which ticks both simulators before each runtime frame, so timers and retry delays can be checked
 * to within a few frames.
 */
#include "game/ads/RemoteValues.hpp"

#include "tests/game/ads/AdsFixture.hpp"

namespace {

using Pos = MaxMediationController::MRECBannerPosition;

// Every interstitial and the automatic one on one network type.
std::string allInterstitials(const std::string& type, bool autoOn = true, float showTime = 60) {
    // The document is assembled from pieces: the first opens the outer object and the Interstitial
    // group, and the last line closes the outer one. A comma goes before each key except the
    // first, because JSON allows no trailing comma.
    std::string s = R"({"Interstitial": {)";
    const char* keys[] = {"MainMenuPlay", "PauseButton", "PauseHome", "GameOverScreen"};
    for (int i = 0; i < 4; ++i)
        s += std::string(i ? "," : "") + "\"" + keys[i] +
             "_Interstitial\": {\"AdStatus\": true, "
             "\"AdType\": \"" +
             type + "\"}";
    s += "}, \"AutoAd_Interstitial\": {\"AdStatus\": " + std::string(autoOn ? "true" : "false") +
         ", \"AdType\": \"" + type + "\", \"AdShowTime\": " + std::to_string(showTime) + "}";
    // 35 is the length in seconds of the window that the "TimerAd" type alternates over.
    s += R"(, "Other_Varibles": {"Check_Device_Internet": false, "Random_AdsTimer": 35}})";
    return s;
}

struct RemoteValuesTest : AdsFixture {
    // Which network has a full-screen ad up: "A", "B" or "".
    std::string showing() const {
        // Network A is asked first, so it is the one named if both had an ad up.
        if (simA.showing()) return "A";
        if (simB.showing()) return "B";
        return "";
    }
    std::string closeShowing() {
        // The name is read before closing, since a closed ad no longer counts as showing.
        std::string who = showing();
        if (who == "A") simA.close();
        if (who == "B") simB.close();
        return who;
    }
};

TEST_F(RemoteValuesTest, NoAddressMeansTheFallbackConfiguration) {
    // CheckInternet starts as true so that the false seen later must have come from the applied
    // configuration.
    boot([](RemoteValues& r) { r.CheckInternet = true; });
    EXPECT_FALSE(a->enabled() && a->obj().activeInHierarchy());
    run(0.1);  // the fetch completes on the first polls
    const RemoteValuesLoad& c = rv->LoadRemoteValues;
    EXPECT_FALSE(c.SquareBanner.Gameplay_SquareBanner.AdStatus);
    // The built-in document names "Admob" here and for the automatic interstitial, so "MAX" in
    // both shows that the fallback is a separate set of values.
    EXPECT_EQ(c.SquareBanner.ExitPanel_SquareBanner.AdType, "MAX");
    EXPECT_EQ(c.AutoAd_Interstitial.AdType, "MAX");
    EXPECT_FALSE(rv->CheckInternet);
    EXPECT_TRUE(rv->timerStarted && rv->timerStartedAutoAd);
    EXPECT_TRUE(a->obj().activeInHierarchy() && b->obj().activeInHierarchy());
    // Identifiers are not assigned from the fallback.
    EXPECT_EQ(b->BannerAdUnitId, "");
}

TEST_F(RemoteValuesTest, ServerDocumentAppliesAndAssignsIdentifiers) {
    boot();
    serve(
        R"({"AdIds": {"AdmobIds": {"AdmobBannerId1": "A-ban"}, "MaxIds": {"MaxBannerId": "B-ban"}},
              "AutoAd_Interstitial": {"AdStatus": false, "AdShowTime": 90},
              "Other_Varibles": {"Check_Device_Internet": true, "Random_AdsTimer": 20}})");
    EXPECT_EQ(a->Admob_Banner_Ids[0], "A-ban");
    EXPECT_EQ(a->Admob_Interstitial_Id, "0007");  // from the scene's built-in records
    EXPECT_EQ(b->BannerAdUnitId, "B-ban");
    EXPECT_FALSE(rv->AutoAdShow);
    // AdShowTime feeds the automatic interstitial's period and Random_AdsTimer the alternation
    // window. The distinct 90 and 20 would expose a swap.
    EXPECT_EQ(rv->timeToCompleteAutoAd, 90.0f);
    EXPECT_EQ(rv->timeToComplete, 20.0f);
    EXPECT_TRUE(rv->CheckInternet);
    EXPECT_TRUE(a->obj().activeInHierarchy());
}

TEST_F(RemoteValuesTest, TestAdsKeepNetworkAIdentifiers) {
    boot([](RemoteValues& r) { r.TestAds = true; });
    a->Admob_Banner_Ids[0] = "published-test";
    serve(
        R"({"AdIds": {"AdmobIds": {"AdmobBannerId1": "real"}, "MaxIds": {"MaxRewardedId": "R"}}})");
    // TestAds holds back network A's identifiers only: network B takes "R" from the same document.
    EXPECT_EQ(a->Admob_Banner_Ids[0], "published-test");
    EXPECT_EQ(b->RewardedAdUnitId, "R");
}

TEST_F(RemoteValuesTest, UnusableDocumentsChangeNothing) {
    boot();
    for (const char* doc : {"<html>502</html>", R"({"RemoteJsonValues": {"Banner": 3}})",
                            R"({"RemoteJsonValues": "{not json"})", "[]"}) {
        // The result is applied directly and not through serve(), which runs a frame first. On
        // that frame the game's own fetch would land and switch the networks on, and the checks
        // that they stay off would fail.
        rv->ApplyRemoteSettings(RemoteConfigResult{ConfigOrigin::Server, doc, ""});
        EXPECT_EQ(rv->LoadRemoteValues.toJson(), RemoteValuesLoad::builtInDocument()) << doc;
        EXPECT_FALSE(rv->timerStarted) << doc;
        EXPECT_FALSE(a->obj().activeInHierarchy()) << doc;
    }
    // A server without the key: the built-in document is parsed instead.
    rv->LoadRemoteValues.Banner.GamePlay_Banner.AdStatus = false;
    rv->ApplyRemoteSettings(RemoteConfigResult{ConfigOrigin::Server, R"({"Other": 1})", ""});
    // The flag was turned off by hand just before, so finding it on again proves that the built-in
    // document really was parsed.
    EXPECT_TRUE(rv->LoadRemoteValues.Banner.GamePlay_Banner.AdStatus);
    // The local cache changes nothing either.
    rv->LoadRemoteValues.Banner.GamePlay_Banner.AdStatus = false;
    rv->ApplyRemoteSettings(RemoteConfigResult{ConfigOrigin::LocalCache, "{}", ""});
    EXPECT_FALSE(rv->LoadRemoteValues.Banner.GamePlay_Banner.AdStatus);
}

TEST_F(RemoteValuesTest, ASecondObjectFetchesButDoesNotTakeOver) {
    boot();
    run(0.1);
    RemoteValues* second;
    {
        Runtime::BuildScope scope(runtime);
        second = runtime.create("RemoteValues2")->add<RemoteValues>();
        // Set to the opposite of the fallback's value, so that it turning false shows that this
        // second object ran its own fetch and applied the answer to itself.
        second->LoadRemoteValues.SquareBanner.Gameplay_SquareBanner.AdStatus = true;
    }
    EXPECT_EQ(RemoteValues::Instance, rv);
    run(0.1);
    EXPECT_FALSE(second->LoadRemoteValues.SquareBanner.Gameplay_SquareBanner.AdStatus);
    EXPECT_TRUE(second->object()->dontDestroyOnLoad);
}

TEST_F(RemoteValuesTest, TimerAdAlternatesOver35SecondWindows) {
    boot();
    serve(allInterstitials("TimerAd", /*autoOn=*/false));
    run(1);  // both networks have an interstitial ready
    std::vector<std::string> served;
    // Every request uses up 1.5 s of its own, which counts towards the window: by the third
    // request 1 + 1.5 + 20 + 1.5 + 11 = 35 s have passed since the document was served.
    auto ask = [&] {
        rv->PauseButton_Interstitial_Ad();
        served.push_back(closeShowing());
        run(1.5);  // reload and let the A flag clear
    };
    ask();           // ~t=1
    run(20), ask();  // ~t=23.5
    run(11), ask();  // ~t=36: the window has closed
    ask();           // a new window opened with that B ad
    EXPECT_EQ(served, (std::vector<std::string>{"A", "A", "B", "A"}));
}

TEST_F(RemoteValuesTest, AutoInterstitialRunsOnGameTime) {
    boot();
    serve(allInterstitials("MAX", true, 60));
    run(30);
    runtime.clock.timeScale = 0;  // paused for 20 s of real time
    run(20);
    runtime.clock.timeScale = 1;
    // Game time now stands at 30 + 29.5 = 59.5 s, just short of the 60 s period. Had the pause
    // counted, it would be 79.5 s and the ad would already be up.
    run(29.5);
    EXPECT_EQ(showing(), "");
    run(1);
    EXPECT_EQ(showing(), "B");
    simB.close();
    // The next period is tested from both sides as well: 59 s after closing is too early, and 1.5
    // s more is enough.
    run(59);
    EXPECT_EQ(showing(), "");
    run(1.5);
    EXPECT_EQ(showing(), "B");
}

TEST_F(RemoteValuesTest, AutoInterstitialOffNeverShows) {
    boot();
    // With a period of 5 s, the 30 s run would hold several shows if the switch were ignored.
    serve(allInterstitials("MAX", false, 5));
    run(30);
    EXPECT_EQ(showing(), "");
    EXPECT_FALSE(rv->AutoAdShow);
}

TEST_F(RemoteValuesTest, BannerRoutingAndPositions) {
    boot();
    serve(R"({"Banner": {
        "GamePlay_Banner": {"AdStatus": true, "AdType": "MAX", "BannerPosition": "Middle"},
        "PauseMenu_Banner": {"AdStatus": true, "AdType": "Other", "BannerPosition": "BottomLeft"}}})");
    run(1);
    rv->Show_GamePlay_Banner_Ad();
    // "Middle" is not a position the code knows, and the banner goes to TopCenter.
    EXPECT_EQ(rv->MaxBannerPosition, Pos::TopCenter);
    auto v = simB.visibleBanners();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].anchor, AdAnchor::TopCenter);
    rv->Hide_GamePlay_Banner_Ad();
    EXPECT_TRUE(simB.visibleBanners().empty());
    rv->Show_PauseMenu_Banner_Ad();
    // An AdType of "Other" still ends up on network B, and at TopCenter although the document says
    // BottomLeft.
    EXPECT_EQ(simB.visibleBanners().at(0).anchor, AdAnchor::TopCenter);
    // adaptive once top- or bottom-centre, and it stays so
    EXPECT_EQ(simB.bannerExtraParameter(b->BannerAdUnitId, "adaptive_banner"), "true");
    b->Show_MAX_Banner(Pos::TopLeft);
    EXPECT_EQ(simB.bannerExtraParameter(b->BannerAdUnitId, "adaptive_banner"), "true");
}

TEST_F(RemoteValuesTest, LowMemoryDeviceRoutesToNetworkA) {
    // Set before boot(), where the component that checks the memory is created. With 1024 MB the
    // device counts as low on memory, and placements marked "MAX" go to network A.
    device.systemMB = 1024;
    boot();
    serve("{}");
    run(1);
    rv->Show_GamePlay_Banner_Ad();  // "MAX" in the built-in records
    run(1);
    ASSERT_EQ(simA.visibleBanners().size(), 1u);
    EXPECT_TRUE(simB.visibleBanners().empty());
    rv->Hide_GamePlay_Banner_Ad();
    EXPECT_TRUE(simA.visibleBanners().empty());
    // The rerouting covers interstitials as well as banners: this placement lands on network A
    // too.
    rv->PauseButton_Interstitial_Ad();
    EXPECT_EQ(showing(), "A");
}

TEST_F(RemoteValuesTest, SquareBannerCentreLeft) {
    boot();
    serve(R"({"SquareBanner": {
        "ExitPanel_SquareBanner": {"AdStatus": true, "AdType": "Admob", "SqaureBannerPosition": "CenterLeft"},
        "LoadingScreen_SquareBanner": {"AdStatus": true, "AdType": "MAX", "SqaureBannerPosition": "CenterLeft"}}})");
    run(1);
    rv->Show_ExitPanel_SquareBanner_Ad();
    rv->Show_LoadingScreen_SquareBanner_Ad();
    run(1);
    ASSERT_EQ(simA.visibleBanners().size(), 1u);
    // The same "CenterLeft" gives different anchors: network A shows it at TopLeft, while network
    // B has a real CenterLeft.
    EXPECT_EQ(simA.visibleBanners()[0].anchor, AdAnchor::TopLeft);
    ASSERT_EQ(simB.visibleBanners().size(), 1u);
    EXPECT_EQ(simB.visibleBanners()[0].anchor, AdAnchor::CenterLeft);
}

TEST_F(RemoteValuesTest, NetworkAKeepsItsFirstBanner) {
    boot();
    serve(R"({"Banner": {"GamePlay_Banner": {"AdStatus": true, "AdType": "Admob",
              "AdSize": "Smart", "BannerPosition": "TopLeft"}}})");
    run(1);
    rv->Show_GamePlay_Banner_Ad();
    run(1);
    rv->Hide_GamePlay_Banner_Ad();
    // The records are edited in place, without serving a new document, so the second show reads
    // the new position and size. Network A nevertheless shows the banner it made the first time,
    // because hiding did not discard it.
    rv->LoadRemoteValues.Banner.GamePlay_Banner.BannerPosition = "BottomCenter";
    rv->LoadRemoteValues.Banner.GamePlay_Banner.AdSize = "Banner";
    rv->Show_GamePlay_Banner_Ad();
    auto v = simA.visibleBanners();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].anchor, AdAnchor::TopLeft);
    EXPECT_EQ(v[0].width, 1280);  // still the smart banner
}

TEST_F(RemoteValuesTest, SwitchedOffRewardedNeverCallsBack) {
    boot();
    serve(R"({"Rewarded": {"Revive_Rewarded": {"AdStatus": false, "AdType": "MAX"}}})");
    run(1);
    int granted = 0;
    rv->Revive_Rewarded_Ad([&] { ++granted; });
    // The extra second would catch a callback that came late. A caller must not wait for an answer
    // from a placement that is switched off.
    run(1);
    EXPECT_EQ(showing(), "");
    EXPECT_EQ(granted, 0);
}

struct RewardedA : RemoteValuesTest {
    void SetUp() override {
        // Tests on this fixture begin with the scene booted, the rewarded placement on network A
        // and a second already run for loading, so they must not call boot() again.
        boot();
        serve(R"({"Rewarded": {"Revive_Rewarded": {"AdStatus": true, "AdType": "Admob"}}})");
        run(1);
    }
};

TEST_F(RewardedA, PaidNoticeGrantsAndUserEarnedAloneDoesNot) {
    int granted = 0;
    // With paid notices off, finishing the video grants nothing, which pins the grant to the paid
    // notice.
    simA.setPaidNotices(false);
    rv->Revive_Rewarded_Ad([&] { ++granted; });
    ASSERT_EQ(showing(), "A");
    simA.finish();
    EXPECT_EQ(granted, 0);
    run(1);
    simA.setPaidNotices(true);
    simA.setDuplicateRewardNotices(true);  // and a network that says it twice grants once
    rv->Revive_Rewarded_Ad([&] { ++granted; });
    simA.finish();
    // Both requests raise the same counter, so 1 rules out a double grant from the repeated notice
    // and also a late payment of the first, unpaid request.
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardedA, OnlyTheNewestRequestIsGranted) {
    std::vector<int> granted;
    rv->Revive_Rewarded_Ad([&] { granted.push_back(1); });
    simA.close();  // the first never pays
    run(1);
    rv->Revive_Rewarded_Ad([&] { granted.push_back(2); });  // replaces the pending one
    simA.finish();
    EXPECT_EQ(granted, std::vector<int>{2});
}

TEST_F(RewardedA, ClosedEarlyGrantsNothingAndClearsShowingAdASecondLater) {
    int granted = 0;
    rv->Revive_Rewarded_Ad([&] { ++granted; });
    simA.close();
    EXPECT_EQ(granted, 0);
    // The flag outlives the ad by about a second: still set at 0.5 s, cleared by 1.1 s. The
    // app-open test below depends on this delay, which keeps a second full-screen ad from
    // following at once.
    EXPECT_TRUE(a->ShowingAd);
    run(0.5);
    EXPECT_TRUE(a->ShowingAd);
    run(0.6);
    EXPECT_FALSE(a->ShowingAd);
}

TEST_F(RemoteValuesTest, AppOpenWaitsForTheFlagAndExpires) {
    boot();
    serve("{}");
    run(1);
    ASSERT_NE(a->appOpenAd(), 0);
    a->ShowInterstitialAd();
    simA.close();
    // Going to false and back to true stands for the player leaving the app and returning, which
    // is what asks for an app-open ad.
    simA.setAppState(false);
    simA.setAppState(true);  // within a second of the close
    EXPECT_EQ(showing(), "");
    run(1.2);
    simA.setAppState(true);
    ASSERT_TRUE(simA.showing());
    EXPECT_EQ(simA.showing()->format, AdFormat::AppOpen);
    simA.close();
    run(1);
    ASSERT_NE(a->appOpenAd(), 0);                       // a new one loaded on dismissal
    // The expiry time is moved into the past because waiting four hours at 60 frames a second
    // would take 864,000 frames.
    a->appOpenExpireTime = runtime.clock.realTime - 1;  // loaded over 4 hours ago
    simA.setAppState(true);
    EXPECT_EQ(showing(), "");
}

TEST_F(RemoteValuesTest, AllThreeRewardedSlotsFailedMeansNoMoreLoads) {
    // The fill is turned off before boot() so that even the first loads fail.
    simA.setFill(AdFormat::Rewarded, false);
    boot();
    serve("{}");
    run(3);
    EXPECT_EQ(simA.loadsStarted(AdFormat::Rewarded), 3);
    a->ShowRewardedAd([] {});
    run(3);
    // Asking for a rewarded ad after all three slots have failed starts no further load, so the
    // count stays at 3.
    EXPECT_EQ(simA.loadsStarted(AdFormat::Rewarded), 3);
    EXPECT_FALSE(a->ShowingAd);
}

TEST_F(RemoteValuesTest, NetworkBBacksOffAndResets) {
    simB.setFill(AdFormat::Interstitial, false);
    // With no latency a failed load ends at once, and the gap between two starts is the retry
    // delay alone.
    simB.setLatency(0);
    boot();
    serve("{}");
    std::vector<double> starts;
    int seen = 0;
    // The loop covers 260 s, enough for the seven expected delays, which add up to 2 + 4 + 8 + 16
    // + 32 + 64 + 64 = 190 s. Stepping one frame at a time dates each start to within a frame.
    for (int frame = 0; frame < 60 * 260; ++frame) {
        run(1.0 / 60);
        if (simB.loadsStarted(AdFormat::Interstitial) != seen) {
            seen = simB.loadsStarted(AdFormat::Interstitial);
            starts.push_back(runtime.clock.realTime);
        }
    }
    ASSERT_GE(starts.size(), 8u);
    // The delay doubles with each failure and stops growing at 64 s, which is why the last two are
    // equal.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(starts[i + 1] - starts[i], expected[i], 0.1) << "retry " << i + 1;
    simB.setFill(AdFormat::Interstitial, true);
    // 65 s is longer than the largest delay, so at least one retry falls inside it, succeeds and
    // sets the attempt count back to 0.
    run(65);
    EXPECT_EQ(b->interstitialRetryAttempt, 0);
    EXPECT_EQ(MaxMediationController::retryDelay(1), 2.0f);
}

TEST_F(RemoteValuesTest, NetworkBNotReadyHandsTheCallbackToA) {
    simB.setFill(AdFormat::Rewarded, false);
    boot();
    serve("{}");
    run(1);
    // The count is taken just before the request, so the +1 below belongs to the request and not
    // to earlier failed loads.
    int before = simB.loadsStarted(AdFormat::Rewarded);
    int granted = 0;
    rv->Revive_Rewarded_Ad([&] { ++granted; });                    // "MAX"
    EXPECT_EQ(simB.loadsStarted(AdFormat::Rewarded), before + 1);  // B loads again at once
    ASSERT_EQ(showing(), "A");
    simA.finish();
    // The callback given for network B travels with the request: network A's video pays it, once.
    EXPECT_EQ(granted, 1);
}

TEST_F(RemoteValuesTest, NetworkBRewardNoticeTwiceGrantsOnce) {
    boot();
    serve("{}");
    run(1);
    int granted = 0;
    simB.setDuplicateRewardNotices(true);
    rv->Revive_Rewarded_Ad([&] { ++granted; });
    ASSERT_EQ(showing(), "B");
    simB.finish();
    EXPECT_EQ(granted, 1);
}

}  // namespace

// Screens may ask for ads before the configuration has switched the networks on (a slow server,
// a document that does not parse): nothing is shown and nothing breaks.
TEST_F(AdsFixture, PlacementsBeforeTheNetworksAreOnDoNothing) {
    boot();
    bool granted = false;
    rv->Show_GamePlay_Banner_Ad();
    rv->Hide_GamePlay_Banner_Ad();
    rv->Show_LoadingScreen_SquareBanner_Ad();
    rv->Show_ExitPanel_SquareBanner_Ad();
    rv->PauseButton_Interstitial_Ad();
    rv->Show_Admob_Direct_Interstitial();
    rv->MissionComplete2xReward_Rewarded_Ad([&] { granted = true; });
    rv->Show_Rewarded_Video([&] { granted = true; });
    rv->OnPause_AppOpen_Ad();
    EXPECT_FALSE(a->obj().activeSelf());
    EXPECT_FALSE(b->obj().activeSelf());
    EXPECT_TRUE(simA.visibleBanners().empty());
    EXPECT_TRUE(simB.visibleBanners().empty());
    // No ad object was even created on network A, so the requests were dropped and not queued for
    // later.
    EXPECT_EQ(simA.adCount(), 0u);
    run(2);  // the built-in defaults switch the networks on; the early requests stay unanswered
    EXPECT_FALSE(granted);
    EXPECT_FALSE(simA.showing().has_value());
    EXPECT_FALSE(simB.showing().has_value());
}
