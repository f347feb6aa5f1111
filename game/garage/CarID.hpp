#pragma once
// The identifier of a vehicle object, equal to its place in the garage's vehicle list. Every
// per-vehicle key is built from it.
#include "engine/Component.hpp"

class CarID : public Component {
    PL_COMPONENT(CarID)
  public:
    int carID = 0;
    void describe(Describe& d) override;
};
