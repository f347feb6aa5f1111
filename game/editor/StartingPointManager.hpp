#pragma once
// The start-area variants on a template's first patch, one shown at a time.
#include <vector>

#include "engine/Component.hpp"

class Object;

class StartingPointManager : public Component {
    PL_COMPONENT(StartingPointManager)
  public:
    std::vector<Object*> startinPoint;

    void onEnable() override;
    void describe(Describe& d) override;
    void setStartingPoint(int current);
    void hideAllStartingPoints();
};
