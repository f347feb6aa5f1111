// The game's speed and memory goals, each figure printed next to the reference it is judged
// against, measured in the same run on the same machine:
//   - a frame's cost against the 16.7 ms of a 60 Hz frame (the busiest level of each mode),
//   - headless play of every level against real time, the whole game process included,
//   - a preference write against a raw write + fsync of a file on the same disk,
//   - memory against its budget, and the start to an interactive main menu past the splash's own
//     wait.
// Window figures (software renderer, peak memory, cold start) need a display (DISPLAY set, e.g.
// under xvfb-run) and are left out without one.
//
//   bench_goals [--quick]      (release build: cmake --preset release)
//   bench_goals --drawn MODE LEVEL [--png FILE] [--direct-ground] [--turning]
//       the drawn frame of one level only (0-based), for profiling, and its last picture
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameHost.hpp"
#include "app/RendererOffscreen.hpp"
#include "app/ScriptAutopilot.hpp"
#include "app/ScriptRunner.hpp"
#include "engine/Describe.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/play/LevelScenes.hpp"
#include "game/shell/PrefKeys.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kFrameUs = 1e6 / 60.0;
constexpr float kDt = 1.0f / 60.0f;
bool g_quick = false;
bool g_directGround = false;  // --direct-ground: grounds painted every frame, not from tiles
std::string g_png;            // where --drawn leaves its last picture, to see what was measured

double nowUs() {
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpuUs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    return v[i];
}

// One line of the report: what was measured, against what, and the goal for the ratio.
struct Row {
    std::string figure;
    double value;
    std::string unit;
    double reference;
    std::string referenceName;
    double goal;  // ratio value / reference must stay at or below it (0: no goal here)
    bool higherIsBetter = false;
};
std::vector<Row> g_rows;

void add(Row r) {
    g_rows.push_back(std::move(r));
}

const char* modeName(int mode) {
    return mode == 0 ? "Beginner" : mode == 1 ? "Average" : "Expert";
}

const char* levelKey(int mode) {
    return mode == 0   ? PrefKeys::selectedLevel0
           : mode == 1 ? PrefKeys::selectedLevel
                       : PrefKeys::selectedLevel2;
}

// A level booted straight into its scene, past the start prompt, accelerator held.
bool startLevel(GameHost& host, int mode, int index) {
    if (!host.freshProfile()) return false;
    host.prefs()->setInt(PrefKeys::Mode, mode);
    host.prefs()->setFloat(levelKey(mode), static_cast<float>(index));
    std::string scene = sceneForLevel(mode, index);
    if (!host.boot(scene)) return false;
    Runtime& rt = *host.runtime();
    for (int i = 0; i < 10; ++i) host.frame(kDt);
    if (Component* gpm = rt.resolve("GamePlayManager")) {
        Describe d = describeOf(*gpm);
        if (const Describe::Op* op = d.findOp("pressContinue")) op->call0();
    }
    rt.clock.timeScale = 1;
    rt.input.setKey(Key::Up, true);
    return rt.activeScene() == scene;
}

// Frame costs (µs) of a level driving; a level that ends is started again, outside the samples.
// `turning`: the wheel held left as well, so the chase view turns with the car all the while (the
// view the game starts in; a turned view cannot copy the ground from its tiles).
std::vector<double> frameSamples(int mode, int index, int frames, bool draw, bool turning = false) {
    HostOptions o;
    GameHost host(o);
    std::vector<double> out;
    if (!startLevel(host, mode, index)) return out;
    std::string scene = host.runtime()->activeScene();
    if (turning) host.runtime()->input.setKey(Key::Left, true);
    RendererOffscreen canvas(1280, 720);
    if (draw && !canvas.ok()) return out;
    canvas.renderer().setGroundTiles(!g_directGround);
    out.reserve(static_cast<size_t>(frames));
    while (static_cast<int>(out.size()) < frames) {
        double t0 = cpuUs();
        host.frame(kDt);
        if (draw) canvas.renderer().draw(*host.runtime());
        double t1 = cpuUs();
        if (host.runtime()->activeScene() != scene) {
            if (!startLevel(host, mode, index)) break;
            if (turning) host.runtime()->input.setKey(Key::Left, true);
            continue;
        }
        out.push_back(t1 - t0);
    }
    if (draw && !g_png.empty()) canvas.savePng(g_png);
    return out;
}

