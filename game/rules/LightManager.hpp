#pragma once
// What kind of crossroad a group of lights stands at.
#include "engine/Component.hpp"
#include "engine/Describe.hpp"

class LightManager : public Component {
    PL_COMPONENT(LightManager)
  public:
    bool TCrossroad = false;
    bool standardCrossroad = false;
    void describe(Describe& d) override {
        d.field("TCrossroad", TCrossroad);
        d.field("standardCrossroad", standardCrossroad);
    }
};
