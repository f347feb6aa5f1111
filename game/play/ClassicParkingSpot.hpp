#pragma once
// One spot of a parking sequence. Standing fully in the bay, straight, starts the bar, and the bar
// then fills to the end even if the vehicle leaves again; a full bar hands over to the next spot
// or, on the last spot, to the parked cutscene.
#include "engine/Component.hpp"
#include "game/play/ParkingBay.hpp"

class Object;
class Image;
class BoxCollider;

class ClassicParkingSpot : public Component {
    PL_COMPONENT(ClassicParkingSpot)
  public:
    static constexpr float kCutsceneDelay = 1.3f;

    Object* arrow = nullptr;
    Object* square = nullptr;
    Object* animateArrow = nullptr;
    bool isReverseParkingSpot = false;
    Object* reverseParkingCheckingCollider = nullptr;
    Image* fill = nullptr;
    bool inside = false;
    bool startBar = false;
    bool isCarParked = false;
    ParkingBay bay;  // its rule follows isReverseParkingSpot when the spot wakes

    void onEnable() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void update() override;
    void describe(Describe& d) override;

    void startParkedCutscene();
    void carParked();
    BoxCollider* trigger() const;

  private:
    bool isLastSpot() const;
    void barFull();
};
