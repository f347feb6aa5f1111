#pragma once
// The level start prompts: which control buttons a level uses, ignition and seat belt.
#include "engine/Component.hpp"

class CustomizeLevel : public Component {
    PL_COMPONENT(CustomizeLevel)
public:
    static CustomizeLevel* instance();
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    void Continue();
    void ask() {}
};