bool modeExists(int mode) {
    HostOptions o;
    GameHost host(o);
    host.freshProfile();
    if (!host.boot(sceneForLevel(mode, 0))) return false;
    for (int i = 0; i < kLevelsPerMode; ++i)
        if (!host.runtime()->hasScene(sceneForLevel(mode, i))) return false;
    return true;
}

// The level of a mode whose frames cost most (drawn or not), by a short drive on each.
int busiestLevel(int mode, bool draw) {
    int best = 0;
    double worst = -1;
    for (int i = 0; i < kLevelsPerMode; ++i) {
        double m = quantile(frameSamples(mode, i, g_quick ? 30 : (draw ? 60 : 240), draw), 0.5);
        if (m > worst) {
            worst = m;
            best = i;
        }
    }
    return best;
}

// ------------------------------------------------------------------ whole processes

struct ProcessRun {
    bool ok = false;
    double wallUs = 0, cpuUs = 0;
    long peakKiB = 0;
    double markUs = 0;  // when the output first showed the marker line (0: never)
};

std::string gameBinary() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "parkline").string();
}

ProcessRun runGame(const std::vector<std::string>& args, bool window,
                   const std::string& marker = "") {
    ProcessRun r;
    std::vector<char*> argv;
    std::string bin = gameBinary();
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2] = {-1, -1};
    if (!marker.empty() && pipe(out) != 0) return r;
    double t0 = nowUs();
    pid_t pid = fork();
    if (pid == 0) {
        int sink = marker.empty() ? open("/dev/null", O_WRONLY) : out[1];
        dup2(sink, 1);
        dup2(sink, 2);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!window) setenv("SDL_VIDEODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (!marker.empty()) {
        close(out[1]);
        std::string seen;
        char buf[4096];
        ssize_t n;
        while ((n = read(out[0], buf, sizeof buf)) > 0) {
            seen.append(buf, static_cast<size_t>(n));
            if (r.markUs == 0 && seen.find(marker) != std::string::npos) r.markUs = nowUs() - t0;
        }
        close(out[0]);
    }
    int status = 0;
    rusage use{};
    if (pid < 0 || wait4(pid, &status, 0, &use) < 0) return r;
    r.wallUs = nowUs() - t0;
    r.cpuUs = use.ru_utime.tv_sec * 1e6 + use.ru_utime.tv_usec + use.ru_stime.tv_sec * 1e6 +
              use.ru_stime.tv_usec;
    r.peakKiB = use.ru_maxrss;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

std::string writeScript(const std::string& text) {
    std::string path = (fs::temp_directory_path() / ("parkline-goal-" + std::to_string(getpid()) +
                                                     "-" + std::to_string(g_rows.size()) + ".pls"))
                           .string();
    std::ofstream(path) << text;
    return path;
}

// Game time a script plays, counted in this process (the game is deterministic, so the
// separate process plays the very same frames).
double gameSecondsOf(const std::string& script) {
    HostOptions o;
    GameHost host(o);
    ScriptRunner runner(host);
    runner.loadText(script, "goal");
    long frames = 0;
    while (runner.tick()) {
        host.frame(kDt);
        ++frames;
    }
    return frames * static_cast<double>(kDt);
}

// ------------------------------------------------------------------ the figures

