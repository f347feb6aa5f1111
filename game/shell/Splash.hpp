#pragma once
// The first scene's controller: seeds the first-launch values, then moves on to the main menu
// (2 s on the very first launch, 3 s on every later one).
#include "engine/Component.hpp"

class Object;

class Splash : public Component {
    PL_COMPONENT(Splash)
  public:
    static constexpr float kFirstLaunchDelay = 2.0f;
    static constexpr float kLaunchDelay = 3.0f;
    static constexpr float kStartEventDelay = 1.5f;

    Object* loadingPanel = nullptr;
    Object* privacyPolicyPanel = nullptr;

    void awake() override;
    void describe(Describe& d) override;

  private:
    void startLoading();
    void logStart();
    void changeScene();
};
