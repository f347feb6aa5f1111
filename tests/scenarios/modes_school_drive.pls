# The parking list's Drive plays the level chosen in it: the Average level of that index, in the
# scene the level-scene table gives it, though the four-mode screen left "Mode" as a float.
profile fresh
pref int Cutscene 1
pref int First 1
pref int ProfileSubmit 1
pref int PlayAd 1
pref float LevelMode0Cleared 5
pref float LevelMode1Cleared 4
boot RACING_GAME_GARAGE_demo_02
frames 2
call VehicleSelection.play
click drivingSchoolButton
click modeButton1
expect pref float Mode 1.0
wait 1.2
click parkingLevel3
expect pref float selectedLevel 3
click parkingLevelDrive
expect pref int Mode 1
wait 5
expect scene "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 4"
