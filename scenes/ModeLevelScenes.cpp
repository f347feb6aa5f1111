// The level scenes of the Average and Expert modes: "Pro Parking", "Open area Forest" and
// "Industrial Environment". Each holds the levels whose index the level-scene table sends to it.
// A level that names its mode and index plays exactly there; the file's other levels are dealt out
// over the remaining indices in order, repeating when there are fewer, shared by both modes.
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
    // Levels that name their mode and index take exactly that place; the rest are dealt out.
    std::vector<Object*> dealtSpawns, dealtMissions;
    for (size_t i = 0; i < file.levels.size(); ++i)
        if (file.levels[i].mode < 0) {
            dealtSpawns.push_back(gpm->spawnPos[i]);
            dealtMissions.push_back(gpm->missions[i]);
        }
    if (dealtSpawns.empty()) {
        dealtSpawns.push_back(gpm->spawnPos.front());
        dealtMissions.push_back(gpm->missions.front());
    }
    std::vector<Object*> spawns = byLevelIndex(dealtSpawns, scene);
    std::vector<Object*> missions = byLevelIndex(dealtMissions, scene);
    std::vector<Object*> spawnsExpert = spawns, missionsExpert = missions;
    for (size_t i = 0; i < file.levels.size(); ++i) {
        const LevelDef& l = file.levels[i];
        if (l.mode < 0) continue;
        (l.mode == 2 ? spawnsExpert : spawns)[l.index] = gpm->spawnPos[i];
        (l.mode == 2 ? missionsExpert : missions)[l.index] = gpm->missions[i];
    }
    gpm->spawnPos = spawns;
    gpm->missions = missions;
    gpm->spawnPosExpert = spawnsExpert;
    gpm->missionsExpert = missionsExpert;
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
        for (const LevelDef& l : file.levels)
            if (l.mode >= 0 && name != levelSceneByIndex(l.index)) {
                if (error)
                    *error = file.path + ": level \"" + l.name + "\": index " +
                             std::to_string(l.index) + " plays in \"" + levelSceneByIndex(l.index) +
                             "\", not here";
                return false;
            }
        rt.registerScene(name, [file, name](Runtime& r) { buildModeScene(r, file, name); });
    }
    return true;
}
