#pragma once
// The look of one checkpoint of a route: yellow while it waits, green while it is the goal, and a
// chase light of arrow segments stepped by the layout.
#include <vector>

#include "engine/Component.hpp"

class Object;

class checkpointAnimate : public Component {
    PL_COMPONENT(checkpointAnimate)
  public:
    Object* yellow = nullptr;
    Object* green = nullptr;
    std::vector<Object*> arrows;
    int i = 0;

    void animate();
    void describe(Describe& d) override;
};

// One step of a chase light over `segments`: light the next one, or, after the last, put them all
// out and start again. A cycle of n segments takes n + 1 steps.
void chaseStep(std::vector<Object*>& segments, int& index);
