#pragma once
// Fires its actions each time its object is hidden.
#include "engine/Component.hpp"
#include "game/ui/UiActions.hpp"

class DeactivationEvent : public Component {
    PL_COMPONENT(DeactivationEvent)
  public:
    UiActions m_MyEvent;
    void onDisable() override { m_MyEvent.run("DeactivationEvent"); }
};