int framesOfMode(int mode) {
    int level = busiestLevel(mode, false);
    auto s = frameSamples(mode, level, g_quick ? 600 : 6000, false);
    std::string where = std::string(modeName(mode)) + " level " + std::to_string(level + 1);
    add({"simulation + controllers, median, " + where, quantile(s, 0.5), "µs", kFrameUs,
         "60 Hz frame", 0.005});
    add({"simulation + controllers, p99, " + where, quantile(s, 0.99), "µs", kFrameUs,
         "60 Hz frame", 0.02});
    int drawn = busiestLevel(mode, true);
    auto d = frameSamples(mode, drawn, g_quick ? 120 : 600, true);
    add({"frame drawn by the software renderer (1280x720), median, " + std::string(modeName(mode)) +
             " level " + std::to_string(drawn + 1),
         quantile(d, 0.5), "µs", kFrameUs, "60 Hz frame", 0.25});
    auto t = frameSamples(mode, drawn, g_quick ? 120 : 600, true, true);
    add({"the same, turning all the while (chase view turned, ground drawn directly), " +
             std::string(modeName(mode)) + " level " + std::to_string(drawn + 1),
         quantile(t, 0.5), "µs", kFrameUs, "60 Hz frame", 0.25});
    return drawn;
}

void headlessPlay(const std::vector<int>& modes) {
    std::string script = "profile fresh\n";
    int levels = 0;
    for (int mode : modes)
        for (int i = 0; i < kLevelsPerMode; ++i, ++levels)
            script += "pref int Mode " + std::to_string(mode) + "\npref float " + levelKey(mode) +
                      " " + std::to_string(i) + "\nboot \"" + sceneForLevel(mode, i) +
                      "\"\nframes 2\nautopilot 180\n";
    double game = gameSecondsOf(script);
    std::string path = writeScript(script);
    ProcessRun best;
    for (int k = 0; k < (g_quick ? 1 : 5); ++k) {
        ProcessRun r = runGame({"--headless", "--script", path, "--log", "error"}, false);
        if (r.ok && (!best.ok || r.wallUs < best.wallUs)) best = r;
    }
    fs::remove(path);
    if (!best.ok) {
        std::printf("headless play: the game process failed\n");
        return;
    }
    std::string what = std::to_string(levels) + " levels, " +
                       std::to_string(static_cast<int>(game)) + " s of play, whole process";
    add({"headless play speed, " + what, game * 1e6 / best.wallUs, "x", 1, "real time", 5000,
         true});
    add({"headless peak memory, " + what, best.peakKiB / 1024.0, "MiB", 30, "budget", 1});
}

void windowed(int mode, int level) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("(no display: window figures left out; run under xvfb-run for them)\n");
        return;
    }
    // A drive on the busiest level for a while, in a real window at 60 frames per second.
    const double seconds = g_quick ? 3 : 8;
    std::string drive = "profile fresh\npref int Mode " + std::to_string(mode) + "\npref float " +
                        levelKey(mode) + " " + std::to_string(level) + "\nboot \"" +
                        sceneForLevel(mode, level) +
                        "\"\nwait 1\ncall GamePlayManager.pressContinue\nwindow-key up down\n"
                        "wait " +
                        std::to_string(seconds) + "\n";
    std::string path = writeScript(drive);
    ProcessRun r = runGame({"--script", path, "--log", "error"}, true);
    fs::remove(path);
    if (r.ok) {
        add({"window, software renderer: CPU per frame incl. start, " + std::string(modeName(mode)),
             r.cpuUs / ((seconds + 1) * 60), "µs", kFrameUs, "60 Hz frame", 0.25});
        add({"window without a GPU: peak memory", r.peakKiB / 1024.0, "MiB", 60, "budget", 1});
    }
    // First launch: the splash waits 2 s, then loads the main menu, which takes input from the
    // frame it is built in. Timed from the program's start to that load, less the splash's wait.
    std::string start = writeScript("profile fresh\nboot\nwait 2.05\nexpect scene MainMenu\n");
    double best = 1e18, exitMs = 0;
    for (int k = 0; k < (g_quick ? 1 : 3); ++k) {
        ProcessRun s = runGame({"--script", start, "--log", "info"}, true, "loading \"MainMenu\"");
        if (s.ok && s.markUs > 0 && s.markUs - 2e6 < best) {
            best = s.markUs - 2e6;
            exitMs = (s.wallUs - s.markUs - 0.05e6) / 1000;
        }
    }
    fs::remove(start);
    if (best < 1e18) {
        add({"cold start to an interactive main menu, past the splash's 2 s", best / 1000, "ms",
             100, "budget", 1});
        add({"quitting from the main menu (window closed, process gone)", exitMs, "ms", 0,
             "information", 0});
    }
}

