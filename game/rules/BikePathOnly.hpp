/*
 * Supplies the bicycle-path sign, wording and entry flag to the shared entry-marker logic, and
 * adds an alert of its own.
 */
#pragma once
// A path for bicycles only.
#include "game/rules/EntryMarker.hpp"

class BikePathOnly : public EntryMarker {
    PL_COMPONENT(BikePathOnly)
  public:
    bool isCarEnteredDonotPass = false;

    void start() override { isCarEnteredDonotPass = false; }
    void onEnable() override { makeTrigger(); }
    void describe(Describe& d) override;

  protected:
    // Returned by reference, so a write through it changes the same field that describe publishes.
    bool& entered() override { return isCarEnteredDonotPass; }
    TrafficSigns sign() const override { return TrafficSigns::BikePathOnly; }
    const char* what() const override { return "drove onto the bicycle path"; }
    const char* allowed() const override { return "cars may not use it at any speed"; }
    void alert() override;
};
