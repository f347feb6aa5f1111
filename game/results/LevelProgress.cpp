/*
 * Turns wins, skips and next-level steps into changes of one mode's stored level index, cleared
 * count and block counter. Nothing is cached, so each call sees what the one before wrote. A win
 * leaves the index alone and advance moves it later, while a skip counts and moves in one call.
 * Only the level whose index equals the cleared count adds to the progress; replaying an older one
 * does not.
 */
#include "game/results/LevelProgress.hpp"

#include <algorithm>

#include "engine/Prefs.hpp"

namespace LevelProgress {

int levelIndex(Prefs& p, const PrefKeys::ModeKeys& k) {
    return static_cast<int>(p.getFloat(k.levelIndex));  // truncates toward zero
}

int cleared(Prefs& p, const PrefKeys::ModeKeys& k) {
    return static_cast<int>(p.getFloat(k.cleared));
}

int blockOfCleared(int c) {
    if (c < 9) return 0;
    if (c <= 16) return 1;
    if (c <= 25) return 2;
    return -1;
}

namespace {
// Counts the stored level as cleared when it is the newest open one.
bool countCleared(Prefs& p, const PrefKeys::ModeKeys& k, int index, int c) {
    // With 4 levels cleared only index 4 counts. The count then becomes 5, so a second call for
    // index 4 is refused.
    if (index != c) return false;
    p.setFloat(k.cleared, static_cast<float>(c + 1));
    return true;
}
}  // namespace

Step recordWin(Prefs& p, const PrefKeys::ModeKeys& k, bool countBlock) {
    Step s;
    const int index = levelIndex(p, k);
    const int c = cleared(p, k);
    s.blockCounter = p.getInt(k.blockCounter);
    if (countBlock) {
        // Uses the count from before this win, since countCleared raises it only at the end.
        s.block = blockOfCleared(c);
        s.barHidden = s.block < 0;
        if (s.block >= 0 && index == c) {
            s.blockCounter += 1;
            p.setInt(k.blockCounter, s.blockCounter);
            const char* flag = k.freeFlags[s.block];
            // From a counter of 7 the win makes 8, sets the flag and stores 0, while the returned
            // step keeps 8.
            if (p.getInt(flag) == 0 && s.blockCounter == kBlockLength) {
                p.setInt(flag, 1);
                s.flagWritten = true;
                // The bar shows the full block first; the counter starts again below it.
                p.setInt(k.blockCounter, 0);
            }
        }
    }
    s.newest = countCleared(p, k, index, c);
    return s;
}

Step recordSkip(Prefs& p, const PrefKeys::ModeKeys& k) {
    Step s;
    const int index = levelIndex(p, k);
    const int c = cleared(p, k);
    s.blockCounter = p.getInt(k.blockCounter);
    if (countCleared(p, k, index, c)) {
        s.newest = true;
        s.blockCounter += 1;
        p.setInt(k.blockCounter, s.blockCounter);
    }
    if (index == 8 || index == 16 || index == 24) {
        // Index 8, 16 and 24 give block 0, 1 and 2.
        s.block = index / kBlockLength - 1;
        if (p.getInt(k.blockCounter) == kBlockLength) {
            p.setInt(k.freeFlags[s.block], 1);
            p.setInt(k.blockCounter, 0);
            s.blockCounter = 0;
            s.flagWritten = true;
        }
    }
    p.setFloat(k.levelIndex, static_cast<float>(std::min(index + 1, kFinished)));
    return s;
}

int advance(Prefs& p, const PrefKeys::ModeKeys& k) {
    int index = levelIndex(p, k);
    // Index 24 still moves to 25; 25 stays where it is.
    if (index <= kLastLevel) {
        index += 1;
        p.setFloat(k.levelIndex, static_cast<float>(index));
    }
    return index;
}

int nextOpenLevel(Prefs& p, const PrefKeys::ModeKeys& k) {
    return std::clamp(cleared(p, k), 0, kLastLevel);
}

float barFill(Prefs& p, const PrefKeys::ModeKeys& k) {
    // A counter of 3 gives 0.375; without the casts the integer division would give 0.
    return static_cast<float>(p.getInt(k.blockCounter)) / static_cast<float>(kBlockLength);
}

}  // namespace LevelProgress
