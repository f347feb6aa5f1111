// parkline: the game in a window, or headless with a script.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "app/GameHost.hpp"
#include "app/ScriptAutopilot.hpp"
#include "app/ScriptDriveCommands.hpp"
#include "app/ScriptRunner.hpp"
#include "app/ScriptServiceCommands.hpp"
#include "app/Window.hpp"

// Parses the command line, then takes one of two paths: a scripted run without a window, or a
// windowed game with an optional script. The options write straight into host and win, so a flag
// that is not given leaves that field's default. Both structs must be complete before GameHost is
// built from host.
int main(int argc, char** argv) {
    CLI::App cli{"Parkline: a driving-school and car-parking game"};
    HostOptions host;
    WindowOptions win;
    bool headless = false;
    std::string script, scene, logLevel = "warn";
    cli.add_flag("--headless", headless, "Run without a window (needs --script)");
    cli.add_option("--script", script, "Run a script of commands (see docs/scripts.md)");
    cli.add_option("--profile", host.profileDir, "Folder of the player's saved state");
    cli.add_option("--content", host.contentDir, "Folder of the game's data");
    cli.add_option("--settings", host.settingsFile,
                   "Settings file (default: $XDG_CONFIG_HOME/parkline/settings.json)");
    cli.add_option("--set", host.settingOverrides, "Override a setting: --set key=value");
    cli.add_option("--scene", scene, "Start at this scene instead of the splash");
    cli.add_option("--seed", host.seed, "Seed of the game's random numbers");
    cli.add_option("--log", logLevel, "Log level: trace, debug, info, warn, error, off");
    cli.add_flag("--fps", win.showFps, "Show the frame rate");
    cli.add_flag("--fullscreen", win.fullscreen, "Start in full screen");
    cli.add_option("--screenshot", win.screenshotFile, "Write a PNG of the window and quit");
    cli.add_option("--after", win.screenshotAfter, "Seconds of play before --screenshot");
    cli.add_option("--report-drawn", win.reportDrawnFile,
                   "Write the texts drawn in the last frame to FILE");
    cli.set_version_flag("--version", PARKLINE_VERSION);
    // The macro returns from main by itself on a bad argument, and also after --help or --version,
    // so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    // A name spdlog does not know turns logging off altogether.
    spdlog::set_level(spdlog::level::from_str(logLevel));
    // All three registrations come before either path loads a script.
    registerServiceScriptCommands();
    registerDriveScriptCommands();
    spdlog::set_pattern("[%l] %v");
    registerAutopilotCommand();

    if (headless) {
        // Checked before the game is built. Exit code 2 means the script is absent or did not
        // load, apart from kExitNoDisplay, which is 3.
        if (script.empty()) {
            std::fprintf(stderr, "parkline: --headless needs --script FILE\n");
            return 2;
        }
        host.headless = true;
        host.fakeDevice = true;
        GameHost game(host);
        ScriptRunner runner(game);
        std::string err;
        if (!runner.loadFile(script, &err)) {
            std::fprintf(stderr, "parkline: %s\n", err.c_str());
            return 2;
        }
        // The script's result becomes the exit code. The --scene option and those stored in win
        // have no effect on this path.
        return runner.runHeadless();
    }

    host.headless = false;
    host.fakeDevice = false;
    win.scriptFile = script;
    win.startScene = scene;
    GameHost game(host);
    return runWindowed(game, win);
}
