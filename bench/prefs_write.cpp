// What a controller pays for one preference write (straight to disk) and one read (from memory)
// on the SQLite store in a temporary profile.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Prefs.hpp"
#include "game/shell/PrefKeys.hpp"

namespace fs = std::filesystem;

namespace {

struct Profile {
    fs::path dir;
    std::unique_ptr<Prefs> prefs;

    Profile() {
        std::string tmpl = (fs::temp_directory_path() / "parkline-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        prefs = Prefs::openSqlite(dir.string());
        // A store about the size a player builds up: every vehicle with its parts and upgrades.
        for (int i = 0; i <= 10; ++i) {
            prefs->setInt(PrefKeys::vehicleOwnedKey(i), 1);
            for (const char* s : PrefKeys::kCarPartSelectedSuffixes)
                prefs->setInt(PrefKeys::carPartKey(i, s), 0);
            for (const char* s : PrefKeys::kCarPartUnlockedSuffixes)
                for (int n = 0; n < 6; ++n) prefs->setInt(PrefKeys::carPartUnlockedKey(i, s, n), 1);
            for (const char* s : PrefKeys::kUpgradeSuffixes)
                prefs->setInt(PrefKeys::upgradeKey(i, s), 1);
        }
    }
    ~Profile() {
        prefs.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_SetFloat(benchmark::State& state) {
    Profile p;
    const std::string key = PrefKeys::TotalEarning;
    int n = 0;
    for (auto _ : state) p.prefs->setFloat(key, static_cast<float>(++n));
    state.counters["keys"] = static_cast<double>(p.prefs->keys().size());
}
BENCHMARK(BM_SetFloat);

// Controllers often write back the value they just read; that write never reaches the disk.
void BM_SetFloatUnchanged(benchmark::State& state) {
    Profile p;
    const std::string key = PrefKeys::TotalEarning;
    for (auto _ : state) p.prefs->setFloat(key, 500.0f);
}
BENCHMARK(BM_SetFloatUnchanged);

void BM_GetInt(benchmark::State& state) {
    Profile p;
    const std::string key = PrefKeys::carPartKey(3, PrefKeys::SelectedSpoiler);
    for (auto _ : state) benchmark::DoNotOptimize(p.prefs->getInt(key));
}
BENCHMARK(BM_GetInt);

}  // namespace

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
