// "Rules Course": the common level layout over the rules test course, played as a Beginner level.
#include "engine/Runtime.hpp"
#include "scenes/LevelScene.hpp"
#include "scenes/SceneList.hpp"

void registerRulesCourseScene(Runtime& rt, const LevelFile& levels) {
    rt.registerScene("Rules Course", [levels](Runtime& r) { buildLevelScene(r, levels, 0); });
}
