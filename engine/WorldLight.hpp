#pragma once
// The light the world is seen in. A level's mission carries one, so the light comes on when the
// level goes live and is gone with it: menus, the garage and the editor stand in daylight.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

enum class TimeOfDay : int { Day = 0, Dusk = 1, Night = 2 };

class WorldLight : public Component {
    PL_COMPONENT(WorldLight)
  public:
    TimeOfDay timeOfDay = TimeOfDay::Day;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(Describe& d) override;
};

// The time of day of the live world: the newest shown WorldLight's, else day.
TimeOfDay currentTimeOfDay();
// "day", "dusk" or "night".
const std::string& timeOfDayName(TimeOfDay t);
// False for any other text.
bool timeOfDayFromName(const std::string& s, TimeOfDay* out);
// What the world's colours are multiplied by in that light (white by day).
Color worldLightColor(TimeOfDay t);
