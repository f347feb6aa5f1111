/*
 * Checks which analytics services hear of a game event or an ad payment, in what order and with
 * which fields. Calls on RemoteValues, or an ad finished on a simulator, end up in the recording
 * of the fixture's AnalyticsHub, and the tests read that back. Booting and loading record events
 * too, so a test that compares an exact sequence first notes how many there are and looks only at
 * what follows. Tests that need particular payments replace a simulator before boot().
 */
#include "game/analytics/AnalyticsStarter.hpp"
#include "tests/game/ads/AdsFixture.hpp"

namespace {

using Kind = AnalyticsServiceKind;

struct AnalyticsFacadeTest : AdsFixture {
    // "service:kind:name" of everything recorded after `from`.
    std::vector<std::string> trail(std::size_t from = 0) const {
        std::vector<std::string> out;
        // The cast lets this const helper reach the recording, which it only reads.
        auto& ev = const_cast<AnalyticsHub&>(hub).recording().events();
        for (std::size_t i = from; i < ev.size(); ++i)
            out.push_back(std::string(analyticsServiceName(ev[i].service)) + ":" + ev[i].kind +
                          ":" + ev[i].name);
        return out;
    }
};

TEST_F(AnalyticsFacadeTest, LevelCompleteFansOutInOrder) {
    boot();
    std::size_t from = hub.recording().events().size();
    rv->LogLevelCompleteSuccessful("2", 7, 12.5f);
    // Order matters here: the event-reporting flush directly follows its own event and comes
    // before app analytics. A flush has no name, hence the text ending in a colon.
    EXPECT_EQ(trail(from),
              (std::vector<std::string>{
                  "game-analytics:progression:Mode_2_Complete_Level_7",
                  "event-reporting:event:Mode_2_Complete_Level_7",
                  "event-reporting:flush:", "app-analytics:event:Mode_2_Complete_Level_7"}));
    auto game = hub.recording().eventsOf(Kind::GameAnalytics);
    // The score is a whole number, so 12.5 is cut to 12.
    EXPECT_EQ(game.back().field("score"), "12");
    EXPECT_EQ(game.back().field("status"), "complete");
}

TEST_F(AnalyticsFacadeTest, EventNames) {
    boot();
    rv->LogRewardEvent(2500, "unlock_car_by_coin3");
    // App analytics gets amount and reason joined into one name, closing underscore included,
    // while game analytics gets the reason alone.
    EXPECT_TRUE(hub.recording().received(Kind::AppAnalytics,
                                         "VirtualCurrency_2500_Reward Type_unlock_car_by_coin3_"));
    EXPECT_TRUE(hub.recording().received(Kind::GameAnalytics, "unlock_car_by_coin3"));
    rv->LogLevelStart("1", 5);
    EXPECT_TRUE(hub.recording().received(Kind::EventReporting, "Mode_1_Start_Level_5"));
    rv->LogLevelCompleteFailed("0", 3, -2.9f);
    // -2.9 becomes -2: the fraction is cut towards zero, where rounding or flooring would give -3.
    EXPECT_EQ(hub.recording().eventsOf(Kind::GameAnalytics).back().field("score"), "-2");
    rv->LogModeNSelectedLevel("2", 11);
    EXPECT_TRUE(hub.recording().received(Kind::AppAnalytics, "Mode_2_Selected_Level_11"));
    // Whole amounts are written without a decimal point, others keep their fraction.
    EXPECT_EQ(RemoteValues::numberText(5000.0f), "5000");
    EXPECT_EQ(RemoteValues::numberText(2.5f), "2.5");
}

TEST_F(AnalyticsFacadeTest, GameStartAndOpenFirstSkipAppAnalytics) {
    boot();
    rv->LogGameStart();
    rv->LogOpenFirst();
    EXPECT_TRUE(hub.recording().received(Kind::EventReporting, "Game_Start"));
    EXPECT_TRUE(hub.recording().received(Kind::GameAnalytics, "Open_First"));
    EXPECT_FALSE(hub.recording().received(Kind::AppAnalytics, "Game_Start"));
    EXPECT_FALSE(hub.recording().received(Kind::AppAnalytics, "Open_First"));
    rv->LogPlayButton();
    EXPECT_TRUE(hub.recording().received(Kind::AppAnalytics, "Play_Button"));
}

// The starter brings the game-analytics service up on its own, without the ad configuration.
TEST_F(AnalyticsFacadeTest, StarterInitialisesGameAnalytics) {
    // The hub is published by hand because this test does not call boot(), which otherwise does
    // it.
    runtime.setService<AnalyticsHub>(&hub);
    {
        Runtime::BuildScope scope(runtime);
        runtime.create("AnalyticsStarter")->add<AnalyticsStarter>();
    }
    run(1.0 / 60);
    EXPECT_TRUE(hub.recording().received(Kind::GameAnalytics, "initialize"));
}

TEST_F(AnalyticsFacadeTest, NetworkARevenueIsReportedInUsd) {
    AdSimConfig c;
    c.paidMicros = 1250;
    c.currency = "EUR";
    // The simulator is destroyed and built again in the same storage to give it another
    // configuration. This has to happen before boot(), which hands its address to the runtime and
    // lets the controllers attach to it. The fixture later destroys the new object as if it were
    // the first.
    simA.~AdNetworkASimulator();
    new (&simA) AdNetworkASimulator(c);
    boot();
    serve("{}");
    run(1);
    a->ShowInterstitialAd();
    simA.finish();
    auto attr = hub.recording().eventsOf(Kind::Attribution);
    ASSERT_FALSE(attr.empty());
    EXPECT_EQ(attr.back().name, "ad_revenue");
    // The payment is given in millionths: 1250 / 1,000,000 = 0.00125. The currency goes out as USD
    // although the simulator was configured with EUR.
    EXPECT_EQ(attr.back().field("revenue"), "0.00125");
    EXPECT_EQ(attr.back().field("currency"), "USD");
    EXPECT_EQ(attr.back().field("values.value"), "0.00125");
    EXPECT_EQ(attr.back().field("mediation"), "network_a");
    EXPECT_TRUE(hub.recording().received(Kind::GameAnalytics, "shown:Interstitial"));
    EXPECT_TRUE(hub.recording().received(Kind::GameAnalytics, "loaded:Rewarded"));
}

// Revenues of many digits reach the reports whole, in text as in number.
TEST_F(AnalyticsFacadeTest, RevenueTextKeepsEveryDigit) {
    AdSimConfig ca;
    ca.paidMicros = 1234567;
    simA.~AdNetworkASimulator();
    new (&simA) AdNetworkASimulator(ca);
    AdSimConfig cb;
    // Ten decimal places are more than common default formatting keeps: std::to_string would give
    // 0.012346.
    cb.revenue = 0.0123456789;
    simB.~AdNetworkBSimulator();
    new (&simB) AdNetworkBSimulator(cb);
    boot();
    serve("{}");
    run(1);
    a->ShowInterstitialAd();
    simA.finish();
    EXPECT_EQ(hub.recording().eventsOf(Kind::Attribution).back().field("values.value"), "1.234567");
    b->ShowInterstitial();
    simB.finish();
    // Network B's payment reaches attribution in two events that hold the amount under different
    // names, "value" and "values.value". The mediation check leaves out the payment that network A
    // made earlier in this test.
    std::vector<std::string> texts;
    for (const AnalyticsEvent& e : hub.recording().eventsOf(Kind::Attribution))
        if (e.name == "paid_ad_impression")
            texts.push_back(e.field("value"));
        else if (e.field("mediation") == "network_b_mediation")
            texts.push_back(e.field("values.value"));
    EXPECT_EQ(texts, (std::vector<std::string>{"0.0123456789", "0.0123456789"}));
    for (double v : {0.00125, 5.0, 1e-7, 0.1})
        EXPECT_EQ(std::stod(revenueText(v)), v) << revenueText(v);
    EXPECT_EQ(revenueText(0.00125), "0.00125");
}

TEST_F(AnalyticsFacadeTest, NetworkBRevenueGoesOutFourWays) {
    boot();
    serve("{}");  // the identifiers arrive before network B starts
    run(1);
    b->ShowInterstitial();
    // Noted after the ad is shown and before it finishes, so that t[0] is the first event the
    // payment causes.
    std::size_t from = hub.recording().events().size();
    simB.finish();
    auto t = trail(from);
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t[0], "app-analytics:event:ad_impression");
    EXPECT_EQ(t[1], "app-analytics:event:paid_ad_impression");
    EXPECT_EQ(t[2], "attribution:event:paid_ad_impression");
    EXPECT_EQ(t[3], "attribution:ad_revenue:ad_revenue");
    EXPECT_EQ(t[4], "game-analytics:impression:impression");
    auto app = hub.recording().eventsOf(Kind::AppAnalytics);
    // The last app-analytics event is paid_ad_impression, as the order above shows, so
    // ad_impression is the one before it.
    const AnalyticsEvent& imp = app[app.size() - 2];
    std::vector<std::string> keys;
    for (auto& f : imp.fields) keys.push_back(f.first);
    // The keys are compared as a list, so their order is fixed along with their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                              "ad_format", "value", "currency"}));
    EXPECT_EQ(imp.field("ad_unit_name"), "00018");
    EXPECT_EQ(imp.field("ad_format"), "INTER");
}

}  // namespace
