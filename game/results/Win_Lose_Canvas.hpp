#pragma once
// The result screen of the "GameOver" scene: shows the win or fail layout, sets and pays the
// level's coins, advances the mode's progress and the free-vehicle block, announces the Expert
// unlock, and leaves for the next level, the same level, the main menu or the garage, with the
// rewarded offers on the way.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "game/results/EarningTable.hpp"

class Object;
class RemoteValues;
class Text;
class Image;
class Button;

class Win_Lose_Canvas : public Component {
    PL_COMPONENT(Win_Lose_Canvas)
  public:
    using GameEarning = ::GameEarning;
    static Win_Lose_Canvas* instance();

    // The result test switch: shows a win of the stored level without progress or payout.
    bool isInTestMode = false;

    // Earnings and layout
    std::vector<GameEarning> gameEarning;
    int coinTickingSpeed = 2000;
    Object* winBG = nullptr;
    Object* loseBG = nullptr;
    Object* victoryLosePanel = nullptr;
    Text* missionEarningText = nullptr;
    Text* totalEarnText = nullptr;
    Text* doubleRewardText = nullptr;
    Text* TotalEarningTopRightText = nullptr;
    Text* shopEarning = nullptr;
    // The rows of what the run gave ("+" and the level earning first); the layout may add more.
    Object* resultRows = nullptr;
    Text* levelEarnedText = nullptr;
    Object* coinsBurstFX = nullptr;
    Object* starsFX = nullptr;
    Button* watchAdButton = nullptr;
    Object* shopMoreMainContinue = nullptr;
    Object* nextButton = nullptr;
    Object* homeNextContinueParent = nullptr;
    Object* noThanksLevelComplete = nullptr;
    Object* noThanksLevelFail = nullptr;
    std::vector<Object*> tryCars;
    std::vector<Object*> panelBusRenderer;
    Image* filler = nullptr;
    Object* bgBar = nullptr;
    Object* tryButton = nullptr;
    Object* megaRewardPanel = nullptr;
    Object* expertModeUnlockPanel = nullptr;
    Object* currentLevel = nullptr;
    Object* nextLevel = nullptr;
    Object* levelInfoBg = nullptr;

    // Exits and offers
    Object* restartMainNext = nullptr;
    Object* car = nullptr;
    Object* totalEarnDialouge = nullptr;
    Object* homeBtn = nullptr;
    Object* restartBtn = nullptr;
    Object* skipLevelButton = nullptr;
    Object* carTryPanel = nullptr;
    Text* watchAdForCarTxt = nullptr;
    int AdTimes = 3;
    int AdCounter = 0;
    int selectedCarNo = 6;
    Object* randomPanel = nullptr;
    Object* loadingPanel = nullptr;

    // Run time
    int modeValues = 0;
    int currentMissionID = 0;
    int unLockBus = 0;
    bool isBuyAllVehicles = false;
    float TotalEarningInLevel = 0;
    int level = 0;
    // The last rewarded or forced video this screen asked for ("" after a restart that skipped
    // it); for the inspector and scripts, which cannot see the ad network.
    std::string lastAdRequest;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    // Opening and progress
    void setValues();
    void RewardMegaPanel();
    void ModeExpertUnlock();

    // Payouts and counters
    void noThanxLosePanel();
    void CollectEarning();
    void NoThankxComplete();
    void continueEarningPanel();
    void burstCounter();
    void waitCoinBurst();

    // End menu and exits
    void Meow();
    void rotate();
    void DoubleCashAd();
    void afterDoubleCashVideoCompleted();
    void NextBtnFun();
    void waitForNextBTnClick();
    void OpenLoading();
    void loadParkingLevel();
    void OnRestart();
    void victoryPanelRestart();
    void maninMenu();
    void maninMenuForNoThanks();
    void skipLevel();
    void skipAfterSuccessful();
    void WatchAdToRandomBusTry();
    void BusTryRandom();
    void OnDrive();
    void LetsDrive();
    void CounterCar();
    void CallToGetCar();
    void NoThanksMegaReward();
    void OnClaimNow();
    void NoThanksMegaRewardCalim();
    void Emty();

  private:
    void ProgressionBar();
    // Fills the bar to fill, or to the block counter's share when fill is negative.
    void ProgressionFiller(float fill = -1.0f);
    void goNext(bool leaveAfterCount);
    void runTestSwitch();
    void pay();
    void leaveReset();
    void showBalanceTopRight();
    void hideVehicleDisplay();
    void loadThroughPanel(const std::string& scene);
    int levelEarningFor(bool win) const;
    Routine countUp(float from, float perSecond, bool slow);
    float countFrom_ = 0.0f;  // the balance before the payout being counted
    // Asks for a rewarded video when the device is online; the reward runs at most once, and only
    // while this screen is alive.
    void askVideo(const char* placement, void (RemoteValues::*show)(std::function<void()>),
                  void (Win_Lose_Canvas::*reward)());

    // A faulty ad network may deliver one video's reward twice; these make each paying reward
    // count once per visit of the screen.
    bool doubleCashPaid_ = false;
    bool skipGranted_ = false;
    bool claimGranted_ = false;
    bool advanced_ = false;
};
