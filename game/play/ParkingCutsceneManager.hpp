#pragma once
// The intro flight of a parking level: a flag of the intro animation picks the level's flight, the
// fades run at the animation's moments and the vehicle camera comes back for the start prompt.
// The skip button jumps straight to the vehicle camera; no later step of the flight runs then.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;
class Animator;

class ParkingCutsceneManager : public Component {
    PL_COMPONENT(ParkingCutsceneManager)
  public:
    static ParkingCutsceneManager* instance();
    static constexpr float kFadeTime = 0.5f;

    Object* fadeScreen = nullptr;       // full-screen picture with the two fades
    Animator* anim = nullptr;           // the intro camera's animation
    Object* vehicleCamera = nullptr;    // the player vehicle's camera when the layout knows it
    Object* animationCamera = nullptr;  // the intro camera
    Object* skipButton = nullptr;       // the level's skip button
    std::vector<int> NewValue;          // intro number of each Expert level index
    bool isSkipPressed = false;
    int modeValue = 0;
    // Moments of the intro animation (seconds after it is switched on) at which it runs FadeIn,
    // fadeOut and startMission; empty when the animation calls them itself.
    std::vector<float> introMoments;
    std::string lastFlag;  // the flag the intro was switched on with
    int promptsAsked = 0;  // how often the start prompt was asked to continue

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void startCamAnimation();
    void FadeIn();
    void fadeOut();
    void startMission();
    void SkipLevel();

  private:
    void playFade(const char* id, float to);
    void backToVehicleCamera();
    void askStartPrompt();
};
