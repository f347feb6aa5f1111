#pragma once
// The controller of one level run: reads the mode and level, shows the level number, activates
// the mission, creates the vehicle, and owns both ends of the run (levelComplete, levelFail), the
// pause menu and the level's video offers.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class Image;
class CamLerp;

class GamePlayManager : public Component {
    PL_COMPONENT(GamePlayManager)
  public:
    // Coins the free-cash video pays.
    static constexpr float kFreeCash = 500.0f;
    static GamePlayManager* instance();

    // Layout references
    Text* levelText = nullptr;
    Object* loadingPanel = nullptr;
    CamLerp* camLerp = nullptr;
    Object* parkedCutsceneUi = nullptr;
    Image* parkingBar = nullptr;
    Object* parkingCount = nullptr;
    Object* parkingLeft = nullptr;
    Object* carHealthUi = nullptr;
    Object* pressToContinuePanel = nullptr;
    Object* randomPanel = nullptr;
    Object* freeCashPanel = nullptr;
    std::vector<Object*> spawnPosBeginner, spawnPos, spawnPosExpert;
    std::vector<Object*> missionsBeginner, missions, missionsExpert;
    bool isTesting = false;
    int testingLevel = 0;
    // The level's interface layer, switched off when the level is won.
    Object* uiLayer = nullptr;

    // Run-time state
    Object* playerCar = nullptr;
    Object* currentMission = nullptr;
    int currentMissionID = 0;
    int modeValue = 0;
    int level = 0;
    Object* allAudioSource = nullptr;

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void spawnPlayerCar();
    void levelComplete();
    void levelFail();
    void loadGameOverScene();
    void levelPause();
    void resume();
    void restart();
    void loadingScene();
    void mainMenu();
    void WaitGarage();
    void carHit();
    void updateEarning();
    void applyPrivacyPolicy();
    void rateUsYes();
    void pressContinue();
    void WatchAdToRandomBusTryGamePlay();
    void BusTryRandom();
    void OnDrive();
    void RestartFunTryAgain();
    void loadParkingLevelNew();
    void FreeCash();
    void FreeCashNoThanks();
    void FreeCashWatchAd();
    void AfterCashRewardAd();
    void WatchAdForSkipLevel();
    void SkipMissionDone();

  private:
    void OnPreviousSaveBus();
    void writeRuleTally();
    void clickSound();
    void closeSettings();
    const std::vector<Object*>* spawnPoints() const;
    const std::vector<Object*>* missionList() const;
};
