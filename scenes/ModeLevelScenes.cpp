// The level scenes of the Average and Expert modes: "Pro Parking", "Open area Forest" and
// "Industrial Environment". Each holds the levels whose index the level-scene table sends to it;
// the file's levels are dealt out over those indices in order, and when the file has fewer levels
// than the scene has indices they repeat. Both modes share the scene's levels.
#include <string>
#include <vector>

#include "engine/Runtime.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/LevelScenes.hpp"
#include "scenes/LevelScene.hpp"
#include "scenes/SceneList.hpp"

namespace {
struct ModeScene {
    const char* name;
    const char* file;
};
constexpr ModeScene kScenes[] = {
    {"Pro Parking", "pro_parking.json"},
    {"Open area Forest", "open_area_forest.json"},
    {"Industrial Environment", "industrial_environment.json"},
};

// By level index 0 to 24: the file's level for each index this scene holds; other indices get the
// first level, so a stray index still finds a start point.
std::vector<Object*> byLevelIndex(const std::vector<Object*>& built, const std::string& scene) {
    std::vector<Object*> out(kLevelsPerMode, built.front());
    size_t rank = 0;
    for (int k = 0; k < kLevelsPerMode; ++k)
        if (scene == levelSceneByIndex(k)) out[k] = built[rank++ % built.size()];
    return out;
}

void buildModeScene(Runtime& rt, const LevelFile& file, const std::string& scene) {
    LevelSceneParts parts = buildLevelScene(rt, file, 1);
    GamePlayManager* gpm = parts.gpm;
    gpm->spawnPos = byLevelIndex(gpm->spawnPos, scene);
    gpm->missions = byLevelIndex(gpm->missions, scene);
    gpm->spawnPosExpert = gpm->spawnPos;
    gpm->missionsExpert = gpm->missions;
}
}  // namespace

bool registerModeLevelScenes(Runtime& rt, const std::string& contentDir, std::string* error) {
    for (const ModeScene& s : kScenes) {
        LevelFile file;
        if (!loadLevelFile(contentDir + "/levels/" + s.file, file, error)) return false;
        if (file.levels.empty()) {
            if (error) *error = file.path + ": \"levels\" is empty; the scene needs at least one";
            return false;
        }
        const std::string name = s.name;
        rt.registerScene(name, [file, name](Runtime& r) { buildModeScene(r, file, name); });
    }
    return true;
}
