#pragma once
// The optional buttons of the driving interface, in one place for the level parts that show and
// hide them. Fields the layout leaves empty are taken from the player's vehicle once it exists.
#include "engine/Component.hpp"

class Object;

class CustomLevelUi : public Component {
    PL_COMPONENT(CustomLevelUi)
  public:
    Object* rearCamButton = nullptr;
    Object* frontCamButton = nullptr;
    Object* leftIndicatorButton = nullptr;
    Object* rightIndicatorButton = nullptr;
    Object* dashBopard = nullptr;
    Object* controllerButtons = nullptr;
    Object* skipButton = nullptr;

    static CustomLevelUi* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    // Fills the vehicle's buttons that the layout could not know (the vehicle is made at start).
    void takeFromVehicle(Object* car);
};
