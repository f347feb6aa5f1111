// The level scenes of the Average and Expert modes: "Pro Parking", "Open area Forest" and
// "Industrial Environment". Each holds the levels whose index the level-scene table sends to it.
// Both modes look their levels up by the same 0-based index. A file whose levels name their mode
// and index places each one there; otherwise the file's levels are dealt out over the scene's
// indices in order (repeating when there are fewer), shared by both modes.
#include <string>

#include <spdlog/spdlog.h>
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

bool placedByIndex(const LevelFile& file) {
    return !file.levels.empty() && file.levels.front().mode >= 0;
}

// Each level at its own mode and index. An index of this scene that no level names gets the
// mode's first level, so a stray index still finds a start point.
void placeByIndex(GamePlayManager* gpm, const LevelFile& file, const std::vector<Object*>& spawns,
                  const std::vector<Object*>& missions) {
    for (int mode : {1, 2}) {
        auto& sp = mode == 1 ? gpm->spawnPos : gpm->spawnPosExpert;
        auto& ms = mode == 1 ? gpm->missions : gpm->missionsExpert;
        sp.assign(kLevelsPerMode, nullptr);
        ms.assign(kLevelsPerMode, nullptr);
        for (size_t i = 0; i < file.levels.size(); ++i)
            if (file.levels[i].mode == mode) {
                sp[file.levels[i].index] = spawns[i];
                ms[file.levels[i].index] = missions[i];
            }
        Object* firstSpawn = nullptr;
        Object* firstMission = nullptr;
        for (int k = 0; k < kLevelsPerMode && !firstSpawn; ++k)
            if (sp[k]) firstSpawn = sp[k], firstMission = ms[k];
        for (int k = 0; k < kLevelsPerMode; ++k)
            if (!sp[k])
                sp[k] = firstSpawn ? firstSpawn : spawns.front(),
                ms[k] = firstMission ? firstMission : missions.front();
    }
}

// The garage's very first play comes here with the Beginner mode's index 0 (the player has not
// chosen a mode yet). It gets the scene's first Average level, so that play starts a real level
// at once; the result's next then goes on by the Beginner mode's own keys.
void placeFirstPlay(GamePlayManager* gpm) {
    gpm->spawnPosBeginner.assign(kLevelsPerMode, gpm->spawnPos.front());
    gpm->missionsBeginner.assign(kLevelsPerMode, gpm->missions.front());
}

void buildModeScene(Runtime& rt, const LevelFile& file, const std::string& scene) {
    LevelSceneParts parts = buildLevelScene(rt, file, 1);
    GamePlayManager* gpm = parts.gpm;
    if (placedByIndex(file)) {
        const std::vector<Object*> spawns = gpm->spawnPos;
        placeByIndex(gpm, file, spawns, parts.missions);
    } else {
        gpm->spawnPos = byLevelIndex(gpm->spawnPos, scene);
        gpm->missions = byLevelIndex(gpm->missions, scene);
        gpm->spawnPosExpert = gpm->spawnPos;
        gpm->missionsExpert = gpm->missions;
    }
    placeFirstPlay(gpm);
}

// A file that places its levels must place every one of them, each at an index this scene holds;
// an index it leaves open is played with the mode's first level and said in the log.
bool checkPlacement(const LevelFile& file, const std::string& scene, std::string* error) {
    if (!placedByIndex(file)) return true;
    for (size_t i = 0; i < file.levels.size(); ++i) {
        const LevelDef& l = file.levels[i];
        const std::string where =
            file.path + ": levels[" + std::to_string(i) + "] (\"" + l.name + "\")";
        if (l.mode < 0) {
            if (error)
                *error = where + ": missing mode and index (the file's other levels have them)";
            return false;
        }
        if (scene != levelSceneByIndex(l.index)) {
            if (error)
                *error = where + ".index: level index " + std::to_string(l.index) +
                         " is played in \"" + levelSceneByIndex(l.index) + "\", not \"" + scene +
                         "\"";
            return false;
        }
    }
    for (int mode : {1, 2})
        for (int k = 0; k < kLevelsPerMode; ++k) {
            if (scene != levelSceneByIndex(k)) continue;
            bool found = false;
            for (const LevelDef& l : file.levels) found = found || (l.mode == mode && l.index == k);
            if (!found)
                spdlog::warn("{}: no level for mode {} index {}; it plays the mode's first level",
                             file.path, mode, k);
        }
    return true;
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
        if (!checkPlacement(file, s.name, error)) return false;
        const std::string name = s.name;
        rt.registerScene(name, [file, name](Runtime& r) { buildModeScene(r, file, name); });
    }
    return true;
}
