#pragma once
// The windowed front end: an SDL2 window that shows the game (world from above, UI on top), feeds
// it keyboard, mouse and gamepad input, plays its sounds, and paces frames at 60 per second while
// the game keeps its own fixed physics step.
#include <string>

class GameHost;

struct WindowOptions {
    bool showFps = false;
    bool fullscreen = false;
    std::string screenshotFile;  // write a PNG of the window after screenshotAfter seconds, quit
    double screenshotAfter = 0;
    std::string scriptFile;  // a script of commands played in the window (it boots the game)
    std::string startScene;
    std::string reportDrawnFile;  // on exit: the texts drawn in the last frame and all seen
};

// Exit codes beside the script's own: no display or window.
inline constexpr int kExitNoDisplay = 3;

// Boots the game in a window and plays until the player quits; returns the process exit code.
int runWindowed(GameHost& host, const WindowOptions& opts);
