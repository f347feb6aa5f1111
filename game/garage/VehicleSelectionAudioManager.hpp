#pragma once
// The garage's effect sounds, one clip per action, through one source: a new click replaces the
// one playing. Silent while the pause menu's sound switch is off.
#include <string>

#include "engine/Component.hpp"

class AudioSource;

class VehicleSelectionAudioManager : public Component {
    PL_COMPONENT(VehicleSelectionAudioManager)
  public:
    static VehicleSelectionAudioManager* instance();

    AudioSource* source = nullptr;
    std::string spoilerChangeAudioClip, frontBumperChangeAudioClip, rearBumperChangeAudioClip,
        neonChangeAudioClip, colorChangeAudioClip, colorEquipAudioClip, tyreChangeAudioClip,
        scoofChangeAudioClip, paintChangeAudioClip, sidePanelChangeAudioClip, backButtonAudioClip,
        buyButtonAudioClip, equipButtonAudioClip, engingUpgradeAudioClip, turboUpgradeAudioClip,
        tyreUpgradeAudioClip, suspensionUpgradeAudioClip, nitroUpgradeAudioClip,
        transmissionUpgradeAudioClip, brakeUpgradeAudioClip;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    // Names every clip field after itself ("garage.turboUpgrade"), the names the sound maker
    // knows.
    void useGarageClips();
    void Click(const std::string& clip);
};
