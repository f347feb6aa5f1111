#pragma once
// Which scene holds a level. Mode 0 always plays in "Beginner"; modes 1 and 2 choose by level index
// through two bit masks, tested in order. From index 25 on a mode is finished and the game goes
// back to "MainMenu" instead.
#include <cstdint>
#include <string>

inline constexpr int kLevelsPerMode = 25;

// Scene of a level index of modes 1 and 2 by the masks alone: "" above index 49.
inline const char* levelSceneByIndex(int index) {
    constexpr uint64_t kProParking = 0x70381C1C0E07ull;
    constexpr uint64_t kOpenAreaForest = 0x000381C0E0E381C0ull;
    if (index < 0 || index > 49) return "";
    if ((kProParking >> index) & 1u) return "Pro Parking";
    if ((kOpenAreaForest >> index) & 1u) return "Open area Forest";
    return "Industrial Environment";
}

// The scene to load for a mode and level index, as the level run and the result screen use it.
inline std::string sceneForLevel(int mode, int index) {
    if (index >= kLevelsPerMode) return "MainMenu";
    if (mode == 0) return "Beginner";
    return levelSceneByIndex(index);
}
