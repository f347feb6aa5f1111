# Start prompts: each level's data says which one it asks for.

# A level with no prompt setting shows neither button; the first throttle starts the motor.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot Beginner
wait 0.5
expect CustomizeLevel.engineThenSeatBelt false
expect Vehicle.ignitionButton.active false
expect Vehicle.seatBeltButton.active false
hold up 0.3
expect Vehicle.engineOn true

# "Checkpoint run" asks for the ignition, then the seat belt.
profile fresh
pref float selectedLevel0 7
boot Beginner
frames 2
expect CustomizeLevel.engineThenSeatBelt true
expect Vehicle.ignitionButton.active false
wait 0.25
expect Vehicle.ignitionButton.active true
expect Vehicle.ignitionBackground.active true
expect Vehicle.ignitionButton.Image.sprite ignitionOff
expect Vehicle.seatBeltButton.active false
# The accelerator alone no longer starts the motor.
hold up 0.5
expect Vehicle.engineOn false
expect Vehicle.speedKmh 0 within 0.01
expect DrivingAcademyNotification.noOfRulesFollowed 0
click Vehicle.ignitionButton
expect Vehicle.engineOn true
expect Vehicle.ignitionButton.Image.sprite ignitionOn
expect DrivingAcademyNotification.noOfRulesFollowed 1
# The seat-belt prompt replaces the ignition 1 s after the press, both at the same moment.
wait 0.9
expect Vehicle.ignitionButton.active true
expect Vehicle.seatBeltButton.active false
wait 0.15
expect Vehicle.ignitionButton.active false
expect Vehicle.ignitionBackground.active false
expect Vehicle.seatBeltButton.active true
expect Vehicle.seatBeltBackground.active true
key b down
frames 2
key b up
expect Vehicle.seatBeltOn true

# The ignition key does the same as the button; in an Average level the kept rule counts once.
profile fresh
pref float selectedLevel0 7
boot Beginner
wait 0.3
pref int Mode 1
key i down
frames 2
key i up
expect Vehicle.engineOn true
expect DrivingAcademyNotification.noOfRulesFollowed 1
# A second press of a running motor earns nothing more.
click Vehicle.ignitionButton
expect DrivingAcademyNotification.noOfRulesFollowed 1

# In the self-made level the press leaves the tally alone.
profile fresh
pref float selectedLevel0 7
boot Beginner
wait 0.3
pref int Mode 4
click Vehicle.ignitionButton
expect Vehicle.engineOn true
expect DrivingAcademyNotification.noOfRulesFollowed 0
wait 1.1
expect Vehicle.seatBeltButton.active true

# "Reverse between cars" starts the motor itself and offers only the seat belt.
profile fresh
pref int Mode 0
pref int VPC-Tutorial 1
pref float selectedLevel0 11
boot Beginner
frames 2
expect Vehicle.engineOn false
wait 0.25
expect Vehicle.engineOn true
expect Vehicle.seatBeltButton.active true
expect Vehicle.ignitionButton.active false
expect DrivingAcademyNotification.noOfRulesFollowed 0

# "Gate slalom" opens with the camera flight: dashboard and controls hidden until 0.2 s after
# the flight hands over; then only the ignition is asked for.
profile fresh
pref float selectedLevel0 13
boot Beginner
frames 2
expect CustomizeLevel.hasParkingCutscene true
expect CustomizeLevel.onlyEngineAtStart true
expect CustomLevelUi.dashBopard.active false
expect CustomLevelUi.controllerButtons.active false
expect ParkingCutsceneManager.animationCamera.active true
wait 3.45
expect CustomLevelUi.dashBopard.active false
wait 0.1
expect ParkingCutsceneManager.promptsAsked 1
expect CustomLevelUi.controllerButtons.active false
wait 0.2
expect CustomLevelUi.dashBopard.active true
expect CustomLevelUi.controllerButtons.active true
expect Vehicle.ignitionButton.active true
expect Vehicle.seatBeltButton.active false
click Vehicle.ignitionButton
wait 1.1
expect Vehicle.seatBeltButton.active true

# Skipping the flight brings the controls back 0.2 s after the skip.
profile fresh
pref float selectedLevel0 13
boot Beginner
wait 2.2
expect CustomLevelUi.skipButton.active true
click CustomLevelUi.skipButton
expect CustomLevelUi.dashBopard.active false
wait 0.15
expect CustomLevelUi.dashBopard.active false
wait 0.1
expect CustomLevelUi.dashBopard.active true
expect Vehicle.ignitionButton.active true

# A level's settings can be changed from a script; the continue prompt asks again 0.2 s later.
profile fresh
pref float selectedLevel0 0
boot Beginner
wait 0.3
set CustomizeLevel.onlyEngineAtStart true
call GamePlayManager.pressContinue
wait 0.15
expect Vehicle.ignitionButton.active false
wait 0.1
expect Vehicle.ignitionButton.active true
