#pragma once
// A burst of coin pictures that then flies to the coin counter. Sits on the group object; each
// child is one coin. Showing the group plays it; the group hides itself when it is over, so that
// showing it again plays it again.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

class Object;

class CoinAnim : public Component {
    PL_COMPONENT(CoinAnim)
  public:
    static constexpr float kBurstTime = 0.2f;
    static constexpr float kWaitBeforeFlight = 0.65f;
    static constexpr float kHideAfterFlights = 2.0f;

    Object* upperCoinPos = nullptr;  // where the coins fly to, normally the coin counter
    int i = 0;                       // coin being launched

    // Flight time of a coin for the drawn r in [0, 1]: quick draws fly in r seconds, slow ones in
    // a fixed 0.3 s, so no coin takes longer than half a second.
    static float flightTime(float r) { return r <= 0.5f ? r : 0.3f; }
    // The flight times of the last launch, in coin order (for the inspector and tests).
    std::vector<float> flightTimes;

    void onEnable() override;
    void onDisable() override;
    void describe(Describe& d) override;

    void CallToHide();
    void HideCoin(Object* coin);

  private:
    Routine CoinAddUp();
    void moveCoin(Object* coin, bool toCounter, float seconds, float dx, float dy);
};
