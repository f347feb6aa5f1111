#pragma once
// One level template of the editor: a fixed chain of road patches (the children of
// roadPatchesParent, in laying order), the closing viewpoint and, by starting point, the route a
// careful driver takes to the finish.
#include <vector>

#include "engine/Component.hpp"
#include "game/play/LevelRoute.hpp"

class Object;
class RoadPatch;

class SelfCreativeModeMission : public Component {
    PL_COMPONENT(SelfCreativeModeMission)
  public:
    Object* roadPatchesParent = nullptr;  // the template object itself when not set
    int roadPatchesCount = 0;
    Object* endingCamerlerp = nullptr;
    std::vector<std::vector<LevelRoute::Point>> routes;  // by starting point

    void awake() override;
    void describe(Describe& d) override;

    RoadPatch* GetRoadPatch(int i) const;
    void SetRoadPatch(int i);

  private:
    Object* patches() const;
};
