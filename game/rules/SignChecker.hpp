#pragma once
// What every sign and marking checker shares: it sits on a trigger volume, recognises the player
// vehicle by the "Car" tag, reads the vehicle's speed in km/h and decides its rule at most once
// per level scene. Each verdict goes to the run's rule log with the value that decided it.
#include <string>

#include "engine/Component.hpp"
#include "game/rules/TrafficSigns.hpp"

class Collider;
class DrivingAcademyNotification;

class SignChecker : public Component {
  public:
    // Speed in km/h of the vehicle the collider belongs to (the active vehicle when it belongs
    // to none).
    static float speedOf(const Collider& other);
    static bool isCar(const Collider& other);

  protected:
    // Turns the object's box collider, if it has one, into a trigger volume.
    void makeTrigger();
    // Reports go to the panel of the scene; a scene without one still logs every verdict.
    static DrivingAcademyNotification* panel();
    static void countFollowed();
    void followed(TrafficSigns sign, const std::string& why) { verdict(sign, true, why); }
    void broken(TrafficSigns sign, const std::string& why) { verdict(sign, false, why); }
    void verdict(TrafficSigns sign, bool kept, const std::string& why);
    void describeChecker(Describe& d);
    // A speed check's single verdict: over (and not yet marked) breaks the rule and sets crossed,
    // anything else keeps it; either closes the checker. The panel notes are shown when given.
    void judgeSpeed(bool over, bool& crossed, TrafficSigns sign, const std::string& measure,
                    const char* alert = nullptr, const char* praise = nullptr);

    bool isTriggerd = false;  // reported: from now on the vehicle is ignored
};
