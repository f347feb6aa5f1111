#include "game/rules/DrivingAcademyNotification.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/rules/RuleLog.hpp"
#include "game/rules/RuleToast.hpp"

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
    verdictsSeen_ = 0;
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

void DrivingAcademyNotification::showReport(const std::string& msg, int sign, bool followed) {
    lastMessage = msg;
    lastFollowed = followed;
    ++reportCount;
    showCard(msg, sign, followed);
}

// Checkers without a message of their own (the curve advisory, the box junction, the entry
// markers) still get their sign's picture on the card above the verdict note. A verdict that came
// in the same frame as a report is that report's: the card already shows it.
void DrivingAcademyNotification::update() {
    const RuleLog* log = RuleLog::find();
    const int count = log ? static_cast<int>(log->entries.size()) : 0;
    if (count < verdictsSeen_) verdictsSeen_ = count;  // a new run started the log afresh
    const bool reported = reportCount != reportsSeen_;
    reportsSeen_ = reportCount;
    if (count == verdictsSeen_) return;
    verdictsSeen_ = count;
    if (reported) return;
    const RuleVerdict& v = log->entries.back();
    const int sign = static_cast<int>(v.sign);
    if (sign < 0 || sign > 15) return;  // no picture to add to what the note says
    showCard(std::string(v.followed ? "Followed: " : "Not followed: ") + ruleTitle(v.sign), sign,
             v.followed);
}

void DrivingAcademyNotification::showCard(const std::string& msg, int sign, bool followed) {
    if (sign >= 0) checkSign(static_cast<TrafficSigns>(sign));
    // A sign without a picture of its own (the reverse bay) must not stand beside another sign's.
    if (trafficSignImg) trafficSignImg->object()->setActive(sign >= 0 && sign <= 15);
    if (!reportCard) return;
    if (reportText)
        if (auto* t = reportText->get<Text>()) t->text = msg;
    if (auto* img = reportCard->get<Image>()) img->color = verdictColor(followed);
    reportCard->setActive(true);
    rt().scheduler.cancel(this, "hideReport");
    rt().scheduler.invoke(
        this, "hideReport", reportSeconds, [this] { reportCard->setActive(false); },
        TimeKind::Real);
}

void DrivingAcademyNotification::showAlertHitNotification(const std::string& /*msg*/) {
    if (hitUi) hitUi->setActive(true);
}

// Reports show and count nothing towards the tally: a checker that counts raises it itself.
void DrivingAcademyNotification::showAlertNotification(const std::string& msg, TrafficSigns sign) {
    showReport(msg, static_cast<int>(sign), false);
}
void DrivingAcademyNotification::showAccomplishedNotification(const std::string& msg,
                                                              TrafficSigns sign) {
    showReport(msg, static_cast<int>(sign), true);
}
void DrivingAcademyNotification::showAccomplishedNotification(const std::string& msg) {
    showReport(msg, -1, true);
}
void DrivingAcademyNotification::showAlertReverseNotification(const std::string& msg) {
    showReport(msg, -1, false);
}

const std::vector<std::string>& DrivingAcademyNotification::signNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int i = 0; i <= static_cast<int>(TrafficSigns::Revers); ++i)
            v.push_back(signName(static_cast<TrafficSigns>(i)));
        return v;
    }();
    return names;
}

void DrivingAcademyNotification::describe(Describe& d) {
    d.field("noOfRulesFollowed", noOfRulesFollowed);
    d.field("noOfRulesUnFollowed", noOfRulesUnFollowed);
    d.field("hitUi", hitUi);
    d.field("penaltyPanel", penaltyPanel);
    d.field("penaltyText", penaltyText);
    d.opInt("showPanelty", [this](int p) { showPanelty(p); });
    d.field("trafficSignImg", trafficSignImg);
    d.field("reportCard", reportCard);
    d.field("reportText", reportText);
    d.field("lastMessage", lastMessage);
    d.field("lastFollowed", lastFollowed);
    d.field("reportCount", reportCount);
    d.opEnum("checkSign", signNames(), [this](int s) { checkSign(static_cast<TrafficSigns>(s)); });
    const std::vector<Describe::Param> msgAndSign = {{Describe::ArgKind::String, nullptr},
                                                     {Describe::ArgKind::Enum, &signNames()}};
    d.opSeveral("showAlertNotification", msgAndSign, [this](const std::vector<Describe::Arg>& a) {
        showAlertNotification(a[0].s, static_cast<TrafficSigns>(a[1].i));
    });
    d.opSeveral("showAccomplishedNotification", msgAndSign,
                [this](const std::vector<Describe::Arg>& a) {
                    showAccomplishedNotification(a[0].s, static_cast<TrafficSigns>(a[1].i));
                });
    d.opString("showAlertHitNotification",
               [this](const std::string& m) { showAlertHitNotification(m); });
    d.opString("showAccomplishedNotification",
               [this](const std::string& m) { showAccomplishedNotification(m); });
    d.opString("showAlertReverseNotification",
               [this](const std::string& m) { showAlertReverseNotification(m); });
}
