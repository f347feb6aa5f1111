#pragma once
// The short bought-vehicle show that plays under the garage's purchase fade.
#include "engine/Component.hpp"

class Animator;

class BuyCutsceneManager : public Component {
    PL_COMPONENT(BuyCutsceneManager)
  public:
    static BuyCutsceneManager* instance();
    static constexpr const char* kState = "Buy Cutscene Car";

    Animator* anim = nullptr;  // unset: the animator on this object

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void playCutScne();
};
