#pragma once
// Brings a panel in each time it is shown: it fades up from clear and rises a little into its
// place, on the real clock so a paused game's menus come in too. The panel counts as shown from
// the first moment; only its look catches up.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class CanvasGroup;

class PanelIntro : public Component {
    PL_COMPONENT(PanelIntro)
  public:
    float duration = 0.25f;
    float rise = 24.0f;  // reference pixels below its place where the panel starts

    void onEnable() override;
    void onDisable() override;
    void describe(Describe& d) override;

  private:
    void settle();
    CanvasGroup* group();
    Vec2 home_{};
    bool moving_ = false;
};

// Gives panel its intro (once); the panel's own canvas group carries the fade.
PanelIntro* addPanelIntro(Object* panel);
