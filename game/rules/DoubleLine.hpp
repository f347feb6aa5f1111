#pragma once
// A double centre line; its collider is used as the level lays it out.
#include "game/rules/EntryMarker.hpp"

class DoubleLine : public EntryMarker {
    PL_COMPONENT(DoubleLine)
  public:
    bool isCarEnteredDoubleLine = false;

    void start() override { isCarEnteredDoubleLine = false; }

    void describe(Describe& d) override;

  protected:
    bool& entered() override { return isCarEnteredDoubleLine; }
    TrafficSigns sign() const override { return TrafficSigns::DoubleLine; }
    const char* what() const override { return "crossed the double centre line"; }
    const char* allowed() const override { return "it may not be crossed at any speed"; }
};
