#pragma once
// Marks a panel that holds the screen while it shows (a pause menu, an offer, a dialog): the
// keyboard and the pad speak to it alone. Esc presses its close button, Enter its confirm button
// (the close one when it has none), each only if shown and interactable.
#include "engine/Component.hpp"

class Object;

class ModalPanel : public Component {
    PL_COMPONENT(ModalPanel)
  public:
    Object* closeButton = nullptr;
    Object* confirmButton = nullptr;

    void describe(Describe& d) override;
    void onEnable() override { ++shown_; }
    void onDisable() override { --shown_; }

    // How many panels hold the screen now: the key routing asks every frame, and almost always
    // the answer is none.
    static int shownCount() { return shown_; }

  private:
    static inline int shown_ = 0;
};

// Marks panel as modal (once) and names its close and confirm buttons; a null one keeps what was
// named before.
ModalPanel* markModal(Object* panel, Object* closeButton = nullptr,
                      Object* confirmButton = nullptr);
