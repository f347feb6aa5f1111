#pragma once
// A traffic light of the level. Its phases are driven by the light's SignalPhases.
#include "engine/Component.hpp"

class CustomTrafficSignal : public Component {
    PL_COMPONENT(CustomTrafficSignal)
};
