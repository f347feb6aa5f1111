#pragma once
// What the game does with a claimed day of the daily-reward calendar: the coin panel and its
// collect effect, the amount and the day's marker, the vehicles of days 2 to 5, the coins, and
// after a short while the main menu back.
#include <vector>

#include "engine/Component.hpp"

class Object;
class Text;
class ParticleEffect;
class DailyRewardCalendar;

class DailyRewardClaim : public Component {
    PL_COMPONENT(DailyRewardClaim)
  public:
    static constexpr float kEffectDelay = 0.2f;
    static constexpr float kCloseDelay = 3.0f;

    DailyRewardCalendar* calendar = nullptr;
    Object* coinRewardPanel = nullptr;
    ParticleEffect* collectEffect = nullptr;
    Text* rewardAmountText = nullptr;
    std::vector<Object*> dayMarkers;  // element d - 1 marks day d
    Object* dailyRewardPanel = nullptr;

    void awake() override;
    void describe(Describe& d) override;

    // Claims today's prize through the calendar (the panel's claim button).
    void Claim();
    // Claims today's prize twice over; nothing when today's claim is done.
    void ClaimDoubled();
    // Asks for the doubled-reward video when online; its reward claims doubled, once.
    void WatchDoubled();
    // Whether the panel's calendar has a prize to claim today.
    static bool canClaim(Object* panel);
    // The claim handler: day counted from 1, amount from the calendar's prize list.
    void OnClaimPrize(int day, int amount);

    // Vehicle index a day gives besides its coins, or -1.
    static int vehicleOfDay(int day);

  private:
    void close();
    int multiplier_ = 1;
};
