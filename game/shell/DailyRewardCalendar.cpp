/*
 * Works out from two stored numbers, the last claim's day and the next list position, whether a
 * prize is open now. claim() moves both on and then tells the onClaim handler, while update()
 * keeps the button and countdown in step with the clock. Reads go through claimableDay(), so
 * button, timer and claim agree.
 */
#include "game/shell/DailyRewardCalendar.hpp"

#include <cstdio>
#include <ctime>

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"

namespace {
constexpr long kSecondsPerDay = 24L * 60 * 60;

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return tm;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long daysFromCivil(long y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March, which gives 0. The -3 wraps as unsigned, but the sum
    // comes out as m - 3.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}
}  // namespace

long DailyRewardCalendar::localDayNumber() {
    std::tm tm = localNow();
    return daysFromCivil(tm.tm_year + 1900L, static_cast<unsigned>(tm.tm_mon + 1),
                         static_cast<unsigned>(tm.tm_mday));
}

long DailyRewardCalendar::localSecondsIntoDay() {
    std::tm tm = localNow();
    return tm.tm_hour * 3600L + tm.tm_min * 60L + tm.tm_sec;
}

void DailyRewardCalendar::awake() {
    // Sources set before awake() are kept.
    if (!today) today = &DailyRewardCalendar::localDayNumber;
    if (!secondsIntoDay) secondsIntoDay = &DailyRewardCalendar::localSecondsIntoDay;
    refreshLooks();
}

void DailyRewardCalendar::update() {
    // Run per frame so that the countdown moves and the button opens when the day changes.
    refreshLooks();
}

void DailyRewardCalendar::describe(Describe& d) {
    d.field("prizes", prizes);
    d.field("timerText", timerText);
    d.field("claimButton", claimButton);
    d.op("Claim", [this] { claim(); });
}

int DailyRewardCalendar::nextDay() const {
    if (prizes.empty()) return 0;
    int day = rt().prefs().getInt(kNextDayKey);
    // A stored day outside the list (the list got shorter) starts the list again.
    if (day < 1 || day > static_cast<int>(prizes.size())) day = 1;
    return day;
}

int DailyRewardCalendar::claimableDay() const {
    if (prizes.empty()) return 0;
    const Prefs& p = rt().prefs();
    long todayNumber = today ? today() : localDayNumber();
    // Stored as days since 1970 plus one so that an absent key means "never claimed".
    long last = static_cast<long>(p.getInt(kLastClaimKey)) - 1;
    // Just an equal day number closes the claim. Skipped days cost nothing, as the list position
    // moves only in claim().
    if (p.getInt(kLastClaimKey) != 0 && last == todayNumber) return 0;
    return nextDay();
}

int DailyRewardCalendar::amountOf(int day) const {
    return day >= 1 && day <= static_cast<int>(prizes.size()) ? prizes[day - 1] : 0;
}

int DailyRewardCalendar::claim() {
    int day = claimableDay();
    if (day == 0) return 0;
    Prefs& p = rt().prefs();
    long todayNumber = today ? today() : localDayNumber();
    p.setInt(kLastClaimKey, static_cast<int>(todayNumber + 1));
    // With 7 prizes, day 3 stores 4 and day 7 stores 7 % 7 + 1 = 1.
    p.setInt(kNextDayKey, day % static_cast<int>(prizes.size()) + 1);
    refreshLooks();
    // The claim is stored before the handler runs, so a claim() made from inside it on the same
    // day returns 0.
    if (onClaim) onClaim(day, amountOf(day));
    return day;
}

long DailyRewardCalendar::secondsUntilNextClaim() const {
    if (claimableDay() != 0) return 0;
    long into = secondsIntoDay ? secondsIntoDay() : localSecondsIntoDay();
    // At 23:59:00, 86340 seconds have passed and 60 are left.
    return kSecondsPerDay - into;
}

void DailyRewardCalendar::refreshLooks() {
    bool open = claimableDay() != 0;
    if (claimButton) claimButton->interactable = open;
    if (!timerText) return;
    if (open || prizes.empty()) {
        timerText->text = "";
        return;
    }
    long left = secondsUntilNextClaim();
    char buf[64];
    // 3725 seconds read 01:02:05.
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", left / 3600, (left / 60) % 60, left % 60);
    timerText->text = buf;
}
