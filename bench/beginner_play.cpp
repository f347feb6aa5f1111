// Beginner levels played headless by the autopilot:
//  - one frame (physics, every controller, the autopilot's driving) on the busiest levels;
//  - the whole run of all 25 levels, reported as game time per second of wall time.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include "bench/FrameShare.hpp"

#include <chrono>
#include <string>

#include "app/GameHost.hpp"
#include "app/ScriptAutopilot.hpp"
#include "app/ScriptRunner.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"

namespace {
// Both benchmarks step the game by this amount, whatever the wall time, and the second also uses
// it to turn frame counts into game seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Level is zero-based. The preference is written after the fresh profile and before the boot, so
// the scene starts with it in place. On false, the host's lastError gives the reason.
bool bootLevel(GameHost& host, int level) {
    host.freshProfile();
    host.prefs()->setFloat("selectedLevel0", static_cast<float>(level));
    if (!host.boot("Beginner")) return false;
    host.frame(kFrame);
    host.frame(kFrame);
    return true;
}
}  // namespace

static void BM_BeginnerFrameWithAutopilot(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    registerAutopilotCommand();
    const int level = static_cast<int>(state.range(0));
    HostOptions opts;
    GameHost host(opts);
    if (!bootLevel(host, level)) {
        state.SkipWithError(host.lastError().c_str());
        return;
    }
    ScriptRunner runner(host);
    runner.loadText("autopilot 600\n", "bench");
    FrameShare share;
    for (auto _ : state) {
        // The tick advances the script and the frame advances the game. The tick lies outside
        // begin and end, so it counts in the benchmark's time but not in the frame share.
        if (!runner.tick()) {
            // The level is won: start it again outside the measured time.
            state.PauseTiming();
            bootLevel(host, level);
            runner.loadText("autopilot 600\n", "bench");
            // Stands in for the tick that found the script finished, so the next measured frame is
            // again driven by the autopilot.
            runner.tick();
            state.ResumeTiming();
        }
        share.begin();
        host.frame(kFrame);
        share.end();
    }
    share.report(state);
}
// Zero-based: these are the 6th, 24th and 25th levels.
BENCHMARK(BM_BeginnerFrameWithAutopilot)->Arg(5)->Arg(23)->Arg(24)->Unit(benchmark::kMicrosecond);

static void BM_AllBeginnerLevelsPlaySpeed(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    registerAutopilotCommand();
    std::string script;
    for (int i = 0; i < 25; ++i)
        script += "profile fresh\npref float selectedLevel0 " + std::to_string(i) +
                  "\nboot Beginner\nframes 2\nautopilot 180\n";
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        HostOptions opts;
        GameHost host(opts);
        ScriptRunner runner(host);
        runner.loadText(script, "bench");
        // Started after the host is built and the script loaded, so x_real_time leaves both out,
        // but the 25 boots run inside the loop and count.
        auto t0 = std::chrono::steady_clock::now();
        long frames = 0;
        while (runner.tick()) {
            host.frame(kFrame);
            ++frames;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        gameSeconds += frames * static_cast<double>(kFrame);
    }
    // Game time is averaged per iteration, while the speed is a ratio of sums: 3600 frames are 60
    // s of play, and 2 s of wall time for them would give 30.
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_AllBeginnerLevelsPlaySpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
