# Speed limit (left at 61 vs 62 under 80), school zone (entered at 20 vs 20.1) and the curve
# advisory, decided by the first collider to leave it.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -43.5 0
cruise 61
wait 1
expect SpeedLimitSign.isCarCrossedSpeedLimit false
expect DrivingAcademyNotification.noOfRulesFollowed 1
expect RuleLog.lastLine "KEPT  Speed limit (limit80Avenue): left the zone at 61 km/h; under the 80 sign the course allows 61.5 km/h or below"
# The school gate right after is entered at 61 and broken; the tally does not move for it.
wait 0.5
expect SchoolSpeedLimit.isCarCrossedSchoolSpeedLimit true
expect DrivingAcademyNotification.noOfRulesFollowed 1
cruise off

boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -43.5 0
cruise 62
wait 1
expect SpeedLimitSign.isCarCrossedSpeedLimit true
expect DrivingAcademyNotification.noOfRulesFollowed 0
expect RuleLog.lastLine "BROKEN  Speed limit (limit80Avenue): left the zone at 62 km/h; under the 80 sign the course allows 61.5 km/h or below"
cruise off

# School zone: exactly 20 is kept, 20.1 is broken.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -26.5 0
cruise 20
wait 1
expect SchoolSpeedLimit.isCarCrossedSchoolSpeedLimit false
expect DrivingAcademyNotification.noOfRulesFollowed 1
expect RuleLog.lastLine "KEPT  School zone (schoolGate): entered at 20 km/h; the school zone limit is 20 km/h"
cruise off

boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -26.5 0
cruise 20.1
wait 1
expect SchoolSpeedLimit.isCarCrossedSchoolSpeedLimit true
expect DrivingAcademyNotification.noOfRulesFollowed 0
expect RuleLog.lastLine "BROKEN  School zone (schoolGate): entered at 20.1 km/h; the school zone limit is 20 km/h"
cruise off

# Curve advisory 40: reversing through, the rear sensor leaves first at 15 and decides; the body
# leaving later at 30 changes nothing.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 3.5 0
cruise -15
wait 2.9
expect CurveAdvisorySpeed.isCarCrossedCurveSpeedLimit false
expect DrivingAcademyNotification.noOfRulesFollowed 1
expect RuleLog.lastLine "KEPT  Curve advisory (curveHill): left the curve at 15 km/h; under the 40 curve sign the course allows 20 km/h or below"
# The advisory has no message of its own; the card shows its sign all the same.
expect object.reportText.text "Followed: Curve advisory"
expect DrivingAcademyNotification.trafficSignImg.sprite "signcurveSpeedLimit"
expect object.trafficSignImg.active true
cruise -30
wait 0.6
expect CurveAdvisorySpeed.isCarCrossedCurveSpeedLimit false
expect RuleLog.count 1
cruise off

boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -13.5 0
cruise 21
wait 3
expect CurveAdvisorySpeed.isCarCrossedCurveSpeedLimit true
expect DrivingAcademyNotification.noOfRulesFollowed 0
expect RuleLog.lastLine "BROKEN  Curve advisory (curveHill): left the curve at 21 km/h; under the 40 curve sign the course allows 20 km/h or below"
