#pragma once
// The menu scenes: "Splash New", "MainMenu" and the garage "RACING_GAME_GARAGE_demo_02".
#include <string>

class Runtime;
struct ShellContent;

// Reads the menu content from contentDir and registers the three scenes. Returns false with the
// reason in *error when the content is missing or malformed.
bool registerShellScenes(Runtime& rt, const std::string& contentDir, std::string* error);

void registerSplashScene(Runtime& rt);
void registerMainMenuScene(Runtime& rt, const ShellContent& content);
void registerGarageScene(Runtime& rt, const ShellContent& content);
