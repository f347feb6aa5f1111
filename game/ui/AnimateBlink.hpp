#pragma once
// Two objects that take turns being shown, every 0.45 s, while this one is active.
#include "engine/Component.hpp"

class Object;

class AnimateBlink : public Component {
    PL_COMPONENT(AnimateBlink)
  public:
    static constexpr float kInterval = 0.45f;
    Object* onObject = nullptr;
    Object* closeObject = nullptr;

    void onEnable() override;
    void onDisable() override;
    void describe(Describe& d) override;

  private:
    void showOn();
    void showClose();
};
