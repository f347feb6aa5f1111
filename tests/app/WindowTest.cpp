// The game in a real window: these run the built program as a player would start it, on the
// display the test was given (Xvfb in CI), or on SDL's dummy or offscreen video driver.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/RendererOffscreen.hpp"
#include "tests/FreshTempDir.hpp"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the game with args and the environment changes in env ("" unsets a variable). No shell.
GameRun runGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                const fs::path& outFile, int timeoutSeconds = 120) {
    GameRun r;
    pid_t pid = fork();
    if (pid == 0) {
        for (auto& [k, v] : env) {
            if (v.empty())
                unsetenv(k.c_str());
            else
                setenv(k.c_str(), v.c_str(), 1);
        }
        FILE* f = std::fopen(outFile.c_str(), "w");
        if (f) {
            dup2(fileno(f), 1);
            dup2(fileno(f), 2);
        }
        std::vector<char*> argv;
        std::string bin = PARKLINE_BINARY;
        argv.push_back(bin.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.output = readFile(outFile) + "\n(killed after the time limit)";
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.output = readFile(outFile);
    return r;
}

struct WindowTest : ::testing::Test {
    fs::path dir;
    std::map<std::string, std::string> env;

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        std::string d = driver ? driver : "";
        if (display && *display) {
            env["SDL_VIDEODRIVER"] = "";  // the real display we were given, not a stand-in
        } else if (d != "dummy" && d != "offscreen") {
            GTEST_SKIP() << "no DISPLAY and no dummy or offscreen SDL video driver";
        }
        env["SDL_AUDIODRIVER"] = "dummy";
        dir = freshTempDir(std::string("parkline-window-") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
    }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    std::vector<std::string> lines(const fs::path& p, const std::string& prefix) {
        std::vector<std::string> out;
        std::ifstream in(p);
        for (std::string l; std::getline(in, l);)
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
        return out;
    }
};

}  // namespace

TEST_F(WindowTest, BootsALevelDrivesWithTheKeyboardAndShowsIt) {
    // The keys go in as window events, through the same handling as a player's keyboard.
    fs::path script = write("drive.pls",
                            "profile fresh\n"
                            "boot Beginner\n"
                            "wait 1\n"
                            "window-key up down\n"
                            "wait 2.5\n"
                            "print Vehicle.speedKmh\n"
                            "window-key up up\n"
                            "window-key left down\n"
                            "wait 0.5\n"
                            "window-key left up\n");
    GameRun r = runGame({"--script", script.string(), "--screenshot", (dir / "shot.png").string(),
                         "--after", "999", "--report-drawn", (dir / "drawn.txt").string()},
                        env, dir / "out.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // It drove: the speed the script read while the accelerator key was held.
    auto pos = r.output.find("Vehicle.speedKmh = ");
    ASSERT_NE(pos, std::string::npos) << r.output;
    float speed = std::stof(r.output.substr(pos + 19));
    EXPECT_GT(speed, 5.0f) << r.output;

    // The screenshot is the whole window and not blank.
    PngSummary png;
    std::string err;
    ASSERT_TRUE(summarizePng((dir / "shot.png").string(), png, &err)) << err;
    EXPECT_EQ(png.width, 1280);
    EXPECT_EQ(png.height, 720);
    EXPECT_GT(png.colours, 8) << "a blank or single-colour window";

    // What was drawn: the level scene, its level text, the world and the interface.
    auto scene = lines(dir / "drawn.txt", "scene\t");
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene[0], "Beginner");
    auto seen = lines(dir / "drawn.txt", "seen\t");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "LEVEL 1"), seen.end())
        << readFile(dir / "drawn.txt");
    auto shapes = lines(dir / "drawn.txt", "shapes\t");
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_GT(std::stoi(shapes[0]), 0) << "the world was drawn";
}

TEST_F(WindowTest, ScreenshotsAreTheSameEveryRun) {
    // Fixed frame time and the software renderer: a screenshot can be compared to the last one.
    std::vector<std::string> base = {
        "--profile",   (dir / "profile").string(), "--scene", "Beginner", "--after", "1.5",
        "--screenshot"};
    auto a = base, b = base;
    a.push_back((dir / "a.png").string());
    b.push_back((dir / "b.png").string());
    GameRun ra = runGame(a, env, dir / "a.txt");
    ASSERT_EQ(ra.exitCode, 0) << ra.output;
    fs::remove_all(dir / "profile");
    GameRun rb = runGame(b, env, dir / "b.txt");
    ASSERT_EQ(rb.exitCode, 0) << rb.output;
    EXPECT_EQ(readFile(dir / "a.png"), readFile(dir / "b.png"));
}

