#pragma once
// The level's look: ground surfaces, painted markings and what stands around the level, laid out
// under the level's own object so they show and hide with it. Nothing here collides or triggers.
#include "engine/Component.hpp"
#include "scenes/LevelContent.hpp"

class Runtime;
class Object;

// Holds a level's look and lays it out under its own object the first time the level shows. A
// scene holds every level of its mode, and most are never played in a run: building their
// scenery up front would cost each load thousands of objects nobody sees.
class LevelDressing : public Component {
    PL_COMPONENT(LevelDressing)
  public:
    std::vector<SurfaceDef> surfaces;
    std::vector<MarkingDef> markings;
    std::vector<DecorationDef> decorations;
    bool built = false;
    void onEnable() override;
    void build();
    void describe(Describe& d) override;
};

// The "dressing" object of a level: placed first under it, so what it lays out later is still
// drawn in the level's own order, under its bays, props and roads.
void buildLevelDressing(Runtime& rt, Object* parent, const LevelDef& l);
