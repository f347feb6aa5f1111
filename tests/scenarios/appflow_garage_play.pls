# A returning player goes from the garage's Play through the mode screen and the level row into
# their Beginner level.
profile fresh
pref int PlayAd 1
pref int PlayOneLoop 1
pref int First 1
pref int ProfileSubmit 1
pref int SelectedVehicleIndex 4
pref float selectedLevel0 3
pref float LevelModeCleared 3
pref float Mode 1.0
boot RACING_GAME_GARAGE_demo_02
wait 1
call VehicleSelection.play
expect pref int SelectedVehicleIndex 4
expect object.ModePanel.active true
expect object.selectVehiclePanel.active false
click modeBeginner
expect pref int Mode 0
wait 0.35
expect object.lessonPanel.active true
click beginnerLevel3
expect pref float selectedLevel0 3
wait 4.6
expect scene Beginner
expect GamePlayManager.levelText.text "LEVEL 4"
