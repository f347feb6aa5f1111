#pragma once
// The markers that are only ever broken: entering their volume with the player vehicle breaks
// the rule once. The rule's own flag is reset when the marker starts.
#include <string>

#include "game/rules/SignChecker.hpp"

class EntryMarker : public SignChecker {
  public:
    void onTriggerEnter(Collider& other) override;

  protected:
    // What the marker records when entered: its flag, sign, and the explanation's opening.
    virtual bool& entered() = 0;
    virtual TrafficSigns sign() const = 0;
    virtual const char* what() const = 0;
    // What the rule allows, said after the measured speed.
    virtual const char* allowed() const = 0;
    virtual void alert() {}
};
