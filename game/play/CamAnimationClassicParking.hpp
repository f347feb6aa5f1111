#pragma once
// Holds the level's intro camera, which the continue prompt switches on.
#include "engine/Component.hpp"

class Object;

class CamAnimationClassicParking : public Component {
    PL_COMPONENT(CamAnimationClassicParking)
  public:
    static CamAnimationClassicParking* instance();
    Object* cam = nullptr;
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    void StartCamAnim() {}
};
