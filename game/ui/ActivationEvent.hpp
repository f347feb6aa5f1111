#pragma once
// Fires its actions each time its object is shown.
#include "engine/Component.hpp"
#include "game/ui/UiActions.hpp"

class ActivationEvent : public Component {
    PL_COMPONENT(ActivationEvent)
  public:
    UiActions m_MyEvent;
    void onEnable() override { m_MyEvent.run("ActivationEvent"); }
};
