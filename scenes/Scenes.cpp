#include "scenes/Scenes.hpp"

#include "engine/Runtime.hpp"
#include "scenes/LevelContent.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/ShellScenes.hpp"
#include "scenes/VehicleTemplates.hpp"

bool registerAllScenes(Runtime& rt, const std::string& contentDir, std::string* error) {
    if (!registerVehicleTemplates(rt, contentDir, error)) return false;
    LevelFile beginner;
    if (!loadLevelFile(contentDir + "/levels/beginner.json", beginner, error)) return false;
    registerBeginnerScene(rt, beginner);
    // A course with every traffic-rule checker on one road, driven by the rules scenarios.
    LevelFile rulesCourse;
    if (!loadLevelFile(contentDir + "/levels/rules_course.json", rulesCourse, error)) return false;
    registerRulesCourseScene(rt, rulesCourse);
    if (!registerModeLevelScenes(rt, contentDir, error)) return false;
    if (!registerLessonScene(rt, contentDir, error)) return false;
    if (!registerDayScene(rt, contentDir, lessonCount(), error)) return false;
    if (!registerGameOverScene(rt, contentDir, error)) return false;
    if (!registerShellScenes(rt, contentDir, error)) return false;
    if (!registerSelfCreativeScene(rt, contentDir, error)) return false;

    // Screens not laid out yet fall back to a titled panel; keep this last.
    registerPlaceholderScenes(rt);
    return true;
}
