/*
 * Steps a chase light, with the position kept by the caller between calls. An index equal to the
 * segment count marks the clearing step: with 3 segments, calls 1 to 3 light one each and call 4
 * darkens all. A null segment still uses up its step.
 */
#include "game/play/checkpointAnimate.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"

void chaseStep(std::vector<Object*>& segments, int& index) {
    if (index < static_cast<int>(segments.size())) {
        if (Object* s = segments[index]) s->setActive(true);
        ++index;
        return;
    }
    index = 0;
    for (Object* s : segments)
        if (s) s->setActive(false);
}

void checkpointAnimate::animate() {
    chaseStep(arrows, i);
}

void checkpointAnimate::describe(Describe& d) {
    d.field("yellow", yellow);
    d.field("green", green);
    d.field("arrows", arrows);
    d.field("i", i);
    d.op("animate", [this] { animate(); });
}
