# The pause menu's driving aids store at once, by the same rule as the menus' dialog: a choice the
# same as the mode's own stays with the mode.
profile fresh
pref int Mode 0
boot Beginner
wait 1
call GamePlayManager.pressContinue
wait 0.5
call GamePlayManager.levelPause
expect object.sensorsOnBtn.active true
expect object.sensorsOffBtn.active false
expect object.cameraChaseBtn.active true
expect object.cameraTopBtn.active false
click sensorsOnBtn
expect pref int ParkingSensors 2
expect ParkingAids.sensorsOn false
expect object.sensorsOnBtn.active false
expect object.sensorsOffBtn.active true
click cameraChaseBtn
expect pref int CameraView 1
expect object.cameraTopBtn.active true
wait 0.1
expect ParkingAids.cameraView 1
click cameraTopBtn
expect pref int CameraView 0
# Back on: the player's own "on" is kept, as the dialog keeps it.
click sensorsOffBtn
expect pref int ParkingSensors 1
expect object.sensorsOnBtn.active true

# An Expert level starts with the sensors quiet; the toggle shows it and turning them on is kept.
profile fresh
pref int Mode 2
boot Beginner
wait 1
call GamePlayManager.levelPause
expect object.sensorsOffBtn.active true
expect object.sensorsOnBtn.active false
click sensorsOffBtn
expect pref int ParkingSensors 1
