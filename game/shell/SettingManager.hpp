#pragma once
// Holds a scene's control layout pieces for the other screens to reach, and the pause menu's
// driving-aid toggles, which store at once.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Prefs;

// The driving aids a player chooses in the settings. Sensors left to the mode help a learner
// (Beginner, Average) and stay quiet for an Expert, who is meant to judge gaps alone.
enum class CameraView { Chase = 0, Top = 1 };
bool parkingSensorsOn(int stored, int mode);
bool parkingSensorsOn(Prefs& prefs);  // from the stored choice and "Mode"
CameraView cameraView(Prefs& prefs);
// Stores the player's choice. A sensor choice the same as the mode's own stays with the mode, so
// it follows the player into Expert; only a change is kept as the player's own.
void storeParkingSensors(Prefs& prefs, bool on);
void storeCameraView(Prefs& prefs, CameraView view);

class SettingManager : public Component {
    PL_COMPONENT(SettingManager)
  public:
    static SettingManager* instance();

    Object* LeftSidePanel = nullptr;
    Object* RightSidePanel = nullptr;
    std::vector<Object*> LeftSideButtons;
    std::vector<Object*> RightSideButtons;
    Object* leftSteering = nullptr;
    Object* RightSteering = nullptr;
    Object* leftJoystick = nullptr;
    Object* rightJoystick = nullptr;
    int controlIndex = 0;
    // Toggle looks: each is the button that switches to the other state.
    Object* sensorsOnBtn = nullptr;
    Object* sensorsOffBtn = nullptr;
    Object* cameraChaseBtn = nullptr;
    Object* cameraTopBtn = nullptr;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void SensorsON();
    void SensorsOFF();
    void CameraChase();
    void CameraTop();

  private:
    void aidLooks();
};
