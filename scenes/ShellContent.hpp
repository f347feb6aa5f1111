#pragma once
// Content of the menu screens: the daily-reward prize days, the profile's avatars, flags and
// country names, and the garage's vehicle list. Read and checked at load; a problem names the file,
// the entry and what is wrong.
#include <string>
#include <vector>

#include "game/garage/GarageCatalogue.hpp"
#include "game/garage/VehicleCatalog.hpp"

struct ShellContent {
    std::vector<int> dailyPrizes;           // the amount of day 1, 2, ...
    std::vector<std::string> avatars;       // picture per avatar id
    std::vector<std::string> countryNames;  // per flag id
    std::vector<std::string> flagSprites;   // per flag id
    VehicleCatalog vehicles;                // the garage's list: names and prices
    GarageCatalogue garage;                 // with base stats and upgrade prices
};

// The profile dialog browses avatar ids 0 to 4, so the content must give at least five.
inline constexpr int kMinAvatars = 5;

bool loadDailyRewards(const std::string& path, ShellContent& out, std::string* error);
bool loadProfileContent(const std::string& path, ShellContent& out, std::string* error);
bool loadShellContent(const std::string& contentDir, ShellContent& out, std::string* error);
