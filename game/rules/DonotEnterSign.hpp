/*
 * Supplies the no-entry sign, its wording and its flag to the shared entry-marker logic; start
 * clears the flag.
 */
#pragma once
// A road the vehicle may not enter.
#include "game/rules/EntryMarker.hpp"

class DonotEnterSign : public EntryMarker {
    PL_COMPONENT(DonotEnterSign)
  public:
    bool isCarEnteredDonotEnter = false;

    void start() override { isCarEnteredDonotEnter = false; }
    void onEnable() override { makeTrigger(); }
    void describe(Describe& d) override;

  protected:
    // Gives the base the field itself, not a copy, so describe shows what is written through it.
    bool& entered() override { return isCarEnteredDonotEnter; }
    TrafficSigns sign() const override { return TrafficSigns::DonotEnter; }
    const char* what() const override { return "drove into the no-entry road"; }
    const char* allowed() const override { return "no vehicle may enter from this side"; }
};
