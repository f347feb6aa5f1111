#pragma once
// The common layout of a level scene: the level run controller and its interface, the loading
// overlay, start points and mission objects built from the level file.
#include "scenes/LevelContent.hpp"

class Runtime;
class Object;
class GamePlayManager;

struct LevelSceneParts {
    GamePlayManager* gpm = nullptr;
    Object* canvas = nullptr;    // the level's interface layer
    Object* world = nullptr;     // parent of ground, props and missions
    std::vector<Object*> missions;
};

// mode: which start-point and mission arrays the file fills (0 Beginner, 1 Average, 2 Expert).
LevelSceneParts buildLevelScene(Runtime& rt, const LevelFile& file, int mode);
