#pragma once
// The counting rules the mode and level screens share: how a stored cleared count is read, what a
// mode's progress label says, how the level row of a mode looks, the stars kept per won level and
// the garage camera's far view. Each rule lives here once; the screens only switch objects.
#include <string>
#include <vector>

class Prefs;

namespace ModeRules {

inline constexpr int kModeLevels = 25;  // levels of a mode; the progress labels count over this

// A stored cleared count as the screens use it: a negative count (a damaged store) reads 0 with
// a log line naming the key. Larger counts are left for each screen to treat.
float clearedCount(const Prefs& prefs, const char* key);

// Cleared count of mode 0, 1 or 2 ("LevelModeCleared", "LevelMode0Cleared", "LevelMode1Cleared");
// 0 for other modes.
float clearedOfMode(const Prefs& prefs, int mode);

// Progress of a mode on the mode screen: the whole percent of 25 levels, never above 100.
struct Progress {
    int percent = 0;
    float fill = 0;
};
Progress modeProgress(float cleared);
std::string percentText(int percent);  // "40%"

// The label under the Expert lock: "2 VIDEOS", "1 VIDEO".
std::string videosText(int needed);

// The Expert lock of the mode screen. Ten cleared Average levels open Expert for good (each
// evaluation writes "M3" = 0 again); until then "M3" counts the rewarded videos still needed,
// seeded 2 at the first play. Only 2 and 1 keep Expert locked: 0, and any value a damaged store
// holds, show it open.
inline constexpr float kAverageToOpenExpert = 10;
struct ExpertLock {
    bool locked = false;
    std::string label;  // what the lock says while locked
};
ExpertLock evaluateExpertLock(Prefs& prefs);
// One watched unlock video: "M3" one lower, never below 0. Reaching 0 writes "UNlockOneTime" = 1,
// so the result screen does not announce an unlock the player already has; returns whether this
// video opened Expert.
struct UnlockGrant {
    bool opened = false;
    std::string label;
};
UnlockGrant grantUnlockVideo(Prefs& prefs);

// Look of one level button of a row of the level selection.
enum class Look { SceneGiven, Complete, New };
// Looks of a row of `length` buttons at cleared count c: every level below c complete and the
// level at c new while 0 < c < length, all complete at c == length, the scene's own looks at
// c == 0 or beyond the row.
std::vector<Look> rowLooks(float cleared, int length);
// Whether the row scrolls to the level at the cleared count.
bool rowScrolls(float cleared, int length);

// Stars of a won level, kept per mode and level index ("LevelStars" + mode + "_" + index). A win
// earns three stars, the most a level pays for; a level counted as cleared without being driven
// (the skip-level video) keeps none.
inline constexpr int kWinStars = 3;
std::string starsKey(int mode, int level);
int levelStars(const Prefs& prefs, int mode, int level);
void recordWin(Prefs& prefs, int mode, int level);
std::string starsText(int stars);  // one star sign per star, empty for none

// Where a driving-school list's Drive leads, for the level the list stored under "selectedLevel".
// The lesson list plays that lesson's intro ("Lesson"). The parking and license lists play that
// level of the Average mode, the mode whose level index is the same key: "Mode" is stored as the
// integer 1 so the level run reads it there (the four-mode screen leaves a float behind, which
// the run would read as Beginner). A level beyond the mode's 25 is a finished mode: "MainMenu".
enum class SchoolList { Lesson, Parking, License };
std::string schoolDriveScene(Prefs& prefs, SchoolList list);

// The garage's camera draws the garage only while its far view is deep enough: the level panels
// shrink it to 1 so the garage is not drawn behind them, and the way back sets it to 100.
void setGarageFarClip(float distance);

}  // namespace ModeRules
