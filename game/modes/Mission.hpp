#pragma once
// A level button of the driving school's lists: a progress ring and three looks (locked, played,
// selected or newest), each grown to full size or shrunk away.
#include "engine/Component.hpp"

class Object;
class Image;

class Mission : public Component {
    PL_COMPONENT(Mission)
  public:
    enum class Environment { DAY = 0, NIGHT = 1, airport = 2, openArea = 3 };
    enum class CurrentState { DAY = 0, NIGHT = 1, airport = 2, openArea = 3 };

    float id = 0;
    Image* fill = nullptr;
    float lerpAmount = 0;
    Object* blueLevelButton = nullptr;    // played
    Object* yellowLevelButton = nullptr;  // selected or newest
    Object* lockedLevelButton = nullptr;
    Environment currentEnv = Environment::DAY;

    void describe(Describe& d) override;
};
