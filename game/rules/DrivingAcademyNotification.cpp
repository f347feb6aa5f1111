#include "game/rules/DrivingAcademyNotification.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/rules/RuleLog.hpp"

DrivingAcademyNotification* DrivingAcademyNotification::instance() {
    return firstInstance<DrivingAcademyNotification>();
}
void DrivingAcademyNotification::awake() {
    claimFirstInstance(this);
}
void DrivingAcademyNotification::onDestroy() {
    releaseFirstInstance(this);
}

void DrivingAcademyNotification::onEnable() {
    // A new run: its tally and its rule log start empty.
    noOfRulesFollowed = 0;
    noOfRulesUnFollowed = 0;
    RuleLog::current().clear();
}

void DrivingAcademyNotification::showPanelty(int penalty) {
    if (penaltyPanel) penaltyPanel->setActive(false);
    // A badge already counting down is cut short: the newest penalty gets its full 2 seconds.
    rt().routines.stopAll(this);
    if (penaltyPanel) penaltyPanel->setActive(true);
    if (penaltyText)
        if (auto* t = penaltyText->get<Text>()) t->text = "-" + std::to_string(penalty);
    rt().routines.start(this, "hidePenalty", hidePenalty());
}

Routine DrivingAcademyNotification::hidePenalty() {
    co_await WaitSeconds{2.0f};
    if (penaltyPanel) penaltyPanel->setActive(false);
}

void DrivingAcademyNotification::checkSign(TrafficSigns sign) {
    int i = static_cast<int>(sign);
    if (i < 0 || i > 15 || !trafficSignImg) return;
    if (i < static_cast<int>(signsSprites.size())) trafficSignImg->sprite = signsSprites[i];
}

void DrivingAcademyNotification::showAlertHitNotification(const std::string& /*msg*/) {
    if (hitUi) hitUi->setActive(true);
}

// Reports the checkers make; the rule log carries what the player is shown.
void DrivingAcademyNotification::showAlertNotification(const std::string&, TrafficSigns) {}
void DrivingAcademyNotification::showAccomplishedNotification(const std::string&, TrafficSigns) {}
void DrivingAcademyNotification::showAccomplishedNotification(const std::string&) {}
void DrivingAcademyNotification::showAlertReverseNotification(const std::string&) {}

void DrivingAcademyNotification::describe(Describe& d) {
    d.field("noOfRulesFollowed", noOfRulesFollowed);
    d.field("noOfRulesUnFollowed", noOfRulesUnFollowed);
    d.field("hitUi", hitUi);
    d.field("penaltyPanel", penaltyPanel);
    d.field("penaltyText", penaltyText);
    d.opInt("showPanelty", [this](int p) { showPanelty(p); });
    d.opInt("checkSign", [this](int s) { checkSign(static_cast<TrafficSigns>(s)); });
    d.opString("showAlertHitNotification",
               [this](const std::string& m) { showAlertHitNotification(m); });
    d.opString("showAccomplishedNotification",
               [this](const std::string& m) { showAccomplishedNotification(m); });
    d.opString("showAlertReverseNotification",
               [this](const std::string& m) { showAlertReverseNotification(m); });
}
