/*
 * Derives the horizontal texture offset from the clock's time on each update, so nothing
 * accumulates from frame to frame.
 */
#include "game/play/ArrowTilling.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

void ArrowTilling::update() {
    offset = {static_cast<float>(rt().clock.time) * scrollSpeed, 0};
}

void ArrowTilling::describe(Describe& d) {
    d.field("scrollSpeed", scrollSpeed);
    d.field("MaterialId", MaterialId);
    d.field("offset", offset.x);
}
