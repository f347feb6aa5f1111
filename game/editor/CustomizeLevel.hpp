#pragma once
// How a level's drive starts: which optional control buttons it hides, whether it opens with the
// camera flight over the parking task, and which start prompt the player gets: the ignition and
// then the seat belt, only the seat belt, or only the ignition.
//
// The layout puts one on each level's mission object, so the level being played is the one that
// wakes and becomes the instance.
#include "engine/Component.hpp"

class Vehicle;

class CustomizeLevel : public Component {
    PL_COMPONENT(CustomizeLevel)
  public:
    static constexpr float kAskDelay = 0.2f;       // scaled seconds from ask to the prompt
    static constexpr float kSeatBeltDelay = 1.0f;  // from the ignition to the seat-belt prompt

    bool frontCam = false;  // each: hide that button
    bool rearCam = false;
    bool rightIndicator = false;
    bool leftIndicator = false;
    bool hasParkingCutscene = false;
    bool engineThenSeatBelt = false;
    bool onlySeatBeltAtStart = false;
    bool onlyEngineAtStart = false;

    static CustomizeLevel* instance();
    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void checkHidingUi();
    void ask();
    void Continue();
    void askForSeatBelt();
    void askingSeat();

    // The ignition button of the vehicle's dashboard: starts the motor, counts the kept rule in
    // the graded modes and asks for the seat belt.
    static void ignitionPress(Vehicle& v);

  private:
    void askMore();
};
