#pragma once
// The overlay every screen loads scenes through: it stays up for 4.5 s, then loads the last scene
// it was asked for.
#include <string>

#include "engine/Component.hpp"

class Object;

class LoadingPanel : public Component {
    PL_COMPONENT(LoadingPanel)
  public:
    static LoadingPanel* instance();
    static constexpr float kLoadDelay = 4.5f;

    Object* dialouge = nullptr;
    Object* splashLogo = nullptr;
    Object* otherThanSplashLogo = nullptr;
    std::string sceneName;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void LoadScene(const std::string& name);

  private:
    void loadNow();
};
