#pragma once
// Holds a scene's control layout pieces for the other screens to reach; no behaviour of its own.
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

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
};
