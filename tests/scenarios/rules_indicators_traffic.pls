# Indicator checkpoints, the markers that are only ever broken, traffic lights with the signal
# widget, and the traffic cars' switch between scripted and free driving.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue

# Missed: through the left checkpoint with the right indicator on. Nothing while inside, nothing
# counted on leaving, and the indicators go off.
call Vehicle.setIndicator 1
place 0 30.5 0
cruise 10
wait 1.5
expect object.turnLeftOak.IndicatorChecker.isTrigger false
expect RuleLog.count 0
wait 3.5
expect object.turnLeftOak.IndicatorChecker.isTrigger true
expect Vehicle.indicator 0
expect DrivingAcademyNotification.noOfRulesFollowed 0
expect RuleLog.lastLine "BROKEN  Left indicator (turnLeftOak): reached the turn with the right indicator on; the left indicator must be on before it"
cruise off

# Turned on late, while inside: kept at that moment; leaving still switches it off.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 30.5 0
cruise 10
wait 1.5
expect object.turnLeftOak.IndicatorChecker.isTrigger false
call Vehicle.toggleLeftIndicator
wait 0.1
expect object.turnLeftOak.IndicatorChecker.isTrigger true
expect RuleLog.lastLine "KEPT  Left indicator (turnLeftOak): put the left indicator on before the turn, at 10 km/h"
expect Vehicle.indicator 2
wait 3
expect Vehicle.indicator 0
expect Vehicle.leftIndicatorButton.Image.sprite indicatorLeftOff
expect Vehicle.rightIndicatorButton.Image.sprite indicatorRightOff
expect DrivingAcademyNotification.noOfRulesFollowed 0
# The right checkpoint after it, signalled right from the start.
call Vehicle.toggleRightIndicator
wait 4
expect object.turnRightElm.IndicatorChecker.isTrigger true
expect RuleLog.lastLine "KEPT  Right indicator (turnRightElm): put the right indicator on before the turn, at 10 km/h"
expect Vehicle.indicator 0

# The traffic light by the mill: its widget shows while the car is in the approach.
expect TrafficSignalUIManager.Signal.active false
cruise off
place 0 70 0
wait 0.2
expect SignalPhases.watched true
expect TrafficSignalUIManager.Signal.active true
call TrafficSignalUIManager.ActiveSignalLight 0
expect object.signalRed.active true
expect object.signalGreen.active false
# Off the course's road and out of the approach: the widget goes.
place -20 70 0
wait 0.2
expect TrafficSignalUIManager.Signal.active false

# Markers that are only broken, each once.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
expect SignalPhases.currentLight 2
expect object.green.active true
wait 3.2
expect SignalPhases.currentLight 1
wait 1
expect SignalPhases.currentLight 0
expect object.red.active true
expect object.green.active false
place -3 50 0
cruise 15
wait 1.5
expect DonotPassSign.isCarEnteredDonotPass true
expect DoubleLine.isCarEnteredDoubleLine true
cruise off
place 4.2 -50 0
cruise 15
wait 1.5
expect BikePathOnly.isCarEnteredDonotPass true
expect RuleLog.lastLine "BROKEN  Bike path only (bikeLaneAvenue): drove onto the bicycle path at 15 km/h; cars may not use it at any speed"
cruise off
place -2 74 270
cruise 15
wait 1
expect DonotEnterSign.isCarEnteredDonotEnter true
expect RuleLog.lastLine "BROKEN  Do not enter (oneWayMill): drove into the no-entry road at 15 km/h; no vehicle may enter from this side"
cruise off

# Two calls 1 s apart: a single switch-on, 5 s after the first.
call AiCar.OnAIBoolTrue
wait 1
call AiCar.OnAIBoolTrue
wait 3.9
expect AiCar.isAI false
wait 0.2
expect AiCar.isAI true
expect AiCar.switchOnCount 1
wait 1.5
expect AiCar.switchOnCount 1
call EventsScript.OnAIBoolFalse
wait 5.1
expect EventsScript.switchOffCount 1
expect EventsScript.isAI false
# The traffic cars drive their loops.
expect object.busRing.WaypointMover.moving true
