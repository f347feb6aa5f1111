/*
 * Drives the four analytics services through makeSinkServices and checks what reaches the sink
 * behind them. Each test builds its sink first and the services on top of it, so a call on a
 * service turns into an event in that sink. The file sink is judged by reading its folder back,
 * the recording sink by querying it in memory, and the fan-out sink by pairing a sink that cannot
 * write with one that records.
 */
#include "services/AnalyticsSinks.hpp"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "tests/FreshTempDir.hpp"

namespace {

using Kind = AnalyticsServiceKind;

// A missing file gives an empty list, which the size checks then report. A blank or half-written
// line makes parse throw and so fails the test.
std::vector<nlohmann::json> readLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(AnalyticsSinks, JsonLinesGoToOneFilePerService) {
    // The "sink" folder is not created here, so JsonLinesSink has to make it before it can write.
    auto dir = freshTempDir("parkline-analytics") / "sink";
    {
        // The sink goes out of scope before the files are read, so the checks don't depend on when
        // it hands its lines to the disk.
        JsonLinesSink sink(dir.string());
        AnalyticsServices s = makeSinkServices(sink);
        s.gameAnalytics->progressionEvent(ProgressionStatus::Complete, "Mode_2_Complete_Level_7",
                                          12);
        s.gameAnalytics->designEvent("Game_Start");
        s.appAnalytics->logEvent("ad_impression",
                                 {{"ad_platform", std::string("B")}, {"value", 0.5}});
        s.eventReporting->reportEvent("Game_Start");
        s.eventReporting->flush();
        s.attribution->trackAdRevenue("A", AdMediation::NetworkA, 0.00125, "USD",
                                      {{"currency", "USD"}});
    }
    auto game = readLines((dir / "game-analytics.jsonl").string());
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0]["kind"], "progression");
    EXPECT_EQ(game[0]["name"], "Mode_2_Complete_Level_7");
    EXPECT_EQ(game[0]["params"]["status"], "complete");
    EXPECT_EQ(game[0]["params"]["score"], 12);
    EXPECT_EQ(game[1]["name"], "Game_Start");
    auto app = readLines((dir / "app-analytics.jsonl").string());
    ASSERT_EQ(app.size(), 1u);
    EXPECT_EQ(app[0]["params"]["value"], 0.5);
    // The flush is written as a line of its own, so one reported event plus one flush makes two.
    EXPECT_EQ(readLines((dir / "event-reporting.jsonl").string()).size(), 2u);
    auto attr = readLines((dir / "attribution.jsonl").string());
    ASSERT_EQ(attr.size(), 1u);
    // The revenue is passed as an argument, not in the parameter map, yet it lands in params and
    // must survive the trip through text without being rounded.
    EXPECT_DOUBLE_EQ(attr[0]["params"]["revenue"].get<double>(), 0.00125);

    // A second run appends instead of replacing.
    {
        // A new sink on the same folder stands in for the next run: two lines from before plus
        // this one make three.
        JsonLinesSink sink(dir.string());
        makeSinkServices(sink).gameAnalytics->designEvent("Open_First");
    }
    EXPECT_EQ(readLines((dir / "game-analytics.jsonl").string()).size(), 3u);
    std::filesystem::remove_all(dir.parent_path());
}

TEST(AnalyticsSinks, UnwritableFolderDropsEventsQuietly) {
    // An ordinary file sits where a parent folder is needed, so creating "sub" fails even for
    // root, whom permission bits would not stop.
    auto blocker = freshTempDir("parkline-analytics-file") / "blocker";
    std::ofstream(blocker) << "not a folder";
    JsonLinesSink sink((blocker / "sub").string());
    RecordingSink rec;
    FanOutSink both;
    // The sink that fails is added ahead of the recorder, so the count below would notice a
    // fan-out that gives up after a failed delivery.
    both.add(&sink);
    both.add(&rec);
    AnalyticsServices s = makeSinkServices(both);
    // Repeating the event shows that later ones get through too, not just the one that first meets
    // the failure.
    for (int i = 0; i < 3; ++i) s.gameAnalytics->designEvent("Play_Button");
    // The other sinks still see every event.
    EXPECT_EQ(rec.eventsOf(Kind::GameAnalytics).size(), 3u);
    std::filesystem::remove_all(blocker.parent_path());
}

TEST(AnalyticsSinks, RecordingSinkAnswersByServiceAndName) {
    RecordingSink rec;
    AnalyticsServices s = makeSinkServices(rec);
    s.gameAnalytics->adEvent(AdEventAction::Shown, AdEventType::RewardedVideo, "Admob", "Rewarded");
    s.gameAnalytics->resourceEvent(ResourceFlow::Sink, "VirtualCurrency", 2500,
                                   "unlock_car_by_coin3", "");
    s.appAnalytics->logEvent("Play_Button");
    s.eventReporting->flush();
    s.attribution->trackEvent("paid_ad_impression", {{"value", "0.1"}});

    // An ad event has no name of its own, so one is put together from the action and the last
    // argument: Shown and "Rewarded" give "shown:Rewarded". A resource event goes by its item
    // instead.
    EXPECT_TRUE(rec.received(Kind::GameAnalytics, "shown:Rewarded"));
    EXPECT_TRUE(rec.received(Kind::GameAnalytics, "unlock_car_by_coin3"));
    EXPECT_TRUE(rec.received(Kind::AppAnalytics, "Play_Button"));
    // The same name was logged to app analytics, so this shows that lookups don't mix the
    // services.
    EXPECT_FALSE(rec.received(Kind::EventReporting, "Play_Button"));
    EXPECT_FALSE(rec.received(Kind::EventReporting, ""));  // a flush has no name
    EXPECT_TRUE(rec.received(Kind::Attribution, "paid_ad_impression"));
    EXPECT_EQ(rec.eventsOf(Kind::Attribution)[0].field("value"), "0.1");
    // Index 1 is the second game analytics call, the resource event; field gives its number back
    // as text.
    EXPECT_EQ(rec.eventsOf(Kind::GameAnalytics)[1].field("amount"), "2500");
    EXPECT_EQ(analyticsServiceFromName("event-reporting"), Kind::EventReporting);
    EXPECT_FALSE(analyticsServiceFromName("nope"));
}

}  // namespace
