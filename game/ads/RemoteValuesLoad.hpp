#pragma once
// The ad configuration as plain records, one member per key of the "RemoteJsonValues"
// document, spelled as the document spells them ("Intersitial", "Varibles", "Sqaure").
//
// The placement lists below are the one place that names every placement; the records, the
// reader, the built-in document and the dispatcher's operations are all generated from them.
// Each entry is X(key stem, record class); interstitials add the stem of their operation name,
// which differs for "GameOverScreen".
#include <string>

#define PARKLINE_APPOPEN_PLACEMENTS(X) \
    X(OnPause, OnPauseAppOpen)         \
    X(RateUs, RateUsAppOpen)           \
    X(MoreGames, MoreGamesAppOpen)     \
    X(CrossPromo, CrossPromoAppOpen)   \
    X(PrivacyPolicy, PrivacyPolicyAppOpen)

#define PARKLINE_BANNER_PLACEMENTS(X)           \
    X(PrivacyPolicy, PrivacyPolicyBanner)       \
    X(MainMenuScreen, MainMenuScreenBanner)     \
    X(VehicleSelection, VehicleSelectionBanner) \
    X(ModeSelection, ModeSelectionBanner)       \
    X(LevelSelection, LevelSelectionBanner)     \
    X(GamePlay, GamePlayBanner)                 \
    X(GameComplete, GameCompleteBanner)         \
    X(GameFail, GameFailBanner)                 \
    X(GameTimeUp, GameTimeUpBanner)             \
    X(PauseMenu, PauseMenuBanner)

#define PARKLINE_SQUARE_PLACEMENTS(X)           \
    X(ExitPanel, ExitPanelSquareBanner)         \
    X(LoadingScreen, LoadingScreenSquareBanner) \
    X(Gameplay, GameplaySquareBanner)

#define PARKLINE_INTERSTITIAL_PLACEMENTS(X)                                           \
    X(MainMenuPlay, MainMenuPlayInterstitial, MainMenuPlay)                           \
    X(PauseButton, PauseButtonInterstitial, PauseButton)                              \
    X(PauseHome, PauseHomeInterstitial, PauseHome)                                    \
    X(GameOverScreen, GameOverScreenInterstitial, GameOverStart)                      \
    X(GameOverHome, GameOverHomeInterstitial, GameOverHome)                           \
    X(GarageSelection, GarageSelectionInterstitial, GarageSelection)                  \
    X(ModeSelection, ModeSelectionInterstitial, ModeSelection)                        \
    X(LevelSelection, LevelSelectionInterstitial, LevelSelection)                     \
    X(EnvironmentSelection, EnvironmentSelectionInterstitial, EnvironmentSelection)   \
    X(CharacterSelection, CharacterSelectionInterstitial, CharacterSelection)         \
    X(Back_LevelToMode, BackLevelToModeInterstitial, Back_LevelToMode)                \
    X(Back_ModeToGarage, BackModeToGarageInterstitial, Back_ModeToGarage)             \
    X(Back_GarageToMainMenu, BackGarageToMainMenuInterstitial, Back_GarageToMainMenu) \
    X(ExitButton, ExitButtonInterstitial, ExitButton)                                 \
    X(GameOverNext, GameOverNextInterstitial, GameOverNext)                           \
    X(GameOverNextToGarage, GameOverNextToGarageInterstitial, GameOverNextToGarage)

#define PARKLINE_REWARDED_PLACEMENTS(X)                             \
    X(ModeSelection3x, ModeSelection3xRewarded)                     \
    X(DailyReward2x, DailyReward2xRewarded)                         \
    X(ShopPanelFreeCoins, ShopPanelFreeCoinsRewarded)               \
    X(UnlockMission, UnlockMissionRewarded)                         \
    X(FuelGameplay, FuelGameplayRewarded)                           \
    X(TimeGameplay, TimeGameplayRewarded)                           \
    X(HealthGameplay, HealthGameplayRewarded)                       \
    X(FreeCoinsVehicleSelection, FreeCoinsVehicleSelectionRewarded) \
    X(TryCarVideo, TryCarVideoRewarded)                             \
    X(UnlockTrialCar, UnlockTrialCarRewarded)                       \
    X(SkipMissionGameFailed, SkipMissionGameFailedRewarded)         \
    X(MissionComplete2xReward, MissionComplete2xRewardRewarded)     \
    X(GameCompleteRestart, GameCompleteRestartRewarded)             \
    X(GameFailedRestart, GameFailedRestartRewarded)                 \
    X(PauseRestart, PauseRestartRewarded)                           \
    X(SkipMissionGamePlay, SkipMissionGamePlayRewarded)             \
    X(Revive, ReviveRewarded)

