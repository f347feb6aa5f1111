#pragma once
// Holds a set of camera points and the index of the one in use (no behaviour of its own).
#include <vector>

#include "engine/Component.hpp"

class Object;

class CamPositionManager : public Component {
    PL_COMPONENT(CamPositionManager)
  public:
    static CamPositionManager* instance();
    std::vector<Object*> camPositions;
    int index = 0;
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
};
