# Near the bay the chase view keeps the car and the bay together in the clear part of the
# screen: below the level's title and counters, above and between the driving controls.

# Level 1: the spot at (0, 10) facing +z. Behind it, beside it, and past it looking away.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot Beginner
wait 1
call GamePlayManager.pressContinue
place 0 -4 0
wait 3
expect GoalFraming.goal.name spot0
expect VehicleCamera.carInClear true
expect VehicleCamera.goalInClear true
place 8 9 0
wait 3
expect VehicleCamera.carInClear true
expect VehicleCamera.goalInClear true
place 0 22 0
wait 3
expect VehicleCamera.carInClear true
expect VehicleCamera.goalInClear true
# Straight above, north up, the same holds.
call VehicleCamera.setMode 2
place -9 4 90
wait 3
expect VehicleCamera.carInClear true
expect VehicleCamera.goalInClear true

# Level 2: a reverse bay; the car stands in front of it, nose away, about to back in.
profile fresh
pref int Mode 0
pref float selectedLevel0 1
boot Beginner
wait 1
call GamePlayManager.pressContinue
place 6 16 0
wait 3
expect VehicleCamera.carInClear true
expect VehicleCamera.goalInClear true

# The bus and its 12 m bay: the view sees more ground to hold both.
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 0
boot Beginner
wait 1
call GamePlayManager.pressContinue
place 6 -6 0
wait 3
expect VehicleCamera.carInClear true
expect VehicleCamera.goalInClear true
