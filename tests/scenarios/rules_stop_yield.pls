# Stop and yield signs on the rules course, both ways, with the zebra crossing they start.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
wait 0.5
expect RuleLog.count 0
expect ZebraCrossingPeople.peopleCount 2
expect object.person0.Animator.currentState HumanoidIdle

# Crawling through at 12 never stops: broken on leaving, and the crossing stays shut.
place 0 -77.5 0
cruise 12
wait 2
expect RuleLog.count 0
wait 2.5
expect StopSign.isCarStoped false
expect RuleLog.lastLine "BROKEN  Stop sign (stopSchoolRoad): slowed only to 12 km/h in the stop zone and left at 12 km/h; the sign asks for 10 km/h or below"
expect ZebraCrossingPeople.walking false
expect DrivingAcademyNotification.noOfRulesFollowed 0

# Touching 10 inside keeps the rule at that moment, starts the people, and the exit says nothing.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -77.5 0
cruise 10
wait 1.5
expect StopSign.isCarStoped true
expect RuleLog.lastLine "KEPT  Stop sign (stopSchoolRoad): slowed to 10 km/h in the stop zone; the sign asks for 10 km/h or below"
expect ZebraCrossingPeople.walking true
expect object.trafficHalt.active true
expect object.person0.Animator.currentState Walking
expect object.person0.WaypointMover.moving true
cruise 20
wait 3
expect RuleLog.count 1
expect DrivingAcademyNotification.noOfRulesFollowed 0
cruise off

# Yield entered at 40: kept once the speed is down to 20 inside.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -58.5 0
cruise 40
wait 0.5
expect YieldSign.carSpeed 40
expect YieldSign.isCarStopedOrYield false
cruise 21
wait 0.2
expect YieldSign.isCarStopedOrYield false
cruise 20
wait 0.1
expect YieldSign.isCarStopedOrYield true
expect RuleLog.lastLine "KEPT  Yield sign (yieldMarket): slowed to 20 km/h after entering at 40 km/h; yielding means half the entry speed, 20 km/h or below"
cruise off

# Entered at 40 and never slowed enough: broken on leaving.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 -58.5 0
cruise 40
wait 0.5
cruise 24
wait 2.2
expect YieldSign.isCarStopedOrYield false
expect RuleLog.lastLine "BROKEN  Yield sign (yieldMarket): entered at 40 km/h and slowed only to 24 km/h; yielding means half the entry speed, 20 km/h or below"
expect DrivingAcademyNotification.noOfRulesFollowed 0
