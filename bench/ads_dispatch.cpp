// Main-thread cost of an ad placement and of an analytics event, on the objects the first scene
// builds and the services the app publishes.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Device.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/analytics/AnalyticsHub.hpp"
#include "scenes/AdObjects.hpp"
#include "services/AdNetworkSimulator.hpp"
#include "services/Settings.hpp"

namespace {

// A runtime that has applied its configuration (built-in defaults: every placement on network B)
// and loaded an ad of every format on both networks.
struct AdWorld {
    FakeDevice device;
    Settings settings;
    AdNetworkASimulator simA;
    AdNetworkBSimulator simB;
    std::unique_ptr<AnalyticsHub> hub;
    Runtime runtime;
    RemoteValues* rv = nullptr;

    explicit AdWorld(const std::string& analyticsFolder) {
        hub = std::make_unique<AnalyticsHub>(analyticsFolder);
        runtime.setDevice(&device);
        runtime.setService<Settings>(&settings);
        runtime.setService<AdNetworkASimulator>(&simA);
        runtime.setService<AdNetworkBSimulator>(&simB);
        runtime.setService<AnalyticsHub>(hub.get());
        buildAdObjects(runtime);
        run(60);
        rv = RemoteValues::Instance;
    }
    ~AdWorld() { runtime.shutdown(); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            simA.tick(1.0 / 60);
            simB.tick(1.0 / 60);
            runtime.frame(1.0f / 60);
        }
    }
};

std::string tempFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "parkline-bench-XXXXXX").string();
    if (!mkdtemp(t.data())) return "";
    return t;
}

// A banner placement: the record is read, the anchor converted, network B's banner moved and
// shown (each time it comes on screen it pays, so this includes five revenue events); then
// hidden again.
void BM_BannerShowHide(benchmark::State& state) {
    AdWorld w("");
    for (auto _ : state) {
        w.rv->Show_GamePlay_Banner_Ad();
        w.rv->Hide_GamePlay_Banner_Ad();
    }
    benchmark::DoNotOptimize(w.simB.visibleBanners());
}
BENCHMARK(BM_BannerShowHide);

// An interstitial placement that finds its ad ready and puts it on screen, with the close that
// takes it off again (and asks for the next one).
void BM_InterstitialShowClose(benchmark::State& state) {
    AdWorld w("");
    for (auto _ : state) {
        w.rv->PauseButton_Interstitial_Ad();
        w.simB.close();
        state.PauseTiming();
        w.run(40);  // the next interstitial loads, the showing flag clears
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InterstitialShowClose);

// A rewarded placement handing its callback over to network B.
void BM_RewardedRequest(benchmark::State& state) {
    AdWorld w("");
    int granted = 0;
    for (auto _ : state) w.rv->MissionComplete2xReward_Rewarded_Ad([&granted] { ++granted; });
    benchmark::DoNotOptimize(granted);
}
BENCHMARK(BM_RewardedRequest);

// A switched-off placement: the cheapest path, a record read.
void BM_SwitchedOffPlacement(benchmark::State& state) {
    AdWorld w("");
    w.rv->LoadRemoteValues.Banner.GameTimeUp_Banner.AdStatus = false;
    for (auto _ : state) w.rv->Show_GameTimeUp_Banner_Ad();
}
BENCHMARK(BM_SwitchedOffPlacement);

// One level-start event: the three services, recorded in memory only.
void BM_LevelStartEventInMemory(benchmark::State& state) {
    AdWorld w("");
    for (auto _ : state) w.rv->LogLevelStart("0", 3);
}
BENCHMARK(BM_LevelStartEventInMemory);

// The same event also appended as JSON lines to the files of the data folder, as the game does.
void BM_LevelStartEventToFiles(benchmark::State& state) {
    std::string dir = tempFolder();
    {
        AdWorld w(dir);
        for (auto _ : state) w.rv->LogLevelStart("0", 3);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LevelStartEventToFiles);

// A design event to the game-analytics and event-reporting services only.
void BM_DesignEventToFiles(benchmark::State& state) {
    std::string dir = tempFolder();
    {
        AdWorld w(dir);
        for (auto _ : state) w.rv->LogGameStart();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DesignEventToFiles);

}  // namespace

int main(int argc, char** argv) {
    // The game's own log level: the lines a dispatch writes at info cost nothing in play.
    spdlog::set_level(spdlog::level::warn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
