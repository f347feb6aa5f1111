#pragma once
// Every key the game keeps in the preference store, in one place. Each constant is named exactly
// as its key, so a reader sees the key itself at the call site; mind the pairs that differ only
// in case ("Sound" the pause-menu toggle, "sound" the effects volume; "Music" and "music").
// The names are fixed by saves already on players' disks: never rename one, odd spelling and all.
//
// Dynamic keys join a fixed prefix, a vehicle or item index in plain decimal (no leading zeros)
// and a fixed suffix; build them only through the functions below.
#include <string>

namespace PrefKeys {

// prefix + i in plain decimal + suffix.
inline std::string join(const char* prefix, int i, const char* suffix) {
    std::string k = prefix;
    k += std::to_string(i);
    k += suffix;
    return k;
}

// --- Economy -------------------------------------------------------------------------------
inline constexpr const char* TotalEarning = "TotalEarning";  // float, the coin balance
inline constexpr const char* LevelEarning = "LevelEarning";  // float, coins of the last level
inline constexpr const char* dailyReward = "dailyReward";    // int

// --- Progress per mode ---------------------------------------------------------------------
// "Mode" is read as an int everywhere, but two screens write it as a float: such a write reads
// back as mode 0.
inline constexpr const char* Mode = "Mode";
// Level index (float) of mode 0, 1, 2.
inline constexpr const char* selectedLevel0 = "selectedLevel0";
inline constexpr const char* selectedLevel = "selectedLevel";
inline constexpr const char* selectedLevel2 = "selectedLevel2";
// Cleared-level count (float) of mode 0, 1, 2: the digits do not match the mode numbers.
inline constexpr const char* LevelModeCleared = "LevelModeCleared";
inline constexpr const char* LevelMode0Cleared = "LevelMode0Cleared";
inline constexpr const char* LevelMode1Cleared = "LevelMode1Cleared";
// Block counter (int, 0 to 8) of mode 0, 1, 2.
inline constexpr const char* SaveLevelNumberBeginner = "SaveLevelNumberBeginner";
inline constexpr const char* SaveLevelNumber = "SaveLevelNumber";
inline constexpr const char* SaveLevelNumberExpert = "SaveLevelNumberExpert";
// Free-vehicle flags (int) of the 1st, 2nd and 3rd block of each mode.
inline constexpr const char* BuyOne = "BuyOne";
inline constexpr const char* BuyTwo = "BuyTwo";
inline constexpr const char* BuyThree = "BuyThree";
inline constexpr const char* BuyOneAverage = "BuyOneAverage";
inline constexpr const char* BuyTwoAverage = "BuyTwoAverage";
inline constexpr const char* BuyThreeAverage = "BuyThreeAverage";
inline constexpr const char* BuyOneExpert = "BuyOneExpert";
inline constexpr const char* BuyTwoExpert = "BuyTwoExpert";
inline constexpr const char* BuyThreeExpert = "BuyThreeExpert";
inline constexpr const char* GameStatus = "GameStatus";  // int, 0 won, 1 failed
inline constexpr const char* RulesFollowed = "RulesFollowed";
inline constexpr const char* RulesNotFollowed = "RulesNotFollowed";
inline constexpr const char* M3 = "M3";  // int, videos still needed to unlock Expert
inline constexpr const char* UNlockOneTime = "UNlockOneTime";
// Four-mode screen unlocks by video (float); see modeUnlockKey.
inline constexpr const char* ModeUnlock1 = "ModeUnlock1";
inline constexpr const char* ModeUnlock2 = "ModeUnlock2";
inline constexpr const char* ModeUnlock3 = "ModeUnlock3";
inline constexpr const char* LevelMode3Cleared = "LevelMode3Cleared";      // float
inline constexpr const char* SelfCreativeMission = "SelfCreativeMission";  // float

// The keys of one playable mode. Modes other than 0, 1 and 2 have none.
struct ModeKeys {
    const char* levelIndex;    // float
    const char* cleared;       // float
    const char* blockCounter;  // int
    const char* freeFlags[3];  // int, for the 1st, 2nd and 3rd block of 8
    const char* scene;         // the level scene; empty when it depends on the level index
};

inline constexpr ModeKeys kModeKeys[3] = {
    {selectedLevel0,
     LevelModeCleared,
     SaveLevelNumberBeginner,
     {BuyOne, BuyTwo, BuyThree},
     "Beginner"},
    {selectedLevel,
     LevelMode0Cleared,
     SaveLevelNumber,
     {BuyOneAverage, BuyTwoAverage, BuyThreeAverage},
     ""},
    {selectedLevel2,
     LevelMode1Cleared,
     SaveLevelNumberExpert,
     {BuyOneExpert, BuyTwoExpert, BuyThreeExpert},
     ""},
};

// nullptr for any mode but 0, 1 and 2 (4, the self-made level, included).
inline const ModeKeys* modeKeys(int mode) {
    return mode >= 0 && mode <= 2 ? &kModeKeys[mode] : nullptr;
}

// "ModeUnlock" + mode number.
inline std::string modeUnlockKey(int mode) {
    return join("ModeUnlock", mode, "");
}

// --- Vehicles, parts and upgrades (i = vehicle index, n = item index) ------------------------
inline constexpr const char* SelectedVehicleIndex = "SelectedVehicleIndex";
inline constexpr const char* DefaultCustomizeValues = "DefaultCustomizeValues";

// Fitted item index (int) per part kind: "Car" + i + suffix.
inline constexpr const char* SelectedColor = "SelectedColor";
inline constexpr const char* SelectedNeonColor = "SelectedNeonColor";
inline constexpr const char* SelectedFrontBumper = "SelectedFrontBumper";
inline constexpr const char* SelectedRearBumper = "SelectedRearBumper";
inline constexpr const char* SelectedSidePanel = "SelectedSidePanel";
inline constexpr const char* SelectedRoofScoop = "SelectedRoofScoop";
inline constexpr const char* SelectedSpoiler = "SelectedSpoiler";
inline constexpr const char* SelectedWings = "SelectedWings";
inline constexpr const char* SelectedWheel = "SelectedWheel";
inline constexpr const char* kCarPartSelectedSuffixes[] = {
    SelectedColor,      SelectedNeonColor, SelectedFrontBumper,
    SelectedRearBumper, SelectedSidePanel, SelectedRoofScoop,
    SelectedSpoiler,    SelectedWings,     SelectedWheel};

// Bought flag (int) per part kind and item: "Car" + i + kind + n.
inline constexpr const char* ColorUnlockedStatus = "ColorUnlockedStatus";
inline constexpr const char* NeonColorUnlockedStatus = "NeonColorUnlockedStatus";
inline constexpr const char* FrontBumperUnlockedStatus = "FrontBumperUnlockedStatus";
inline constexpr const char* RearBumperUnlockedStatus = "RearBumperUnlockedStatus";
inline constexpr const char* SidePanelUnlockedStatus = "SidePanelUnlockedStatus";
inline constexpr const char* RoofScoopUnlockedStatus = "RoofScoopUnlockedStatus";
inline constexpr const char* SpoilerUnlockedStatus = "SpoilerUnlockedStatus";
inline constexpr const char* WingsUnlockedStatus = "WingsUnlockedStatus";
inline constexpr const char* WheelUnlockedStatus = "WheelUnlockedStatus";
inline constexpr const char* kCarPartUnlockedSuffixes[] = {
    ColorUnlockedStatus,      NeonColorUnlockedStatus, FrontBumperUnlockedStatus,
    RearBumperUnlockedStatus, SidePanelUnlockedStatus, RoofScoopUnlockedStatus,
    SpoilerUnlockedStatus,    WingsUnlockedStatus,     WheelUnlockedStatus};

// Upgrade level (int, 1 to 5): i + suffix, the digits first. Transmission is read, never written,
// and is not among the seeded upgrades.
inline constexpr const char* CurrentEngineLevel = "CurrentEngineLevel";
inline constexpr const char* CurrentTurboLevel = "CurrentTurboLevel";
inline constexpr const char* CurrentSuspensionLevel = "CurrentSuspensionLevel";
inline constexpr const char* CurrentBrakeLevel = "CurrentBrakeLevel";
inline constexpr const char* CurrentNitroLevel = "CurrentNitroLevel";
inline constexpr const char* CurrentTransmissionLevel = "CurrentTransmissionLevel";
inline constexpr const char* kUpgradeSuffixes[] = {CurrentEngineLevel, CurrentTurboLevel,
                                                   CurrentSuspensionLevel, CurrentBrakeLevel,
                                                   CurrentNitroLevel};

// "Car" + i + suffix, e.g. carPartKey(3, SelectedSpoiler) is "Car3SelectedSpoiler".
inline std::string carPartKey(int i, const char* suffix) {
    return join("Car", i, suffix);
}

// "Car" + i + kind + n, e.g. carPartUnlockedKey(3, SpoilerUnlockedStatus, 2) is
// "Car3SpoilerUnlockedStatus2".
inline std::string carPartUnlockedKey(int i, const char* kindStatus, int n) {
    std::string k = join("Car", i, kindStatus);
    k += std::to_string(n);
    return k;
}

// i + suffix, e.g. upgradeKey(10, CurrentEngineLevel) is "10CurrentEngineLevel".
inline std::string upgradeKey(int i, const char* suffix) {
    return join("", i, suffix);
}

// int, 1 = vehicle i owned: "Vehicle" + i. Not the same as the fixed key "Vehicle" below.
inline std::string vehicleOwnedKey(int i) {
    return join("Vehicle", i, "");
}

// float, videos watched towards the get-this-car offer of vehicle i: "GetThisCar" + i.
inline std::string getThisCarKey(int i) {
    return join("GetThisCar", i, "");
}

// --- Settings ------------------------------------------------------------------------------
inline constexpr const char* Controls = "Controls";  // int, 0 buttons 1 wheel 2 joystick
inline constexpr const char* ControlDirection = "ControlDirection";  // int, 0 left 1 right
inline constexpr const char* SteerSens = "SteerSens";                // float
inline constexpr const char* sound = "sound";                        // float, 1.0 = effects audible
inline constexpr const char* music = "music";                        // float, 1.0 = music audible
inline constexpr const char* Sound = "Sound";  // int, pause-menu toggle: 0 on, 1 off
inline constexpr const char* Music = "Music";  // int, pause-menu toggle: 0 on, 1 off
// int, parking sensors: 0 as the mode has them (see parkingSensorsOn), 1 on, 2 off
inline constexpr const char* ParkingSensors = "ParkingSensors";
inline constexpr const char* CameraView = "CameraView";  // int, 0 chase 1 top-down

// --- Player profile ------------------------------------------------------------------------
inline constexpr const char* PlayerName = "PlayerName";  // string
inline constexpr const char* playerIconID = "playerIconID";
inline constexpr const char* SelectedFlagID = "SelectedFlagID";
inline constexpr const char* First = "First";
inline constexpr const char* ProfileSubmit = "ProfileSubmit";

// --- First-run and one-time flags (int unless noted) ---------------------------------------
inline constexpr const char* FirstRun = "FirstRun";
inline constexpr const char* FirstRunSet = "FirstRunSet";
inline constexpr const char* privacy = "privacy";
inline constexpr const char* privacyPolicy = "privacyPolicy";
inline constexpr const char* Cutscene = "Cutscene";
inline constexpr const char* FirstTimeVisit = "FirstTimeVisit";  // float
inline constexpr const char* VPC_Tutorial = "VPC-Tutorial";
inline constexpr const char* UserFirstTimeEnter = "UserFirstTimeEnter";
inline constexpr const char* PlayOneLoop = "PlayOneLoop";
inline constexpr const char* PlayAd = "PlayAd";

// --- Hand-over and reward flags of the level run and result screen (int) -------------------
inline constexpr const char* VehicleToBuy = "VehicleToBuy";
inline constexpr const char* LastStoredVehicle = "LastStoredVehicle";
inline constexpr const char* ThreeTimeAdBuy = "3TimeAdBuy";
inline constexpr const char* AdDeciderIInON = "AdDeciderIInON";
inline constexpr const char* MegaReward = "MegaReward";
inline constexpr const char* RangeRandom = "RangeRandom";
inline constexpr const char* SavePreviousValue = "SavePreviousValue";
inline constexpr const char* RangeRandomGamePlay = "RangeRandomGamePlay";
inline constexpr const char* SavePreviousValueGamePlay = "SavePreviousValueGamePlay";
// The main menu's shown vehicle index plus 1; not an ownership key (see vehicleOwnedKey).
inline constexpr const char* Vehicle = "Vehicle";

// --- Level editor --------------------------------------------------------------------------
inline constexpr const char* Prop = "Prop";
inline constexpr const char* StartingPoint = "StartingPoint";

}  // namespace PrefKeys
