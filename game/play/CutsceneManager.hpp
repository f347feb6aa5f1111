#pragma once
// The garage-entry cutscene: played once on the first visit, skipped straight to the vehicle
// selection afterwards.
#include "engine/Component.hpp"

class Object;

class CutsceneManager : public Component {
    PL_COMPONENT(CutsceneManager)
  public:
    static CutsceneManager* instance();

    Object* cutsceneGarageEnter = nullptr;
    Object* cutsceneCamera = nullptr;  // held for the layout; no step uses it

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void playCutscene();
};
