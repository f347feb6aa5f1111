/*
 * Registers the Beginner scene with its own copy of levels for later builds.
 */
#include "engine/Runtime.hpp"
#include "scenes/LevelScene.hpp"
#include "scenes/SceneList.hpp"

void registerBeginnerScene(Runtime& rt, const LevelFile& levels) {
    rt.registerScene("Beginner", [levels](Runtime& r) { buildLevelScene(r, levels, 0); });
}
