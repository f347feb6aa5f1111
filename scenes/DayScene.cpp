// "Day": the practice road of a lesson, laid out by the common level layout from
// content/levels/day.json (level k is lesson k's road). The lesson list stores the lesson under
// "selectedLevel"; the level run reads its index by mode, so every index of every mode is given
// the chosen lesson's road and the title names the lesson, not a mode level.
#include <spdlog/spdlog.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/LevelScenes.hpp"
#include "game/shell/PrefKeys.hpp"
#include "scenes/LevelScene.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/UiBuild.hpp"

namespace {
constexpr Color kRoad{0.3f, 0.31f, 0.33f, 1};

// Puts the lesson's name over the level number once the run has written its own title.
class LessonTitle : public Component {
    PL_COMPONENT(LessonTitle)
  public:
    Text* levelText = nullptr;
    std::string title;
    void start() override {
        rt().scheduler.invoke(this, "title", 0, [this] {
            if (levelText) levelText->text = title;
        });
    }
};

// The road under a route: a strip from the start along every leg.
void paveRoute(Runtime& rt, Object* mission, const LevelDef& l) {
    Vec3 from = l.start.pos;
    for (size_t i = 0; i < l.route.size(); ++i) {
        const Vec3 to = l.route[i].pos;
        const float dx = to.x - from.x, dz = to.z - from.z;
        const float len = std::sqrt(dx * dx + dz * dz);
        if (len > 0.01f)
            worldShape(rt, "road" + std::to_string(i), mission, (from + to) * 0.5f,
                       std::atan2(dx, dz) * 57.29578f, Shape::Kind::Box, {8, len + 8}, kRoad, 0);
        from = to;
    }
}

void buildDayScene(Runtime& rt, const LevelFile& file) {
    LevelSceneParts parts = buildLevelScene(rt, file, 0);
    GamePlayManager* gpm = parts.gpm;
    const int count = static_cast<int>(file.levels.size());
    for (int i = 0; i < count; ++i) paveRoute(rt, parts.missions[i], file.levels[i]);

    int lesson = static_cast<int>(rt.prefs().getFloat(PrefKeys::selectedLevel));
    if (lesson < 0 || lesson >= count) {
        spdlog::warn(
            "[lesson] \"selectedLevel\" = {} names no practice road (0 to {}); the first "
            "one is laid out",
            lesson, count - 1);
        lesson = 0;
    }
    Object* spawn = gpm->spawnPosBeginner[lesson];
    Object* mission = parts.missions[lesson];
    const size_t slots = static_cast<size_t>(kLevelsPerMode);
    for (auto* spawns : {&gpm->spawnPosBeginner, &gpm->spawnPos, &gpm->spawnPosExpert})
        spawns->assign(slots, spawn);
    for (auto* missions : {&gpm->missionsBeginner, &gpm->missions, &gpm->missionsExpert})
        missions->assign(slots, mission);

    Object* t = rt.create("LessonTitle");
    auto* title = t->add<LessonTitle>();
    title->levelText = gpm->levelText;
    title->title = "LESSON " + std::to_string(lesson + 1);
}
}  // namespace

bool registerDayScene(Runtime& rt, const std::string& contentDir, int lessons, std::string* error) {
    LevelFile file;
    if (!loadLevelFile(contentDir + "/levels/day.json", file, error)) return false;
    if (static_cast<int>(file.levels.size()) < lessons) {
        if (error)
            *error = file.path + ": \"levels\" has " + std::to_string(file.levels.size()) +
                     " practice roads for " + std::to_string(lessons) +
                     " lessons; each lesson needs its own";
        return false;
    }
    rt.registerScene("Day", [file](Runtime& r) { buildDayScene(r, file); });
    return true;
}
