/*
 * Keeps the newest enabled WorldLight as the claimed instance, from which the current time of day
 * is read, and maps each time of day to a name and a colour multiplier. Disabling and destroying
 * both release the claim; with none held, daylight applies.
 */
#include "engine/WorldLight.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

namespace {
// Indexed by the numeric value of TimeOfDay, so the order must follow the enum: Dusk is 1 and
// kNames[1] is "dusk".
const std::vector<std::string> kNames = {"day", "dusk", "night"};
}

void WorldLight::onEnable() {
    claimNewestInstance(this);
}
void WorldLight::onDisable() {
    releaseNewestInstance(this);
}
void WorldLight::onDestroy() {
    releaseNewestInstance(this);
}
void WorldLight::describe(Describe& d) {
    d.field("timeOfDay", timeOfDay, kNames);
}

TimeOfDay currentTimeOfDay() {
    const WorldLight* w = NewestInstance<WorldLight>::instance;
    return w ? w->timeOfDay : TimeOfDay::Day;
}

const std::string& timeOfDayName(TimeOfDay t) {
    return kNames[static_cast<size_t>(t)];
}

bool timeOfDayFromName(const std::string& s, TimeOfDay* out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == s) {
            *out = static_cast<TimeOfDay>(i);
            return true;
        }
    return false;
}

Color worldLightColor(TimeOfDay t) {
    switch (t) {
        case TimeOfDay::Dusk:
            return {0.86f, 0.70f, 0.62f, 1};  // low sun: warm and a little dim
        case TimeOfDay::Night:
            return {0.40f, 0.46f, 0.64f, 1};  // moonlight: dark and blue, the road still reads
        case TimeOfDay::Day:
            break;
    }
    return {1, 1, 1, 1};
}
