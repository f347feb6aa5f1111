#include "game/rules/SchoolSpeedLimit.hpp"

#include "engine/Describe.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/RuleLog.hpp"

void SchoolSpeedLimit::onEnable() {
    isCarCrossedSchoolSpeedLimit = false;
    makeTrigger();
}

void SchoolSpeedLimit::onTriggerEnter(Collider& other) {
    if (!isCar(other) || isTriggerd) return;
    float v = speedOf(other);
    std::string measure = "entered at " + kmhText(v) + " km/h; the school zone limit is " +
                          kmhText(schoolSpeedLimit) + " km/h";
    if (v > schoolSpeedLimit && !isCarCrossedSchoolSpeedLimit) {
        isCarCrossedSchoolSpeedLimit = isTriggerd = true;
        if (auto* p = panel())
            p->showAlertNotification("Have Not Followed School Speed Limit",
                                     TrafficSigns::SchoolSpeedLimit);
        broken(TrafficSigns::SchoolSpeedLimit, measure);
    } else {
        isTriggerd = true;
        countFollowed();
        if (auto* p = panel())
            p->showAccomplishedNotification("You Have Followed School Speed Limit",
                                            TrafficSigns::SchoolSpeedLimit);
        followed(TrafficSigns::SchoolSpeedLimit, measure);
    }
}

void SchoolSpeedLimit::describe(Describe& d) {
    describeChecker(d);
    d.field("schoolSpeedLimit", schoolSpeedLimit);
    d.field("isCarCrossedSchoolSpeedLimit", isCarCrossedSchoolSpeedLimit);
}
