/*
 * Keeps a scrolling row of level buttons in step with its scroll bar: each late update reads the
 * bar's value, slides the strip and switches off the buttons outside the view. page and scrollFor
 * work in the same 0 to 1 position and leave the strip itself to lateUpdate. A small second
 * component copies an object's scale to its interface rectangle.
 */
#include "game/modes/LevelRowWindow.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/PrefKeys.hpp"

void LevelRowWindow::describe(Describe& d) {
    d.field("mode", mode);
    d.field("strip", strip);
    d.field("scroll", scroll);
    d.opInt("page", [this](int dir) { page(dir); });
}

float LevelRowWindow::scrollFor(int index, float spacing, float stripWidth, float viewWidth) {
    const float travel = stripWidth - viewWidth;
    if (travel <= 0) return 0;
    // With spacing 120, a strip of 3000 and a view of 840, button 10 has its centre at 1260, so
    // the result is (1260 - 420) / 2160, about 0.39.
    const float centre = index * spacing + spacing * 0.5f;
    return std::clamp((centre - viewWidth * 0.5f) / travel, 0.0f, 1.0f);
}

void LevelRowWindow::page(int direction) {
    const float travel = stripWidth - viewWidth;
    if (!scroll || travel <= 0) return;
    scroll->setValue(std::clamp(scroll->value + direction * viewWidth / travel, 0.0f, 1.0f));
}

void LevelRowWindow::lateUpdate() {
    const bool current = mode < 0 || rt().prefs().getInt(PrefKeys::Mode) == mode;
    for (Object* child : obj().children())
        if (child->activeSelf() != current) child->setActive(current);
    if (!current || !strip) return;
    const float travel = std::max(0.0f, stripWidth - viewWidth);
    const float offset = (scroll ? scroll->value : 0.0f) * travel;
    strip->rect.anchoredPosition.x = -offset;
    for (Object* b : strip->children()) {
        const float left = b->rect.anchoredPosition.x - offset;
        // One unit of slack at both edges keeps rounding in the scroll value from hiding a button
        // that just fits.
        const bool inside = left >= -1 && left + spacing <= viewWidth + 1;
        if (b->activeSelf() != inside) b->setActive(inside);
    }
}

void ScaleLookSync::lateUpdate() {
    obj().rect.scale = {obj().localScale.x, obj().localScale.y};
}

void ScaleLookSync::describe(Describe& d) {
    d.field("scale", obj().localScale);
}
