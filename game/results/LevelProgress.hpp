#pragma once
// The progress of one mode: the cleared-level count, the block counter toward the next free
// vehicle and its flags, and the level index. A win on the result screen, a skip in the level or
// on the result screen, the next-level step and the level choosers all count through here, on the
// whole level index (a stored 8.5 is level index 8).
#include "game/shell/PrefKeys.hpp"

class Prefs;

namespace LevelProgress {

// Wins in a block before its free vehicle, and the last index of a mode (25 means finished).
inline constexpr int kBlockLength = 8;
inline constexpr int kLastLevel = 24;
inline constexpr int kFinished = 25;

struct Step {
    bool newest = false;       // the newest open level was won or skipped: the cleared count rose
    int block = -1;            // the block the step counted in (0 to 2), -1 when none
    int blockCounter = 0;      // the counter after the step
    bool flagWritten = false;  // the block's free-vehicle flag was written 1 by this step
    bool barHidden = false;    // every block is behind the player: no bar to fill
};

int levelIndex(Prefs& p, const PrefKeys::ModeKeys& k);
int cleared(Prefs& p, const PrefKeys::ModeKeys& k);

// The block a cleared count belongs to: below 9 the first, 9 to 16 the second, 17 to 25 the third;
// -1 from 26 on.
int blockOfCleared(int clearedCount);

// A win of the stored level. With countBlock (some vehicle is still to be won) the newest level
// also moves the block counter, and the eighth such win writes the block's flag and starts the
// counter again; flagWritten then means a free vehicle is due.
Step recordWin(Prefs& p, const PrefKeys::ModeKeys& k, bool countBlock);

// A skip of the stored level: counts it cleared when it was the newest one, closes the block at
// index 8, 16 or 24 when its counter is full (no vehicle is given for a skip), and moves the level
// index on (never past 25).
Step recordSkip(Prefs& p, const PrefKeys::ModeKeys& k);

// The next-level step: the whole index moves on by one while it is 24 or less. Returns the index.
int advance(Prefs& p, const PrefKeys::ModeKeys& k);

// The newest open level: the one at the cleared count, the last level once all are cleared.
int nextOpenLevel(Prefs& p, const PrefKeys::ModeKeys& k);

// The bar toward the next free vehicle, from 0 to 1.
float barFill(Prefs& p, const PrefKeys::ModeKeys& k);

}  // namespace LevelProgress
