# Level 20 has a car lift at the start and a turntable on the way. The lift raises the car once it
# stands wholly on the pad, holding it with heavy drag until it is up; a second visit does nothing.
profile fresh
pref int Mode 0
pref float selectedLevel0 19.0
boot Beginner
frames 2
expect object.carLift0.CarLift.isCarParked false
expect object.carLift0.CarLift.liftUp true
hold up 1.5
# Still rolling on with its tail over the edge: the lift waits.
expect object.carLift0.CarLift.isCarParked false
wait 0.5
expect object.carLift0.CarLift.isCarParked true
expect GamePlayManager.playerCar.Rigidbody.drag 50
expect GamePlayManager.playerCar.position 0,0,-34.2 within 0.3
wait 3
expect object.carLift0.position 0,1.45,-33 within 0.1
wait 3.2
expect object.carLift0.position 0,2.65,-33 within 0.001
expect GamePlayManager.playerCar.Rigidbody.drag 0.05
# Out backwards and in again: the lift has done its work.
hold down 2.5
wait 1
hold up 1.5
expect GamePlayManager.playerCar.Rigidbody.drag 0.05
expect object.carLift0.position 0,2.65,-33 within 0.001
wait 7
expect GamePlayManager.playerCar.Rigidbody.drag 0.05

# The turntable carries the car round once and hands it back; the level is still won.
profile fresh
pref int Mode 0
pref float selectedLevel0 19.0
boot Beginner
frames 2
expect object.rotatingPlatform0.RotatingPlatform.carried false
autopilot 25
expect object.rotatingPlatform0.RotatingPlatform.carried true
expect object.rotatingPlatform0.childCount 0
expect GamePlayManager.playerCar.Rigidbody.isKinematic false

# With both on the way the level is still won from start to end.
profile fresh
pref int Mode 0
pref float selectedLevel0 19.0
boot Beginner
frames 2
autopilot 180
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
