#pragma once
// One road patch of a level template: the road-piece button that lays it, its prop sets and the
// viewpoint the editor camera flies to when it is laid.
#include <vector>

#include "engine/Component.hpp"

class Object;

class RoadPatch : public Component {
    PL_COMPONENT(RoadPatch)
  public:
    int roadID = 0;
    std::vector<Object*> propsList;  // by prop index
    Object* camAngle = nullptr;

    void awake() override;
    void describe(Describe& d) override;
    void SetRoadProp(int propId);
};
