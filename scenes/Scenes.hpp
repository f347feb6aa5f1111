#pragma once
// Every named scene and object template of the game, registered with a runtime.
#include <string>

class Runtime;

// Registers all scenes and templates. contentDir holds the game's JSON data. Returns false (with
// the reason in *error) when content is missing or malformed.
bool registerAllScenes(Runtime& rt, const std::string& contentDir, std::string* error);
