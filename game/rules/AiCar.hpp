#pragma once
// A traffic car whose level events switch it between scripted and free driving.
#include "game/rules/AiSwitch.hpp"

class AiCar : public AiSwitch {
    PL_COMPONENT(AiCar)
};
