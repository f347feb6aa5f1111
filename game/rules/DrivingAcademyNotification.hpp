#pragma once
// The rule notification panel of driving-academy levels and its tally of rules kept and broken.
#include <string>

#include "engine/Component.hpp"

class Object;

class DrivingAcademyNotification : public Component {
    PL_COMPONENT(DrivingAcademyNotification)
public:
    static DrivingAcademyNotification* instance();
    int noOfRulesFollowed = 0;
    int noOfRulesUnFollowed = 0;
    Object* hitUi = nullptr;  // the hit display of the panel
    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    void showAlertHitNotification(const std::string& /*message*/) {}
};
