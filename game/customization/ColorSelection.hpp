#pragma once
// The paint panel: a palette of body colours, previewed on the shown vehicle, bought and fitted
// like the body parts. Paint colour i and decal i share their keys.
#include "game/customization/PartSelection.hpp"

class ColorSelection : public PartSelection {
    PL_COMPONENT(ColorSelection)
  public:
    ColorSelection();
    static ColorSelection* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

  protected:
    void opened() override;
    void preview(int id) override;
    void restoreFitted() override;
};
