#pragma once
// The rule notification panel of driving-academy levels: the tally of rules kept and broken in
// this run, the penalty badge, the hit warning and the picture of the last sign. Checkers report
// through it; a report shows its message with the sign's picture for a few seconds and leaves the
// tallies alone (the run's rule log and its toast add the measured value behind each verdict).
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "game/rules/TrafficSigns.hpp"

class Object;
class Image;

class DrivingAcademyNotification : public Component {
    PL_COMPONENT(DrivingAcademyNotification)
  public:
    static DrivingAcademyNotification* instance();

    Object* hitUi = nullptr;
    Object* penaltyPanel = nullptr;
    Object* penaltyText = nullptr;  // carries the badge's Text
    Image* trafficSignImg = nullptr;
    std::vector<std::string> signsSprites;  // by sign value 0 to 15
    // The report card: the last report's message beside `trafficSignImg`, on real time so a
    // slowed clock does not hold it.
    Object* reportCard = nullptr;
    Object* reportText = nullptr;  // carries the card's Text
    float reportSeconds = 3.0f;
    std::string lastMessage;
    bool lastFollowed = false;
    int reportCount = 0;  // reports shown in this scene
    int noOfRulesFollowed = 0;
    int noOfRulesUnFollowed = 0;
    // Held for the layout; the panel does not drive them.
    Object* testLevelDialouge = nullptr;
    Object* goodJob = nullptr;
    Object* dialouge = nullptr;
    Object* dialougeText = nullptr;
    Object* warningSprite = nullptr;
    Color green{0.2f, 0.8f, 0.3f, 1};
    Color yellow{1.0f, 0.85f, 0.1f, 1};

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void showPanelty(int penalty);
    void checkSign(TrafficSigns sign);
    void showAlertHitNotification(const std::string& msg);
    void showAlertNotification(const std::string& msg, TrafficSigns sign);
    void showAccomplishedNotification(const std::string& msg, TrafficSigns sign);
    void showAccomplishedNotification(const std::string& msg);
    void showAlertReverseNotification(const std::string& msg);

    // Scripts and the inspector name a sign by its enumerator.
    static const std::vector<std::string>& signNames();

  private:
    Routine hidePenalty();
    // sign < 0: a report without a sign (the picture is hidden).
    void showReport(const std::string& msg, int sign, bool followed);
    // The card itself, for a report or for a verdict that came without one.
    void showCard(const std::string& msg, int sign, bool followed);
    int verdictsSeen_ = 0;  // rule log entries already looked at
    int reportsSeen_ = 0;   // reportCount when the log was last looked at
};
