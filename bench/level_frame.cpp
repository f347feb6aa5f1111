// One frame of a level run, headless: the whole runtime (fixed steps, physics, updates, delayed
// calls, tweens) with the vehicle driving on a Beginner level, no drawing.
#include <benchmark/benchmark.h>

#include "bench/FrameShare.hpp"

#include "app/GameHost.hpp"
#include "engine/Describe.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"

namespace {
bool startDriving(GameHost& host, int level) {
    host.prefs()->setFloat("selectedLevel0", static_cast<float>(level));
    if (!host.boot("Beginner")) return false;
    for (int i = 0; i < 10; ++i) host.frame(1.0f / 60.0f);
    Runtime& rt = *host.runtime();
    // Past the start prompt, foot down.
    if (Component* gpm = rt.resolve("GamePlayManager")) {
        Describe d = describeOf(*gpm);
        if (const Describe::Op* op = d.findOp("pressContinue")) op->call0();
    }
    rt.clock.timeScale = 1;
    rt.input.setKey(Key::Up, true);
    return true;
}
}  // namespace

static void BM_LevelFrameHeadless(benchmark::State& state) {
    HostOptions opts;
    GameHost host(opts);
    host.freshProfile();
    int level = static_cast<int>(state.range(0));
    if (!startDriving(host, level)) {
        state.SkipWithError(host.lastError().c_str());
        return;
    }
    FrameShare share;
    for (auto _ : state) {
        share.begin();
        host.frame(1.0f / 60.0f);
        share.end();
        if (host.runtime()->activeScene() != "Beginner") {  // parked or crashed: drive again
            state.PauseTiming();
            startDriving(host, level);
            state.ResumeTiming();
        }
    }
    share.report(state);
}
BENCHMARK(BM_LevelFrameHeadless)->Arg(0)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
