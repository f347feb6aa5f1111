# A player on the keyboard hides the on-screen controls with H; the choice holds in the next
# level. The chase view aims ahead of the car driving forward and behind it when reversing.
profile fresh
pref int Mode 0
pref float selectedLevel0 2
boot Beginner
frames 2
expect object.controlButtons.alpha 1
key h down
frames 1
key h up
expect Vehicle.controlsHidden true
expect object.controlButtons.alpha 0
expect pref int HideDrivingControls 1
# Faded out, the buttons still take the keys that press them.
key q down
frames 2
key q up
expect Vehicle.indicator 2
key q down
frames 2
key q up
boot Beginner
frames 2
expect object.controlButtons.alpha 0
key h down
frames 1
key h up
expect object.controlButtons.alpha 1
# Standing, the view aims a little behind the car; driving, ahead of it.
expect VehicleCamera.aim -3 within 0.01
hold up 2
expect VehicleCamera.aim -0.95 within 0.3
wait 3
hold down 3
expect Vehicle.reversing true
expect VehicleCamera.aim -8.5 within 0.01
