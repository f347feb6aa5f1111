#pragma once
// Restarts the preset animation of three coins every 2.2 s.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;

class Repeat : public Component {
    PL_COMPONENT(Repeat)
  public:
    static constexpr float kInterval = 2.2f;
    std::vector<Object*> coins;  // at least three, each with an Animator
    std::string state = "Coin";  // the preset animation's state

    void start() override;
    void describe(Describe& d) override;
    void repeat();
};
