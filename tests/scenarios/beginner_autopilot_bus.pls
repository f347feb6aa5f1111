# The City Bus (10.5 m) wins every Beginner level: every bay it would not fit is painted 12 m long
# from the same entry line, 3.5 m wide, and the route's stop moves to the new middle. Where the car
# route turns too tightly for it, the level's routeLong swings wide or backs round first, as a bus
# driver would; level 20's lift and turntable are laid out for its size. It ends each level with
# its whole body inside the lines and nothing hit.

# A car that fits keeps the bay as drawn; the bus gets it lengthened inward.
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 6
pref float selectedLevel0 0.0
boot Beginner
frames 2
expect object.spot0.position 0,0,10
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 0.0
boot Beginner
frames 2
expect object.spot0.position 0,0,13.25

# A vehicle tried during a level drives it again from a fresh build, bays painted for it.
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 0.0
boot Beginner
frames 2
expect object.spot0.position 0,0,10
pref int SelectedVehicleIndex 10
call GamePlayManager.OnDrive
wait 10
expect scene Beginner
frames 2
expect object.spot0.position 0,0,13.25
autopilot 180
expect autopilot ended true
expect pref int GameStatus 0


# level 1
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 0.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 0
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 2
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 1.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 1
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 3
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 2.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 2
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 4
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 3.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 3
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 5
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 4.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 4
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 6
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 5.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 5
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 7
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 6.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 6
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 8
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 7.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 7
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 9
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 8.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 8
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 10
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 9.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 9
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 11
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 10.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 10
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 12
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 11.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 11
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 13
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 12.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 12
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 14
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 13.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 13
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 15
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 14.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 14
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 16
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 15.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 15
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 17
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 16.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 16
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 18
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 17.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 17
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 19
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 18.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 18
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 20
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 19.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 19
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 21
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 20.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 20
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 22
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 21.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 21
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 23
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 22.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 22
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 24
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 23.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 23
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# level 25
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 10
pref float selectedLevel0 24.0
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 24
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
