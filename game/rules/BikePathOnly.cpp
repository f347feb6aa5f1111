/*
 * Publishes the bicycle path's entry flag and raises its alert on the notification panel.
 */
#include "game/rules/BikePathOnly.hpp"

#include "engine/Describe.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"

void BikePathOnly::describe(Describe& d) {
    d.field("isCarEnteredDonotPass", isCarEnteredDonotPass);
}

void BikePathOnly::alert() {
    // Without a panel the alert is skipped.
    if (auto* p = panel())
        p->showAlertNotification("ALERT ITS BICYCLE PATH ONLY ", TrafficSigns::BikePathOnly);
}
