#pragma once
// The guard over a reverse-parking bay, a child of the bay whose own box collider registers the
// vehicle. A vehicle that comes in tail first (its rear sensor, tagged "ReverseCollider", leads)
// switches the guard off for good; one that noses in is warned and the bay ignores it until its
// body has backed out of the guard.
//
// The rear sensor and the body's tail cross the guard's edge on the same physics step, so the
// guard waits one step before it calls an entry nose first.
#include <cstdint>

#include "game/rules/SignChecker.hpp"

class BoxCollider;

class ReverseParkingChecker : public SignChecker {
    PL_COMPONENT(ReverseParkingChecker)
  public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void fixedUpdate() override;
    void describe(Describe& d) override;

  private:
    BoxCollider* parentBox() const;
    void setParentBox(bool on);
    uint64_t pendingNose_ = 0;  // body that entered with something other than its rear sensor
    uint64_t noseIn_ = 0;       // body that came in nose first and is still inside
    bool reversedIn_ = false;
    bool guardOn_ = true;
    bool spotEnabled_ = true;  // the bay's collider as the guard last left it
};
