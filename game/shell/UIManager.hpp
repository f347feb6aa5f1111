#pragma once
// The garage's screen manager: holds every garage panel for the garage screens to switch, keeps
// the coin label, opens the daily reward on every third visit and runs the intro cutscene panel
// and the smooth scroll of the horizontal lists.
#include "engine/Component.hpp"

class Object;
class Text;
class Image;
class CanvasGroup;
class Scrollbar;
class Routine;

class UIManager : public Component {
    PL_COMPONENT(UIManager)
  public:
    static UIManager* instance();
    static constexpr int kDailyRewardEvery = 3;
    static constexpr float kLerpTime = 0.35f;
    static constexpr float kLerpHold = 0.36f;

    Object* upgradePlusCustomizationPanel = nullptr;
    Object* customizePanel = nullptr;
    Object* upgradPanel = nullptr;
    Object* playerStatsPanel = nullptr;
    Object* spoilerPanel = nullptr;
    Object* wheelPanel = nullptr;
    Object* screenColorPanel = nullptr;
    Object* frontBumperPanel = nullptr;
    Object* rearBumperPanel = nullptr;
    CanvasGroup* uiCanvasGroup = nullptr;
    Object* dailyRewardPanel = nullptr;
    Object* cutscenePanel = nullptr;
    Object* carCameraRig = nullptr;  // the rig that frames the shown vehicle
    Object* garageCam = nullptr;
    Object* playButton = nullptr;
    Object* ModePanel = nullptr;
    Object* lessonPanel = nullptr;
    Object* parkingLevelsPanel = nullptr;
    Object* licensePanel = nullptr;
    Text* earning = nullptr;
    Object* settingButton = nullptr;
    Object* selectVehiclePanel = nullptr;
    Object* modeSelectionPanel = nullptr;
    Object* notEnoughPanel = nullptr;
    Object* loadingPanel = nullptr;
    Object* exitPanel = nullptr;
    Object* shopPanel = nullptr;
    Object* horizontalScrollBar = nullptr;
    Object* settingPanel = nullptr;
    Object* privacyPolicyPanel = nullptr;
    Object* playerProfilePanel = nullptr;
    Object* watchVideoUnlockLevelPanel = nullptr;
    Object* shopBtn = nullptr;
    Scrollbar* horizontalScroll = nullptr;
    Image* demoImage = nullptr;  // never shown: its fill carries the scroll animation
    bool lerp = false;

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void updateEarning();
    void Cutscene();
    void Lerp(float amount);

  private:
    Routine lerpRoutine(float amount);
};
