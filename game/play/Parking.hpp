#pragma once
// A sequence of parking spots driven in order (a single spot is a sequence of one): the active
// spot's trigger is the only one on, the counter shows the spots parked so far.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class Object;
class ClassicParkingSpot;

class Parking : public Component {
    PL_COMPONENT(Parking)
  public:
    static Parking* instance();
    static constexpr const char* kCountAnimation = "Parking Count Animation";

    std::vector<Object*> parkingSpot;    // each with a ClassicParkingSpot and a box trigger
    std::vector<Object*> parkingArrows;  // ground arrows to each spot, same order
    int currentSpot = 0;

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void nextSpot();
    void setCounterText(const std::string& text);

  private:
    ClassicParkingSpot* spotAt(int i) const;
    Object* arrowsAt(int i) const;
    void setTriggerOn(int i, bool on);
    void setCheckerShown(int i, bool on);
};
