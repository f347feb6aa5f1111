#pragma once
// The settings dialog of the menus, also the pause menu of every level: previews the control
// scheme, its side and the music switch, and stores them only on Save.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class DrivingControls;

class SettingPanelManager : public Component {
    PL_COMPONENT(SettingPanelManager)
  public:
    static SettingPanelManager* instance();

    Object* dialouge = nullptr;
    std::vector<Object*> controls;  // one preview per control scheme
    Object* musicOn = nullptr;
    Object* musicOff = nullptr;
    Object* flipOnBtn = nullptr;
    Object* flipOffBtn = nullptr;
    // Driving aids: parking sensors and the camera view, each a pair of toggle looks.
    Object* sensorsOnBtn = nullptr;
    Object* sensorsOffBtn = nullptr;
    Object* cameraChaseBtn = nullptr;
    Object* cameraTopBtn = nullptr;
    Text* gamePlayPauseEarning = nullptr;
    Object* LeftSidePanel = nullptr;
    Object* RightSidePanel = nullptr;
    std::vector<Object*> LeftSideButtons;   // gas, brake, left, right
    std::vector<Object*> RightSideButtons;  // gas, brake, left, right
    Object* leftSteering = nullptr;
    Object* RightSteering = nullptr;
    Object* leftJoystick = nullptr;
    Object* rightJoystick = nullptr;
    // The scene's driving controls (absent on the menus).
    DrivingControls* MobileButtons = nullptr;

    int flipVal = 0;
    float musicIndex = 1.0f;
    int controlIndex = 0;
    int sensorVal = 1;  // 1 on, 0 off, as the player would drive now
    int cameraVal = 0;  // 0 chase, 1 top-down

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void FirstTimeCheck();
    void OpenSettingPanel();
    void SetSettings();
    void SaveSettings();
    void CancelSettings();
    void LeftClick();
    void RightClick();
    void MusicON();
    void MusicOFF();
    void FlipControlOn();
    void FlipControlOFF();
    void SensorsON();
    void SensorsOFF();
    void CameraChase();
    void CameraTop();
    void SetLeftButtons();
    void SetRightButtons();

  private:
    DrivingControls* drivingControls() const;
    void applyInputMode(int scheme);
    void showOnlyPreview(int index);
    void setMusicVolume(float v);
    void musicLooks(bool on);
    void aidLooks();
};
