#pragma once
// The group of a crossroad's lights, as the level lays them out.
#include "engine/Component.hpp"

class TrafficLightsManager : public Component {
    PL_COMPONENT(TrafficLightsManager)
};
