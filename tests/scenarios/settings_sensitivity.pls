# Holding the left sensitivity button from the top: 0.015 per frame until the bar stops at 0.2.
profile fresh
pref int FirstRunSet 1
pref float SteerSens 5
boot Beginner
frames 2
call GamePlayManager.levelPause
expect PauseSettings.SteeringFill.fill 1
expect Vehicle.steerSensitivity 5
call PauseSettings.SteerLeftDown
frames 1
expect PauseSettings.SteeringFill.fill 0.997 within 0.0001
expect pref float SteerSens 4.985 within 0.0005
expect PauseSettings.SteerRight.interactable true
frames 232
expect PauseSettings.SteeringFill.fill 0.301 within 0.0001
expect PauseSettings.SteerLeft.interactable true
frames 1
expect PauseSettings.SteerLeft.interactable false
wait 2
call PauseSettings.SteerLeftUp
expect PauseSettings.SteeringFill.fill 0.2 within 0.0015
expect pref float SteerSens 1 within 0.0075
expect Vehicle.steerSensitivity 1 within 0.0001

# And back up with the right button until the bar is full.
call PauseSettings.SteerRightDown
frames 1
expect PauseSettings.SteerLeft.interactable true
wait 5
call PauseSettings.SteerRightUp
expect PauseSettings.SteeringFill.fill 1
expect PauseSettings.SteerRight.interactable false
expect pref float SteerSens 5
expect Vehicle.steerSensitivity 5

# The next level starts at the stored sensitivity.
load Beginner
frames 2
expect PauseSettings.steerValue 5
expect Vehicle.steerSensitivity 5
