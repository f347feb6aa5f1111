#pragma once
// A U-turn place. It decides nothing: the level lays out which colliders lead the right way, the
// wrong way and through the turn.
#include <vector>

#include "engine/Component.hpp"

class Object;

class Uturn : public Component {
    PL_COMPONENT(Uturn)
  public:
    bool isUturnAllow = false;
    bool isCameFromCorrectWay = false;
    bool isCameFromWrongWay = false;
    std::vector<Object*> correctWayColliders;
    std::vector<Object*> wrongWayColliders;
    std::vector<Object*> uTurnDetectingColliders;
    void describe(Describe& d) override;
};
