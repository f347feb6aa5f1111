#pragma once
// The short note in the level that tells the driver each rule verdict the moment it is reached,
// with the measured value behind it. It reads the run's rule log, so every checker is shown the
// same way without telling the toast anything.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Object;

// The colour of a note about a kept or a broken rule; the rule panel's report card uses it too.
Color verdictColor(bool kept);

class RuleToast : public Component {
    PL_COMPONENT(RuleToast)
  public:
    Object* toast = nullptr;      // the note's panel
    Object* toastText = nullptr;  // its Text
    float seconds = 3.0f;         // real time, so a slowed clock does not hold the note
    int shown = 0;                // log entries already shown

    void update() override;
    void describe(Describe& d) override;
};
