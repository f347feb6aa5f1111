#pragma once
// Two vehicles shown together as a bonus (layout references only).
#include "engine/Component.hpp"

class Object;

class BonusCar : public Component {
    PL_COMPONENT(BonusCar)
  public:
    Object* firstCar = nullptr;
    Object* secondCar = nullptr;
    void describe(Describe& d) override;
};
