#pragma once
// The daily-reward calendar: a list of prize days, one claim per calendar day. Each claim moves
// on to the next day of the list and after the last day the list starts again. It keeps its own
// state in the preference store under keys of its own, apart from the game's keys.
#include <functional>
#include <vector>

#include "engine/Component.hpp"

class Text;
class Button;

class DailyRewardCalendar : public Component {
    PL_COMPONENT(DailyRewardCalendar)
  public:
    // Calendar day of the last claim (days since 1970-01-01, local time; absent = never).
    static constexpr const char* kLastClaimKey = "DailyRewardCalendar.lastClaimDay";
    // The next day of the list to claim, counted from 1 (absent = 1).
    static constexpr const char* kNextDayKey = "DailyRewardCalendar.nextDay";

    std::vector<int> prizes;        // the amount of day 1, 2, ... (from the content file)
    Text* timerText = nullptr;      // time left until the next claim
    Button* claimButton = nullptr;  // usable while a claim is open
    // Called with the day (from 1) and its amount once a claim is recorded.
    std::function<void(int day, int amount)> onClaim;
    // Today's calendar day; the local date unless a test sets another source.
    std::function<long()> today;
    // Seconds since the local midnight, for the timer.
    std::function<long()> secondsIntoDay;

    void awake() override;
    void update() override;
    void describe(Describe& d) override;

    // The day that can be claimed today, or 0 when today's claim is done (or there are no prizes).
    int claimableDay() const;
    // The day the next claim gives, whether or not it is open today.
    int nextDay() const;
    int amountOf(int day) const;
    // Records today's claim and calls onClaim; returns the day claimed or 0.
    int claim();
    long secondsUntilNextClaim() const;

    static long localDayNumber();
    static long localSecondsIntoDay();

  private:
    void refreshLooks();
};
