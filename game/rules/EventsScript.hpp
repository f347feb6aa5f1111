#pragma once
// The same switch as AiCar, for traffic cars whose events sit on a separate script.
#include "game/rules/AiSwitch.hpp"

class EventsScript : public AiSwitch {
    PL_COMPONENT(EventsScript)
};