struct AdmobIds {
    std::string AdmobBannerId1, AdmobBannerId2, AdmobBannerId3;
    std::string AdmobSquareBannerId1, AdmobSquareBannerId2, AdmobSquareBannerId3;
    std::string AdmobIntersitialId1, AdmobIntersitialId2, AdmobIntersitialId3;
    std::string AdmobRewardedId1, AdmobRewardedId2, AdmobRewardedId3;
    std::string AdmobAppOpenId;
};

struct MaxIds {
    std::string MaxBannerId, MaxIntersitialId, MaxRewardedId, MaxMRecId;
};

// Members carry their record's name; the qualified type keeps the two apart.
struct AdIds {
    ::AdmobIds AdmobIds;
    ::MaxIds MaxIds;
};

// One shape per format; each placement has its own class of that shape.
struct AppOpenPlacementRecord {
    bool AdStatus = false;
    std::string AdType;
};
struct BannerPlacementRecord {
    bool AdStatus = false;
    std::string AdType;
    std::string AdSize;
    std::string BannerPosition;
};
struct SquareBannerPlacementRecord {
    bool AdStatus = false;
    std::string AdType;
    std::string SqaureBannerPosition;
};
struct InterstitialPlacementRecord {
    bool AdStatus = false;
    std::string AdType;
};
struct RewardedPlacementRecord {
    bool AdStatus = false;
    std::string AdType;
};

#define PARKLINE_DECLARE_RECORD(stem, cls, base) \
    struct cls : base {};
#define X(stem, cls) PARKLINE_DECLARE_RECORD(stem, cls, AppOpenPlacementRecord)
PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
#define X(stem, cls) PARKLINE_DECLARE_RECORD(stem, cls, BannerPlacementRecord)
PARKLINE_BANNER_PLACEMENTS(X)
#undef X
#define X(stem, cls) PARKLINE_DECLARE_RECORD(stem, cls, SquareBannerPlacementRecord)
PARKLINE_SQUARE_PLACEMENTS(X)
#undef X
#define X(stem, cls, op) PARKLINE_DECLARE_RECORD(stem, cls, InterstitialPlacementRecord)
PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
#define X(stem, cls) PARKLINE_DECLARE_RECORD(stem, cls, RewardedPlacementRecord)
PARKLINE_REWARDED_PLACEMENTS(X)
#undef X
#undef PARKLINE_DECLARE_RECORD

struct AppOpen {
#define X(stem, cls) cls stem##_AppOpen;
    PARKLINE_APPOPEN_PLACEMENTS(X)
#undef X
};

struct Banner {
#define X(stem, cls) cls stem##_Banner;
    PARKLINE_BANNER_PLACEMENTS(X)
#undef X
};

struct SquareBanner {
#define X(stem, cls) cls stem##_SquareBanner;
    PARKLINE_SQUARE_PLACEMENTS(X)
#undef X
};

struct Interstitial {
#define X(stem, cls, op) cls stem##_Interstitial;
    PARKLINE_INTERSTITIAL_PLACEMENTS(X)
#undef X
};

struct Rewarded {
#define X(stem, cls) cls stem##_Rewarded;
    PARKLINE_REWARDED_PLACEMENTS(X)
#undef X
};

struct AutoAdInterstitial {
    bool AdStatus = false;
    std::string AdType;
    float AdShowTime = 0;
};

struct OtherVaribles {
    bool Check_Device_Internet = false;
    float Random_AdsTimer = 0;
};

struct RemoteValuesLoad {
    ::AdIds AdIds;
    ::AppOpen AppOpen;
    ::Banner Banner;
    ::SquareBanner SquareBanner;
    ::Interstitial Interstitial;
    ::Rewarded Rewarded;
    AutoAdInterstitial AutoAd_Interstitial;
    OtherVaribles Other_Varibles;

    // Overwrites these records from a document's text: members the text leaves out keep their
    // values, members no record declares are ignored. A text that does not parse, is not an
    // object, or gives any value of the wrong type changes nothing; false with the reason
    // (naming the member) in `error`.
    bool overwriteFromJson(const std::string& text, std::string* error);

    // The whole tree as a JSON document, members in declaration order.
    std::string toJson() const;

    // The document the game carries and parses when the service holds none.
    static const std::string& builtInDocument();
    static RemoteValuesLoad builtIn();
};