TEST_F(WindowTest, NoAudioDeviceStillPlays) {
    env["SDL_AUDIODRIVER"] = "no-such-audio";
    GameRun r = runGame({"--profile", (dir / "profile").string(), "--after", "0.5", "--screenshot",
                         (dir / "shot.png").string(), "--log", "warn"},
                        env, dir / "out.txt");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("plays silent"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

TEST(WindowNoDisplayTest, ADisplayThatIsNotThereIsNotReplacedByAnInvisibleOne) {
    // DISPLAY names a server nobody runs: SDL would carry on with its offscreen driver and the
    // game would play unseen for ever. It says so and stops instead, without writing a profile.
    fs::path out = freshTempDir("parkline-deaddisplay");
    GameRun r = runGame({"--profile", (out / "profile").string()},
                        {{"DISPLAY", ":4711"},
                         {"WAYLAND_DISPLAY", ""},
                         {"SDL_VIDEODRIVER", ""},
                         {"SDL_AUDIODRIVER", "dummy"}},
                        out / "out.txt", 60);
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("cannot open a window"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(out / "profile" / "prefs.sqlite"));
    fs::remove_all(out);
}

TEST(WindowNoDisplayTest, SaysSoAndExitsWithoutCrashing) {
    fs::path out = freshTempDir("parkline-nodisplay") / "out.txt";
    GameRun r = runGame({"--profile", (out.string() + "-profile")},
                        {{"DISPLAY", ""},
                         {"WAYLAND_DISPLAY", ""},
                         {"SDL_VIDEODRIVER", "x11"},
                         {"SDL_AUDIODRIVER", "dummy"}},
                        out, 60);
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("cannot open a window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << "tells how to play without one";
    fs::remove_all(out.parent_path());
}

TEST_F(WindowTest, DrawsAtTheSizeTheGameAskedForAndScalesItIntoTheWindow) {
    // The game asks, once at start, for three quarters of the screen it finds. Started in a 4:3
    // window that the player then widens, the drawing keeps its size and its proportions: it is
    // scaled into the wide window with bars at the sides, and the window is not changed.
    fs::path script = write("resize.pls",
                            "profile fresh\n"
                            "window-size 960 720\n"
                            "boot\n"
                            "wait 0.5\n"
                            "window-size 1280 720\n"
                            "wait 0.5\n");
    GameRun r = runGame({"--script", script.string(), "--screenshot", (dir / "shot.png").string(),
                         "--after", "999", "--report-drawn", (dir / "drawn.txt").string()},
                        env, dir / "out.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    fs::path drawn = dir / "drawn.txt";
    EXPECT_EQ(lines(drawn, "drawn at\t"), std::vector<std::string>{"720 540"}) << readFile(drawn);
    EXPECT_EQ(lines(drawn, "window\t"), std::vector<std::string>{"1280 720"});
    EXPECT_EQ(lines(drawn, "frame rate\t"), std::vector<std::string>{"60"});

    PngPixels png;
    std::string err;
    ASSERT_TRUE(loadPng((dir / "shot.png").string(), png, &err)) << err;
    ASSERT_EQ(png.width, 1280);
    ASSERT_EQ(png.height, 720);
    // 720 x 540 scaled to 960 x 720, centred: 160 pixels of bar each side.
    const RendererOffscreen::Pixel black{0, 0, 0, 255};
    int barsNotBlack = 0, pictureBlack = 0;
    for (int y = 0; y < 720; y += 3) {
        for (int x : {0, 80, 159, 1120, 1200, 1279}) barsNotBlack += !(png.at(x, y) == black);
        for (int x : {161, 300, 1118}) pictureBlack += png.at(x, y) == black;
    }
    EXPECT_EQ(barsNotBlack, 0);
    EXPECT_EQ(pictureBlack, 0) << "the game's picture reaches the bars and fills between them";
}

TEST_F(WindowTest, InspectorOpensOnF1AndShowsTheFieldsOfTheClickedComponent) {
    // Through the window's own key and mouse handling, with the game drawing at its lowered
    // size, so the click lands where the player saw the row.
    fs::path script = write("inspect.pls",
                            "profile fresh\n"
                            "boot\n"
                            "load Beginner\n"
                            "wait 1\n"
                            "window-key f1 down\n"
                            "window-key f1 up\n"
                            "frames 2\n"
                            "window-click 100 51\n"
                            "frames 2\n");
    GameRun r = runGame({"--script", script.string(), "--screenshot", (dir / "shot.png").string(),
                         "--after", "999", "--report-drawn", (dir / "drawn.txt").string()},
                        env, dir / "out.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    fs::path drawn = dir / "drawn.txt";
    EXPECT_EQ(lines(drawn, "drawn at\t"), std::vector<std::string>{"960 540"});
    auto overlay = lines(drawn, "overlay\t");
    ASSERT_GE(overlay.size(), 3u) << readFile(drawn);
    EXPECT_EQ(overlay[0].rfind("Inspector: Beginner  (", 0), 0u) << overlay[0];
    // It names the renderer, so a slow window can be told from a slow game.
    EXPECT_NE(overlay[0].find("renderer software (screenshot)"), std::string::npos) << overlay[0];
    // The first row is "Type  path"; clicking it heads the field panel with "Type on name".
    std::string row = overlay[1];
    size_t gap = row.find("  ");
    ASSERT_NE(gap, std::string::npos) << row;
    std::string type = row.substr(0, gap), path = row.substr(gap + 2);
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    auto header = std::find(overlay.begin(), overlay.end(), type + " on " + name);
    ASSERT_NE(header, overlay.end()) << "no field panel for " << row << "\n" << readFile(drawn);
    // Under it, the described fields as "name = value", or the component says it has none.
    if (header + 1 != overlay.end()) {
        EXPECT_NE(header[1].find(" = "), std::string::npos) << header[1];
    }
    // The inspector is not the game: its texts are not among what the game showed.
    auto seen = lines(drawn, "seen\t");
    EXPECT_EQ(std::find(seen.begin(), seen.end(), overlay[0]), seen.end());
}

TEST_F(WindowTest, EscUnderAPauseAdClosesTheAdAndTheCarStaysPut) {
    // Esc pauses the level and the pause interstitial comes up. Under it the arrow keys must not
    // drive the car unseen, and Esc, once the ad's countdown allows, closes the ad: the level
    // stays paused behind it.
    fs::path script = write("pause-ad.pls",
                            "profile fresh\n"
                            "boot\n"
                            "wait 4\n"
                            "load Beginner\n"
                            "wait 1.5\n"
                            "window-key escape down\n"
                            "window-key escape up\n"
                            "frames 2\n"
                            "expect timescale 0\n"
                            "expect ads showing interstitial\n"
                            "window-key up down\n"
                            "window-key escape down\n"
                            "window-key escape up\n"
                            "frames 2\n"
                            "# Too early: the countdown has not run out.\n"
                            "expect ads showing interstitial\n"
                            "wait 5.5\n"
                            "window-key escape down\n"
                            "window-key escape up\n"
                            "frames 2\n"
                            "expect ads showing none\n"
                            "expect timescale 0\n"
                            "window-key escape down\n"
                            "window-key escape up\n"
                            "wait 1.5\n"
                            "expect timescale 1\n"
                            "expect Vehicle.speedKmh 0 within 0.5\n"
                            "window-key up up\n");
    GameRun r = runGame({"--script", script.string(), "--set", "ads=full", "--screenshot",
                         (dir / "shot.png").string(), "--after", "999"},
                        env, dir / "out.txt");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("0 failed"), std::string::npos) << r.output;
}

TEST_F(WindowTest, KeysUnderThePauseMenuGoToItAlone) {
    // Real key events: the arrow held under the pause menu neither drives nor survives it, Esc
    // there presses RESUME, Enter on the menus' settings dialog presses SAVE.
    fs::path script = write("pause-keys.pls",
                            "profile fresh\n"
                            "boot Beginner\n"
                            "wait 1\n"
                            "window-key escape down\n"
                            "window-key escape up\n"
                            "frames 2\n"
                            "expect SettingPanelManager.dialouge.active true\n"
                            "window-key up down\n"
                            "window-key e down\n"
                            "frames 3\n"
                            "window-key e up\n"
                            "expect Vehicle.indicator 0\n"
                            "window-key escape down\n"
                            "window-key escape up\n"
                            "frames 2\n"
                            "expect SettingPanelManager.dialouge.active false\n"
                            "expect timescale 1\n"
                            "wait 1\n"
                            "expect Vehicle.speedKmh 0 within 0.5\n"
                            "window-key up up\n"
                            "boot MainMenu\n"
                            "frames 2\n"
                            "call SettingPanelManager.OpenSettingPanel\n"
                            "expect pref int Controls 1\n"
                            "call SettingPanelManager.RightClick\n"
                            "window-key enter down\n"
                            "window-key enter up\n"
                            "frames 2\n"
                            "expect SettingPanelManager.dialouge.active false\n"
                            "expect pref int Controls 2\n");
    GameRun r = runGame({"--script", script.string(), "--set", "ads=off", "--screenshot",
                         (dir / "shot.png").string(), "--after", "999"},
                        env, dir / "out.txt");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("0 failed"), std::string::npos) << r.output;
}

TEST_F(WindowTest, AStoreThatCannotBeOpenedIsSaidInTheWindow) {
    // A profile "folder" that is a file: the store cannot open there and the game plays on
    // without saving; the player, who may have no terminal, reads so in the window.
    std::ofstream(dir / "not-a-folder") << "x";
    GameRun r =
        runGame({"--profile", (dir / "not-a-folder").string(), "--after", "1", "--screenshot",
                 (dir / "shot.png").string(), "--report-drawn", (dir / "drawn.txt").string()},
                env, dir / "out.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    bool said = false;
    for (const std::string& t : lines(dir / "drawn.txt", "overlay\t"))
        said = said || (t.find("not-a-folder") != std::string::npos &&
                        t.find("not saved") != std::string::npos);
    EXPECT_TRUE(said) << readFile(dir / "drawn.txt");
}
