#pragma once
// On the player vehicle: counts hits against traffic and props, knocks soft obstacles over, and
// fails the level on a wreck or a hard obstacle, with the crash camera in between.
#include "engine/Component.hpp"

class Object;

class TriggeringManager : public Component {
    PL_COMPONENT(TriggeringManager)
  public:
    static TriggeringManager* instance();
    static constexpr float kFullHealth = 5.0f;
    static constexpr float kHitPause = 1.5f;  // one burst of contacts counts once
    static constexpr float kFailDelay = 3.0f;
    static constexpr int kFirstCountedLevel = 3;

    float carHealth = kFullHealth;
    bool isCarCollisionHappened = false;
    Object* camLerpPostion = nullptr;  // the camera path carried by the vehicle
    bool allowHit = false;
    int currentMissionID = 0;
    int modeValue = 0;
    bool isDelayHit = false;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void onCollisionEnter(const Collision& c) override;
    void onTriggerEnter(Collider& other) override;
    void describe(Describe& d) override;

    void WaitLevelFail();
    void pauseLevelFail();
    void DelayTimeFalse();

  private:
    void wreck();
};
