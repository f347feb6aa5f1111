#pragma once
// The driving-academy target: when the vehicle stands in its bay (the bay rule every parking
// target shares) it takes the wheel away and glides the vehicle into its parked position for that
// vehicle, then plays the parked cutscene.
#include <vector>

#include "engine/Component.hpp"
#include "game/play/ParkingBay.hpp"

class Object;

class DrivingAcademyParkingSpot : public Component {
    PL_COMPONENT(DrivingAcademyParkingSpot)
  public:
    static constexpr float kGlideTime = 0.85f;
    static constexpr float kCutsceneAfter = 1.0f;
    static constexpr float kCutsceneDelay = 4.0f;

    std::vector<Object*> neon;
    std::vector<Object*> lerpTransfoms;  // parked position per vehicle index
    int carIndex = 0;
    bool isTriggered = false;
    int i = 0;
    ParkingBay bay;

    void start() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;

    void animateBoders();
    void startParkedCutscene();
    void carParked();

  private:
    void arrive(Object* car);
};
