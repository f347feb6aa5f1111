/*
 * Turns stored counts into what the mode and level screens show, and writes the few values that
 * wins, unlock videos and a list's Drive change. The functions keep no state of their own: callers
 * pass in the Prefs store, and the garage camera is found through UIManager. Progress, the Expert
 * lock and the level lists all read cleared counts through clearedCount. evaluateExpertLock and
 * grantUnlockVideo share the key M3: the first may set it to 0, the second counts it down.
 */
#include "game/modes/ModeRules.hpp"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "game/play/LevelScenes.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/UIManager.hpp"

namespace ModeRules {

float clearedCount(const Prefs& prefs, const char* key) {
    float c = prefs.getFloat(key);
    if (!(c >= 0)) {  // also catches a stored NaN
        spdlog::warn("[modes] stored \"{}\" = {} is below 0; read as 0", key, c);
        return 0;
    }
    return c;
}

float clearedOfMode(const Prefs& prefs, int mode) {
    const PrefKeys::ModeKeys* keys = PrefKeys::modeKeys(mode);
    return keys ? clearedCount(prefs, keys->cleared) : 0.0f;
}

Progress modeProgress(float cleared) {
    Progress p;
    // A count of 10 gives 40 percent and a fill of 0.4; 25.5 gives 102 and 1.02, which the limits
    // below bring to 100 and 1. From 26 up the arithmetic is skipped, so a huge stored count is
    // never converted to an int it doesn't fit.
    if (cleared < kModeLevels + 1) {
        p.percent = static_cast<int>(cleared * 100.0f / kModeLevels);
        p.fill = cleared / kModeLevels;
    } else {
        p.percent = 100;
        p.fill = 1;
    }
    // 25 < c < 26 would read 100 and a bit: the label never goes past a full course.
    if (p.percent > 100) p.percent = 100;
    if (p.fill > 1) p.fill = 1;
    return p;
}

std::string percentText(int percent) {
    return std::to_string(percent) + "%";
}

std::string videosText(int needed) {
    return std::to_string(needed) + (needed == 2 ? " VIDEOS" : " VIDEO");
}

ExpertLock evaluateExpertLock(Prefs& prefs) {
    if (clearedOfMode(prefs, 1) >= kAverageToOpenExpert) prefs.setInt(PrefKeys::M3, 0);
    const int needed = prefs.getInt(PrefKeys::M3);
    if (needed == 2 || needed == 1) return {true, videosText(needed)};
    return {};
}

UnlockGrant grantUnlockVideo(Prefs& prefs) {
    // From 2 the label becomes "1 VIDEO" and Expert stays locked; from 1 the count reaches 0 and
    // opens it. A count already at 0 is put back to 0 and reports opened as well.
    int needed = prefs.getInt(PrefKeys::M3) - 1;
    if (needed < 0) {
        // Already open (or a damaged store): nothing left to count down.
        spdlog::warn("[modes] \"M3\" would fall below 0; kept at 0");
        needed = 0;
    }
    prefs.setInt(PrefKeys::M3, needed);
    UnlockGrant g;
    g.label = videosText(needed);
    if (needed == 0) {
        prefs.setInt(PrefKeys::UNlockOneTime, 1);
        g.opened = true;
    }
    return g;
}

std::vector<Look> rowLooks(float cleared, int length) {
    // With 3 cleared of 5, indexes 0 to 2 become Complete, 3 becomes New and 4 keeps SceneGiven.
    std::vector<Look> looks(length > 0 ? length : 0, Look::SceneGiven);
    if (cleared > 0 && cleared < length) {
        const int c = static_cast<int>(cleared);
        for (int i = 0; i < length && i < cleared; ++i) looks[i] = Look::Complete;
        if (c < length) looks[c] = Look::New;
    } else if (length > 0 && cleared == length) {
        for (Look& l : looks) l = Look::Complete;
    }
    return looks;
}

bool rowScrolls(float cleared, int length) {
    return cleared > 0 && cleared < length;
}

std::string starsKey(int mode, int level) {
    return "LevelStars" + std::to_string(mode) + "_" + std::to_string(level);
}

int levelStars(const Prefs& prefs, int mode, int level) {
    int s = prefs.getInt(starsKey(mode, level));
    return s < 0 ? 0 : (s > kWinStars ? kWinStars : s);
}

void recordWin(Prefs& prefs, int mode, int level) {
    // Modes without keys and levels outside 0 to 24 are dropped, so no star keys arise for them.
    if (!PrefKeys::modeKeys(mode) || level < 0 || level >= kModeLevels) return;
    if (levelStars(prefs, mode, level) < kWinStars) prefs.setInt(starsKey(mode, level), kWinStars);
}

std::string starsText(int stars) {
    std::string s;
    for (int i = 0; i < stars; ++i) s += "\u2605";
    return s;
}

std::string schoolDriveScene(Prefs& prefs, SchoolList list) {
    // Leaves before Mode is written, so a lesson keeps the stored mode.
    if (list == SchoolList::Lesson) return "Lesson";
    float stored = prefs.getFloat(PrefKeys::selectedLevel);
    int level = stored >= 0 ? static_cast<int>(stored) : 0;  // also a NaN
    if (!(stored >= 0)) {
        spdlog::warn("[modes] stored \"{}\" = {} is below 0; the first level plays",
                     PrefKeys::selectedLevel, stored);
        prefs.setFloat(PrefKeys::selectedLevel, 0);
    }
    prefs.setInt(PrefKeys::Mode, 1);
    return sceneForLevel(1, level);
}

void setGarageFarClip(float distance) {
    UIManager* ui = UIManager::instance();
    if (!ui || !ui->garageCam) return;
    // The distance acts as a plain switch: 1 turns the camera off, 100 turns it on.
    if (auto* cam = ui->garageCam->get<Camera>()) cam->setEnabled(distance > 1.0f);
}

}  // namespace ModeRules
