/*
 * Sets up a lesson intro in awake, then reacts to its named operations. A single index, level,
 * picks the path, scenery, text, sign and spawn point from parallel lists, and whatever is missing
 * for that index is left out. From there showSignInfo leads to the skip button after a delay,
 * startLevel loads the driving scene after a delay, and skip loads it at once.
 */
#include "game/play/LessonModeCutsceneManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/WaypointMover.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"

namespace {
// Bounds-checked lookup: a negative or too large index gives nullptr, so with three entries only 0
// to 2 succeed. The result points into the list, so it holds only until the list is resized.
template <class T>
const T* at(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[i] : nullptr;
}
}  // namespace

LessonModeCutsceneManager* LessonModeCutsceneManager::instance() {
    return firstInstance<LessonModeCutsceneManager>();
}

void LessonModeCutsceneManager::describe(Describe& d) {
    d.field("isTesting", isTesting);
    d.field("levelNum", levelNum);
    d.field("level", level);
    d.field("playerCar", playerCar);
    d.field("pathManager", pathManager);
    d.field("mover", mover);
    d.field("cutScenes", cutScenes);
    d.field("spawnPosition", spawnPosition);
    d.field("currentRoadSign", currentRoadSign);
    d.field("descriptionText", descriptionText);
    d.field("dummyLoadingText", dummyLoadingText);
    d.field("skipButton", skipButton);
    d.field("startButton", startButton);
    d.field("loadingPanel", loadingPanel);
    d.field("dialouge", dialouge);
    d.op("spawn", [this] { spawn(); });
    d.op("showSignInfo", [this] { showSignInfo(); });
    d.op("showSkipButton", [this] { showSkipButton(); });
    d.op("startLevel", [this] { startLevel(); });
    d.op("startAfterTime", [this] { startAfterTime(); });
    d.op("skip", [this] { skip(); });
}

void LessonModeCutsceneManager::awake() {
    claimFirstInstance(this);
    // Has to be settled before the lookups below and before spawn, which all index by it. The
    // stored choice is a float, and the cast drops any fraction.
    level = isTesting ? levelNum : static_cast<int>(rt().prefs().getFloat(PrefKeys::selectedLevel));
    if (const auto* path = at(pathManager, level); path && mover)
        mover->setPath(*path);
    else
        spdlog::warn("[lesson] no path for lesson {}", level);
    if (const auto* scenery = at(cutScenes, level); scenery && *scenery)
        (*scenery)->setActive(true);
    if (const auto* text = at(descriptions, level); text && descriptionText)
        descriptionText->text = *text;
    if (const auto* sign = at(roadSigns, level); sign && currentRoadSign) {
        currentRoadSign->sprite = *sign;
        // Comes after the new sprite is set, since the native size is taken from the sprite.
        currentRoadSign->setNativeSize();
    }
    spawn();
}

void LessonModeCutsceneManager::onDestroy() {
    releaseFirstInstance(this);
}

void LessonModeCutsceneManager::spawn() {
    const auto* point = at(spawnPosition, level);
    if (!playerCar || !point || !*point) return;
    playerCar->setPosition((*point)->position());
    playerCar->setRotation((*point)->rotation());
}

void LessonModeCutsceneManager::showSignInfo() {
    if (dummyLoadingText) dummyLoadingText->setActive(false);
    if (descriptionText) descriptionText->object()->setActive(true);
    rt().scheduler.invoke(this, "showSkipButton", kSkipButtonDelay, [this] { showSkipButton(); });
}

void LessonModeCutsceneManager::showSkipButton() {
    if (skipButton) skipButton->setActive(true);
}

void LessonModeCutsceneManager::skipButtonInteractable(bool on) {
    if (!skipButton) return;
    if (auto* b = skipButton->get<Button>()) b->interactable = on;
}

void LessonModeCutsceneManager::loadDrivingScene() {
    if (auto* lp = LoadingPanel::instance())
        lp->LoadScene(kDrivingScene);
    else
        rt().loadScene(kDrivingScene);
}

void LessonModeCutsceneManager::startLevel() {
    // Locks the skip button during the wait before the scene loads.
    skipButtonInteractable(false);
    rt().scheduler.invoke(this, "startAfterTime", kStartDelay, [this] { startAfterTime(); });
}

void LessonModeCutsceneManager::startAfterTime() {
    loadDrivingScene();
}

void LessonModeCutsceneManager::skip() {
    WaypointMover* m = mover;
    // A mover on the car itself wins over the mover field; the field is the fallback when the car
    // has none.
    if (playerCar && playerCar->get<WaypointMover>()) m = playerCar->get<WaypointMover>();
    if (m) m->stop();
    skipButtonInteractable(false);
    loadDrivingScene();
}
