/*
 * Gives the editor's tabs one set of button-strip operations, kept as free functions with no state
 * of their own. Missing objects, or objects without a Button, are skipped.
 */
#include "game/editor/SelectionStrip.hpp"

#include "engine/Owned.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/SelfCreativeMode.hpp"

namespace SelectionStrip {

void bindButton(Object* o, const Component* owner, std::function<void()> fn) {
    if (auto* b = o ? o->get<Button>() : nullptr) b->addListener(ownedBy(owner, std::move(fn)));
}

// With three buttons, index 2 leaves only the left arrow on; a count of 0 turns both off.
void setArrows(Object* left, Object* right, int index, int count) {
    if (auto* b = left ? left->get<Button>() : nullptr) b->interactable = index > 0;
    if (auto* b = right ? right->get<Button>() : nullptr) b->interactable = index < count - 1;
}

void highlight(const std::vector<Object*>& buttons, int index, bool withText) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        SelfCreativeMode::itemLook(buttons[i], i == index, withText);
}

void scrollTo(Component* owner, Scrollbar* sb, float to, float seconds) {
    if (!sb) return;
    TweenSpec spec;
    spec.duration = seconds;
    // The new slide starts from the bar's present value, so replacing one midway causes no jump.
    rt().tweens.cancel(owner, "scroll");
    rt().tweens.floatTo(owner, "scroll", sb->value, to, spec, [sb](float v) { sb->setValue(v); });
}

}  // namespace SelectionStrip
