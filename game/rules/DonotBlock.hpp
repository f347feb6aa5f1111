#pragma once
// A box junction that must not be blocked: anything coming to rest inside breaks the rule; every
// pass through counts as kept.
#include <cstdint>
#include <map>

#include "game/rules/SignChecker.hpp"

class DonotBlock : public SignChecker {
    PL_COMPONENT(DonotBlock)
  public:
    static constexpr float kStoppedKmh = 2.0f;
    bool isCarParked = false;

    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Describe& d) override;

  private:
    // A vehicle brings several colliders through; its pass counts once, when the last one leaves.
    static uint64_t bodyKey(const Collider& c);
    std::map<uint64_t, int> inside_;
};
