#pragma once
// One level button of the level selection: its number, where the row must scroll to bring it into
// view, its three looks and the stars its level earned.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class Image;

class ParkingModeMissionUI : public Component {
    PL_COMPONENT(ParkingModeMissionUI)
  public:
    int id = 0;
    float lerpAmount = 0;
    Object* lockedState = nullptr;
    Object* newState = nullptr;
    Object* completeState = nullptr;
    Text* starsText = nullptr;       // the stars of a won level, on the complete look
    std::vector<Image*> starImages;  // one per star a level can earn: lit when earned

    void describe(Describe& d) override;
};
