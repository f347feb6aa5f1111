// What a controller pays for one preference write (straight to disk) and one read (from memory)
// on the SQLite store in a temporary profile, next to what one raw write() + fsync() of a small
// record costs on the same disk in the same run: the store's write should stay well under a
// tenth of it. Set PARKLINE_BENCH_DIR to measure another disk than the temporary folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Prefs.hpp"
#include "game/shell/PrefKeys.hpp"

namespace fs = std::filesystem;

namespace {

fs::path benchRoot() {
    const char* d = std::getenv("PARKLINE_BENCH_DIR");
    return d && *d ? fs::path(d) : fs::temp_directory_path();
}

struct Profile {
    fs::path dir;
    std::unique_ptr<Prefs> prefs;

    Profile() {
        std::string tmpl = (benchRoot() / "parkline-bench-XXXXXX").string();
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

// The yardstick: one small record written and made durable by hand.
void BM_RawWriteFsync(benchmark::State& state) {
    Profile p;  // the same folder the store writes to
    std::string file = (p.dir / "raw").string();
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        state.SkipWithError("cannot create a file in the profile folder");
        return;
    }
    char record[32] = "TotalEarning=12345.0";
    for (auto _ : state) {
        if (::pwrite(fd, record, sizeof record, 0) != static_cast<ssize_t>(sizeof record) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("write or fsync failed");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_RawWriteFsync);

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
