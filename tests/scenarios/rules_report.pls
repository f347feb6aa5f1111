# One run down the rules course: every verdict goes into the run's log in order with its measured
# value, the toast shows each as it comes, and the result screen lists them, broken rules first.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -77.5 0
cruise 9
wait 2
expect RuleToast.toast.active true
expect RuleToast.toastText.text "KEPT  Stop sign (stopSchoolRoad): slowed to 9 km/h in the stop zone; the sign asks for 10 km/h or below"
cruise 30
wait 3.5
expect RuleLog.count 2
expect RuleToast.toastText.text "BROKEN  Yield sign (yieldMarket): entered at 30 km/h and slowed only to 30 km/h; yielding means half the entry speed, 15 km/h or below"
cruise 70
wait 0.85
cruise 18
wait 1
cruise 25
wait 5.7
expect RuleLog.allLines "KEPT  Stop sign (stopSchoolRoad): slowed to 9 km/h in the stop zone; the sign asks for 10 km/h or below | BROKEN  Yield sign (yieldMarket): entered at 30 km/h and slowed only to 30 km/h; yielding means half the entry speed, 15 km/h or below | BROKEN  Speed limit (limit80Avenue): left the zone at 70 km/h; under the 80 sign the course allows 61.5 km/h or below | KEPT  School zone (schoolGate): entered at 18 km/h; the school zone limit is 20 km/h | BROKEN  Curve advisory (curveHill): left the curve at 25 km/h; under the 40 curve sign the course allows 20 km/h or below | KEPT  No parking (noParkShops): drove through without stopping, slowest 25 km/h; stopping here means 2 km/h or below"
expect DrivingAcademyNotification.noOfRulesFollowed 2
cruise off
# The toast goes after 3 s of real time.
wait 3.1
expect RuleToast.toast.active false

call GamePlayManager.levelComplete
wait 1
expect scene GameOver
expect pref int RulesFollowed 2
expect pref int RulesNotFollowed 0
expect RuleReport.total 6
expect RuleReport.title.text "TRAFFIC RULES: 3 kept, 3 broken"
expect object.ruleReportRow0.text "BROKEN  Yield sign (yieldMarket): entered at 30 km/h and slowed only to 30 km/h; yielding means half the entry speed, 15 km/h or below"
expect object.ruleReportRow1.text "BROKEN  Speed limit (limit80Avenue): left the zone at 70 km/h; under the 80 sign the course allows 61.5 km/h or below"
click ruleReportDown
expect RuleReport.first 1
expect object.ruleReportRow1.text "BROKEN  Curve advisory (curveHill): left the curve at 25 km/h; under the 40 curve sign the course allows 20 km/h or below"
click ruleReportDown
expect object.ruleReportRow1.text "KEPT  Stop sign (stopSchoolRoad): slowed to 9 km/h in the stop zone; the sign asks for 10 km/h or below"
click ruleReportDown
click ruleReportDown
expect RuleReport.first 4
expect object.ruleReportRow0.text "KEPT  School zone (schoolGate): entered at 18 km/h; the school zone limit is 20 km/h"
expect object.ruleReportRow1.text "KEPT  No parking (noParkShops): drove through without stopping, slowest 25 km/h; stopping here means 2 km/h or below"
click ruleReportDown
expect RuleReport.first 4
click ruleReportUp
expect RuleReport.first 3
call Scrollbar.setValue 0
expect RuleReport.first 0
call Scrollbar.setValue 1
expect RuleReport.first 4

# Restarting plays a new run (the mode's own level scene): its log starts empty.
call Win_Lose_Canvas.OnRestart
wait 6
expect scene Beginner
expect RuleLog.count 0
