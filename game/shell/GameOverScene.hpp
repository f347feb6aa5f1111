#pragma once
// Marks the result scene; it does nothing by itself.
#include "engine/Component.hpp"

class GameOverScene : public Component {
    PL_COMPONENT(GameOverScene)
};
