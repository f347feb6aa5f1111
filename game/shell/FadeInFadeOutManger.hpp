#pragma once
// The full-screen black-out of the garage's purchase cutscene: black and back once, then a second
// black-out that hands the garage back to the player, then both images are put away.
#include "engine/Component.hpp"

class Object;
class Image;

class FadeInFadeOutManger : public Component {
    PL_COMPONENT(FadeInFadeOutManger)
  public:
    static FadeInFadeOutManger* instance();
    static constexpr float kEndingExtraWait = 5.0f;
    static constexpr float kEndingFadeIn = 0.5f;
    static constexpr float kEndingFadeOut = 1.5f;
    static constexpr float kStepGap = 1.7f;

    Image* fadeIn = nullptr;   // fades to black
    Image* fadeOut = nullptr;  // fades back
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;
    float waitInBetween = 0.5f;
    // The purchase cutscene object: its first child is put away when the garage comes back.
    Object* purchaseCutscene = nullptr;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void fadeInScreen(float time);
    void fadeInScreen() { fadeInScreen(fadeInTime); }
    void fadeOutScreen(float time);
    void fadeOutScreen() { fadeOutScreen(fadeOutTime); }
    void fadeInFadeOut(float fadeInSeconds, float fadeOutSeconds, float waitSeconds);

  private:
    void ending();
    void endStep();
    void hide();
    void giveGarageBack();
    void fadeAlpha(Image* image, const char* name, float to, float seconds);
};
