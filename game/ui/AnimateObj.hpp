#pragma once
// Two pictures that take turns every 0.3 s, and a close button that appears 1.5 s after the
// object is shown (and stays: nothing here hides it again).
#include "engine/Component.hpp"

class Object;

class AnimateObj : public Component {
    PL_COMPONENT(AnimateObj)
  public:
    static constexpr float kInterval = 0.3f;
    static constexpr float kCloseDelay = 1.5f;
    Object* obj1 = nullptr;
    Object* obj2 = nullptr;
    Object* CloseBtn = nullptr;  // may be unset

    void onEnable() override;
    void onDisable() override;
    void describe(Describe& d) override;

  private:
    void first();
    void second();
};