void prefsWrite() {
    std::string tmpl = (fs::temp_directory_path() / "parkline-goal-XXXXXX").string();
    fs::path dir = mkdtemp(tmpl.data());
    std::vector<double> prefs, raw;
    {
        auto p = Prefs::openSqlite(dir.string());
        for (int i = 0; i < 300; ++i) {
            double t0 = nowUs();
            p->setFloat(PrefKeys::TotalEarning, static_cast<float>(i));
            prefs.push_back(nowUs() - t0);
        }
    }
    int fd = ::open((dir / "raw").c_str(), O_WRONLY | O_CREAT, 0600);
    char buf[16] = {};
    for (int i = 0; i < 300 && fd >= 0; ++i) {
        double t0 = nowUs();
        if (pwrite(fd, buf, sizeof buf, 0) < 0) break;
        fdatasync(fd);
        raw.push_back(nowUs() - t0);
    }
    if (fd >= 0) close(fd);
    std::error_code ec;
    fs::remove_all(dir, ec);
    add({"preference write, median", quantile(prefs, 0.5), "µs", quantile(raw, 0.5),
         "raw write+fsync", 0.1});
}

void print() {
    std::printf(
        "\n| figure | measured | reference | ratio | goal | |\n|---|---|---|---|---|---|\n");
    for (const Row& r : g_rows) {
        double ratio = r.reference > 0 ? r.value / r.reference : 0;
        bool unitRatio = r.referenceName == "budget";
        char ref[64], goal[64];
        std::snprintf(ref, sizeof ref, "%.4g %s (%s)", r.reference,
                      unitRatio ? r.unit.c_str() : (r.unit == "x" ? "" : r.unit.c_str()),
                      r.referenceName.c_str());
        if (r.goal <= 0)
            std::snprintf(goal, sizeof goal, "-");
        else if (r.higherIsBetter)
            std::snprintf(goal, sizeof goal, ">= %g", r.goal);
        else
            std::snprintf(goal, sizeof goal, "<= %g", r.goal);
        bool met = r.goal <= 0 || (r.higherIsBetter ? r.value >= r.goal : ratio <= r.goal);
        char shownRatio[32] = "-";
        if (r.reference > 0)
            std::snprintf(shownRatio, sizeof shownRatio, "%.4g",
                          r.higherIsBetter ? r.value : ratio);
        else
            std::snprintf(ref, sizeof ref, "-");
        std::printf("| %s | %.4g %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.value,
                    r.unit.c_str(), ref, shownRatio, goal,
                    r.goal <= 0 ? "" : (met ? "met" : "MISSED"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    int drawnMode = -1, drawnLevel = 0;
    bool turning = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) g_quick = true;
        if (std::strcmp(argv[i], "--drawn") == 0 && i + 2 < argc) {
            drawnMode = std::atoi(argv[i + 1]);
            drawnLevel = std::atoi(argv[i + 2]);
            i += 2;
        }
        if (std::strcmp(argv[i], "--direct-ground") == 0) g_directGround = true;
        if (std::strcmp(argv[i], "--turning") == 0) turning = true;
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) g_png = argv[++i];
    }
    spdlog::set_level(spdlog::level::err);
    registerAutopilotCommand();
    if (drawnMode >= 0) {
        auto d = frameSamples(drawnMode, drawnLevel, g_quick ? 120 : 600, true, turning);
        add({"frame drawn by the software renderer (1280x720), median, " +
                 std::string(modeName(drawnMode)) + " level " + std::to_string(drawnLevel + 1),
             quantile(d, 0.5), "µs", kFrameUs, "60 Hz frame", 0.25});
        print();
        return 0;
    }
    std::vector<int> modes;
    for (int mode = 0; mode < 3; ++mode)
        if (modeExists(mode)) modes.push_back(mode);
    int busiestMode = 0, busiestIndex = 0;
    for (int mode : modes) {
        int level = framesOfMode(mode);
        if (mode == 0) busiestIndex = level;
    }
    headlessPlay(modes);
    prefsWrite();
    windowed(busiestMode, busiestIndex);
    print();
    return 0;
}
