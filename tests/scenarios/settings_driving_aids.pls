# The settings dialog of the menus offers parking sensors and the camera view; they are previewed
# and kept only on Save, and the next level drives with them.
profile fresh
boot MainMenu
wait 1
call UnlockStatic.applyPrivacyPolicy
wait 0.5
click settingsButton
wait 0.5
expect object.sensorsOnBtn.active true
expect object.sensorsOffBtn.active false
expect object.cameraChaseBtn.active true
expect object.cameraTopBtn.active false

# Cancel forgets a preview
click sensorsOnBtn
click cameraChaseBtn
expect object.sensorsOffBtn.active true
expect object.cameraTopBtn.active true
click CancelSettings
expect pref int ParkingSensors 0
expect pref int CameraView 0

# Save keeps both
click settingsButton
expect object.sensorsOnBtn.active true
click sensorsOnBtn
click cameraChaseBtn
click SaveSettings
expect pref int ParkingSensors 2
expect pref int CameraView 1

# The level drives with them: no sensors, the top-down camera
pref float selectedLevel0 1
load Beginner
wait 1
call GamePlayManager.pressContinue
wait 0.5
expect ParkingAids.sensorsOn false
expect ParkingAids.cameraView 1
expect VehicleCamera.cameraMode 2
place -4 3.5 0
wait frames 3
expect ParkingAids.frontDistance -1

# Left to the mode, Expert has no sensors and Beginner has them
pref int ParkingSensors 0
pref int Mode 2
wait frames 2
expect ParkingAids.sensorsOn false
pref int Mode 0
wait frames 2
expect ParkingAids.sensorsOn true
