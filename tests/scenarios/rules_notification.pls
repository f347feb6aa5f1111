# The rule panel's report card: a report's message with its sign's picture beside it, called from
# a script with a message and a sign (by name or number) and made by the checkers on the course.
# Reports never touch the tally.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
expect DrivingAcademyNotification.reportCard.active false

call DrivingAcademyNotification.showAlertNotification "Not Followed Stop Sign" Stop
expect DrivingAcademyNotification.reportCard.active true
expect object.reportText.text "Not Followed Stop Sign"
expect DrivingAcademyNotification.trafficSignImg.sprite "signStop"
expect object.trafficSignImg.active true
expect DrivingAcademyNotification.lastFollowed false
expect DrivingAcademyNotification.noOfRulesFollowed 0
expect DrivingAcademyNotification.noOfRulesUnFollowed 0
expect RuleLog.count 0

# The sign by its number (9, SpeedLimit80); a followed rule turns the card green.
call DrivingAcademyNotification.showAccomplishedNotification "You Have Followed Speed 80 Limit" 9
expect object.reportText.text "You Have Followed Speed 80 Limit"
expect DrivingAcademyNotification.trafficSignImg.sprite "signSpeedLimit80"
expect DrivingAcademyNotification.lastFollowed true
expect DrivingAcademyNotification.noOfRulesFollowed 0

# Revers (16) has no picture: the last one stays chosen but is not shown beside this message.
call DrivingAcademyNotification.showAlertNotification "KEEP LEFT" Revers
expect object.reportText.text "KEEP LEFT"
expect DrivingAcademyNotification.trafficSignImg.sprite "signSpeedLimit80"
expect object.trafficSignImg.active false
call DrivingAcademyNotification.checkSign curveSpeedLimit
expect DrivingAcademyNotification.trafficSignImg.sprite "signcurveSpeedLimit"

# The form without a sign shows the message alone.
call DrivingAcademyNotification.showAccomplishedNotification "NICE! GO TO NEXT PARKING SPOT"
expect object.reportText.text "NICE! GO TO NEXT PARKING SPOT"
expect object.trafficSignImg.active false
expect DrivingAcademyNotification.reportCount 4
expect DrivingAcademyNotification.noOfRulesFollowed 0
expect DrivingAcademyNotification.noOfRulesUnFollowed 0
# The card goes after 3 s of real time.
wait 2.9
expect DrivingAcademyNotification.reportCard.active true
wait 0.2
expect DrivingAcademyNotification.reportCard.active false

# A checker reports the same way: the stop sign's picture and message on the card, the measured
# value on the verdict note under it.
place 0 -77.5 0
cruise 9
wait 2
expect DrivingAcademyNotification.reportCard.active true
expect object.reportText.text "You Followed Stop Sign"
expect DrivingAcademyNotification.trafficSignImg.sprite "signStop"
expect object.trafficSignImg.active true
expect RuleToast.toastText.text "KEPT  Stop sign (stopSchoolRoad): slowed to 9 km/h in the stop zone; the sign asks for 10 km/h or below"
expect DrivingAcademyNotification.noOfRulesFollowed 0
cruise off
place 4.2 -50 0
cruise 15
wait 1.5
expect object.reportText.text "ALERT ITS BICYCLE PATH ONLY "
expect DrivingAcademyNotification.trafficSignImg.sprite "signBikePathOnly"
cruise off

# The markers without a message of their own still explain themselves on the note, and the card
# above it shows the sign of the newest one; the tally stays the checkers' own.
place -3 54 0
cruise 15
wait 1.5
expect RuleLog.count 4
expect DrivingAcademyNotification.reportCard.active true
expect object.reportText.text "Not followed: Do not pass"
expect DrivingAcademyNotification.trafficSignImg.sprite "signDonotPass"
expect object.trafficSignImg.active true
expect DrivingAcademyNotification.reportCount 6
expect DrivingAcademyNotification.noOfRulesFollowed 0
expect DrivingAcademyNotification.noOfRulesUnFollowed 0
expect RuleLog.allLines "KEPT  Stop sign (stopSchoolRoad): slowed to 9 km/h in the stop zone; the sign asks for 10 km/h or below | BROKEN  Bike path only (bikeLaneAvenue): drove onto the bicycle path at 15 km/h; cars may not use it at any speed | BROKEN  Double line (centreLineBridge): crossed the double centre line at 15 km/h; it may not be crossed at any speed | BROKEN  Do not pass (noPassBridge): pulled into the passing lane at 15 km/h; passing is not allowed in this zone"
cruise off
