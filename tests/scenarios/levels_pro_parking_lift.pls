# The roof deck of Pro Parking is reached by a car lift: it holds the car that rolls onto it while
# it rises, and lets it go at the top. Up there a turntable takes the car in the deck's aisle,
# turns it a quarter round about its own middle to face the bay row, and hands it back.
profile fresh
pref int Mode 1
pref float selectedLevel 19
boot "Pro Parking"
frames 2
expect GamePlayManager.levelText.text "LEVEL 20"
expect CarLift.liftUp true
expect CarLift.isCarParked false
expect CarLift.height 0 within 0.001
expect RotatingPlatform.turnDegrees 90
wait 4
click Vehicle.ignitionButton
autopilot 38
expect autopilot ended false
expect CarLift.isCarParked true
expect GamePlayManager.playerCar.Rigidbody.drag 50
expect GamePlayManager.playerCar.position 0,0,57.3 within 0.6
wait 5.5
expect CarLift.height 2.65 within 0.001
expect GamePlayManager.playerCar.Rigidbody.drag 0.05

profile fresh
pref int Mode 1
pref float selectedLevel 19
boot "Pro Parking"
frames 2
wait 4
click Vehicle.ignitionButton
autopilot 62
expect RotatingPlatform.carried true
expect object.rotatingPlatform0.childCount 0
expect GamePlayManager.playerCar.Rigidbody.isKinematic false
# Drawn to the middle and turned: it leaves along the line of its bay, facing it.
expect GamePlayManager.playerCar.position 1.4,0,77 within 1.2
expect GamePlayManager.playerCar.yaw 90 within 1

# Expert level 20 starts up on the deck: the lift waits up there, holds the car on its hand brake
# while it lowers, then lets it drive off to a bay on the ground floor.
profile fresh
pref int Mode 2
pref float selectedLevel2 19
boot "Pro Parking"
frames 2
expect CarLift.liftDown true
expect CarLift.height 2.65 within 0.001
wait 4
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 18
expect CarLift.isCarParked true
expect CarLift.holdHandBrake true
expect GamePlayManager.playerCar.Vehicle.speedKmh 0 within 0.5
wait 8
expect CarLift.height 0.2 within 0.001
expect CarLift.holdHandBrake false
