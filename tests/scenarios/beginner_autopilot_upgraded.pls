# Every Beginner level is still won on its recorded route with every upgrade at level 5:
# quicker, faster, harder-braking and grippier, the car still parks where the levels expect.

# vehicle 0, level 1
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 0.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 0
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 2
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 1.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 1
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 3
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 2.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 2
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 4
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 3.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 3
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 5
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 4.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 4
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 6
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 5.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 5
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 7
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 6.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 6
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 8
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 7.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 7
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 9
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 8.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 8
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 10
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 9.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 9
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 11
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 10.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 10
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 12
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 11.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 11
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 13
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 12.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 12
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 14
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 13.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 13
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 15
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 14.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 14
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 16
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 15.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 15
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 17
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 16.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 16
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 18
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 17.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 17
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 19
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 18.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 18
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 20
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 19.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 19
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 21
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 20.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 20
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 22
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 21.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 21
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 23
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 22.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 22
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 24
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 23.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 23
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 0, level 25
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 0
pref float selectedLevel0 24.0
pref int 0CurrentEngineLevel 5
pref int 0CurrentTurboLevel 5
pref int 0CurrentBrakeLevel 5
pref int 0CurrentSuspensionLevel 5
pref int 0CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 24
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 1
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 0.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 0
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 2
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 1.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 1
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 3
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 2.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 2
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 4
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 3.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 3
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 5
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 4.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 4
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 6
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 5.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 5
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 7
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 6.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 6
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 8
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 7.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 7
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 9
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 8.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 8
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 10
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 9.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 9
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 11
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 10.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 10
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 12
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 11.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 11
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 13
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 12.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 12
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 14
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 13.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 13
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 15
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 14.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 14
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 16
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 15.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 15
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 17
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 16.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 16
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 18
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 17.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 17
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 19
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 18.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 18
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 20
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 19.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 19
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 21
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 20.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 20
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 22
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 21.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 21
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 23
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 22.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 22
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 24
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 23.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 23
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false

# vehicle 7, level 25
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 7
pref float selectedLevel0 24.0
pref int 7CurrentEngineLevel 5
pref int 7CurrentTurboLevel 5
pref int 7CurrentBrakeLevel 5
pref int 7CurrentSuspensionLevel 5
pref int 7CurrentNitroLevel 5
boot Beginner
frames 2
expect GamePlayManager.currentMissionID 24
autopilot 180
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
