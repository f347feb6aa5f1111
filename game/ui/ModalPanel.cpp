/*
 * Keeps one ModalPanel component per panel: markModal reuses the one it finds, so a later call can
 * fill in a button that was not known at first.
 */
#include "game/ui/ModalPanel.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"

void ModalPanel::describe(Describe& d) {
    d.field("closeButton", closeButton);
    d.field("confirmButton", confirmButton);
}

ModalPanel* markModal(Object* panel, Object* closeButton, Object* confirmButton) {
    if (!panel) return nullptr;
    ModalPanel* m = panel->get<ModalPanel>();
    if (!m) m = panel->add<ModalPanel>();
    if (closeButton) m->closeButton = closeButton;
    if (confirmButton) m->confirmButton = confirmButton;
    return m;
}
