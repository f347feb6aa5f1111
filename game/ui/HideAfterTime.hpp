#pragma once
// Hides its object a while after each time it is shown.
#include "engine/Component.hpp"

class HideAfterTime : public Component {
    PL_COMPONENT(HideAfterTime)
  public:
    float m_TimeOut = 1.0f;

    void onEnable() override;
    void describe(Describe& d) override;
};
