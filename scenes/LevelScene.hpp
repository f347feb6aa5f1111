#pragma once
// The common layout of a level scene: the level run controller and its interface, the loading
// overlay and the pause menu, the guide arrow, the cutscene camera, the hit voices and the intro
// flight, and per level of the file a start point and a mission object: its goal (a spot
// sequence, a neon or a driving-academy target), its checkpoint route, props, camera-turn boxes
// and the route a careful driver takes (LevelRoute, driven by the headless autopilot).
#include "scenes/LevelContent.hpp"

class Runtime;
class Object;
class GamePlayManager;

struct LevelSceneParts {
    GamePlayManager* gpm = nullptr;
    Object* canvas = nullptr;  // the level's interface layer
    Object* world = nullptr;   // parent of ground, props and missions
    std::vector<Object*> missions;
};

// mode: which start-point and mission arrays the file fills (0 Beginner, 1 Average, 2 Expert).
LevelSceneParts buildLevelScene(Runtime& rt, const LevelFile& file, int mode);
