/*
 * Keeps two images alternating through two scheduled steps that each book the other, so a single
 * call to first starts the whole chain. Hiding the object cancels both tags, since either step may
 * be the one waiting.
 */
#include "game/ui/AnimateObj.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"

namespace {
// Switches the Image component alone, so the object itself stays active; a null object or one
// without an Image is passed over.
void imageOn(Object* o, bool on) {
    if (!o) return;
    if (auto* im = o->get<Image>()) im->setEnabled(on);
}
}  // namespace

void AnimateObj::onEnable() {
    if (CloseBtn)
        rt().scheduler.invoke(this, "showCloseBtn", kCloseDelay, [this] {
            if (CloseBtn) CloseBtn->setActive(true);
        });
    first();
}

void AnimateObj::onDisable() {
    rt().scheduler.cancel(this, "first");
    rt().scheduler.cancel(this, "second");
}

void AnimateObj::describe(Describe& d) {
    d.field("obj1", obj1);
    d.field("obj2", obj2);
    d.field("CloseBtn", CloseBtn);
}

void AnimateObj::first() {
    imageOn(obj2, false);
    imageOn(obj1, true);
    rt().scheduler.invoke(this, "second", kInterval, [this] { second(); });
}

void AnimateObj::second() {
    imageOn(obj2, true);
    imageOn(obj1, false);
    rt().scheduler.invoke(this, "first", kInterval, [this] { first(); });
}
