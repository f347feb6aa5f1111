/*
 * Supplies the passing-lane sign, wording and flag to the shared entry-marker logic, and calls
 * makeTrigger on enable.
 */
#pragma once
// A no-passing zone: entering the passing lane breaks the rule.
#include "game/rules/EntryMarker.hpp"

class DonotPassSign : public EntryMarker {
    PL_COMPONENT(DonotPassSign)
  public:
    bool isCarEnteredDonotPass = false;

    void start() override { isCarEnteredDonotPass = false; }
    void onEnable() override { makeTrigger(); }
    void describe(Describe& d) override;

  protected:
    // The reference lets code in the base change this field directly, so it must not become a
    // returned copy.
    bool& entered() override { return isCarEnteredDonotPass; }
    TrafficSigns sign() const override { return TrafficSigns::DonotPass; }
    const char* what() const override { return "pulled into the passing lane"; }
    const char* allowed() const override { return "passing is not allowed in this zone"; }
};
