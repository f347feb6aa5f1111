// One frame of a level run, headless: the whole runtime (fixed steps, physics, updates, delayed
// calls, tweens) with a vehicle on a Beginner level, no drawing.
#include <benchmark/benchmark.h>

#include "app/GameHost.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"

static void BM_LevelFrameHeadless(benchmark::State& state) {
    HostOptions opts;
    GameHost host(opts);
    host.freshProfile();
    host.prefs()->setFloat("selectedLevel0", static_cast<float>(state.range(0)));
    if (!host.boot("Beginner")) {
        state.SkipWithError(host.lastError().c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) host.frame(1.0f / 60.0f);
    host.runtime()->input.setKey(Key::Up, true);
    for (auto _ : state) host.frame(1.0f / 60.0f);
}
BENCHMARK(BM_LevelFrameHeadless)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
