#pragma once
// The underglow: colour 0 is no neon; any other colour lights the glow and fades it to that
// colour.
#include <vector>

#include "engine/Math.hpp"
#include "game/customization/PartManager.hpp"

class CarPart;

class NeonManager : public PartManager {
    PL_COMPONENT(NeonManager)
  public:
    NeonManager() : PartManager(PartKind::Neon) {}
    CarPart* neonMaterial = nullptr;  // the glow's look, on the first child of parentObject
    std::vector<Color> colors;
    Object* parentObject = nullptr;

    void changeItem(int id) override;
    void changeColor(int id) { changeItem(id); }
    void describe(Describe& d) override;
};
