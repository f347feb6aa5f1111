#pragma once
// The result screen's tuning: coins per level index, the coin counter's speed, the vehicle offered
// for a test drive and the number of videos the get-this-car offer asks for. Read from
// content/earnings.json and checked as a whole before the game uses any of it.
#include <string>
#include <vector>

struct GameEarning {
    int threeStarEarning = 0;  // paid for a win
    int twoStarEarning = 0;    // kept with the table; no rule pays it
    int oneStarEarning = 0;    // paid for a fail
};

struct EarningTable {
    static constexpr int kLevels = 25;

    std::vector<GameEarning> gameEarning;
    int coinTickingSpeed = 2000;
    int selectedCarNo = 6;
    int AdTimes = 3;
    int AdCounter = 0;
    float watchVideoCount = 3.0f;
};

// Parses the document text. On bad data returns false and fills *error with a line that names
// the file (as given in fileLabel), the entry and what is wrong; *out is left untouched.
bool parseEarningTable(const std::string& text, const std::string& fileLabel, EarningTable* out,
                       std::string* error);

// Reads and parses a file; a missing or unreadable file is an error like any other.
bool loadEarningTable(const std::string& path, EarningTable* out, std::string* error);
