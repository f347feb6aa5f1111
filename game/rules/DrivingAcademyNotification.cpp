#include "game/rules/DrivingAcademyNotification.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

DrivingAcademyNotification* DrivingAcademyNotification::instance() {
    return firstInstance<DrivingAcademyNotification>();
}
void DrivingAcademyNotification::awake() { claimFirstInstance(this); }
void DrivingAcademyNotification::onDestroy() { releaseFirstInstance(this); }
void DrivingAcademyNotification::describe(Describe& d) {
    d.field("noOfRulesFollowed", noOfRulesFollowed);
    d.field("noOfRulesUnFollowed", noOfRulesUnFollowed);
}
