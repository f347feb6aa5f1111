#pragma once
// A single neon-framed target. In Beginner it fills the bar and ends in the parked cutscene; in
// Average a lone target ends the level as soon as the vehicle stands in it, and one in a spot
// sequence fills the bar but resets when the vehicle gets out before it is full. Other modes leave
// it idle. "In" is the bay rule every parking target shares: whole footprint inside, straight.
#include <vector>

#include "engine/Component.hpp"
#include "game/play/ParkingBay.hpp"

class Object;

class NeonFinish : public Component {
    PL_COMPONENT(NeonFinish)
  public:
    static constexpr float kChaseStep = 0.2f;
    static constexpr float kCutsceneDelay = 4.0f;

    std::vector<Object*> neonObject;
    Object* parkHereSprite = nullptr;
    bool isCarParked = false;
    bool isMultiparking = false;
    bool startBar = false;
    bool inside = false;
    float mode = 0;
    int i = 0;
    ParkingBay bay;

    void onEnable() override;
    void onDisable() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void update() override;
    void describe(Describe& d) override;

    void awi();
    void startParkedCutscene();
    void carParked();

  private:
    void carIn(Object* car);
    void carOut();
    void beginBar(Object* car, float drag);
    void parkedLook(float drag);
    bool lastOfSequence() const;
};
