#pragma once
// The settings the app published as a runtime service, or the built-in ones when it published
// none (tests that build a bare runtime).
#include <string>

class Settings;

const Settings& gameSettings();

// The folder this run keeps its files in (the remote-configuration cache, the analytics files).
// The app publishes the profile folder it opened, so a run on `--profile DIR` or a test's fresh
// profile never writes into the player's own data folder.
struct DataFolder {
    std::string path;
};

// The published folder, else the player's data folder.
std::string gameDataFolder();
