# After the very first win (Beginner level 1) the road back through the menu and the garage offers
# level 2, the newest open level, and plays it.
profile fresh
pref int ProfileSubmit 1
pref int First 1
boot MainMenu
frames 2
click playButton
wait 4.6
expect scene Beginner
call GamePlayManager.levelComplete
wait 0.2
expect scene GameOver
frames 2
expect pref float LevelModeCleared 1
click Win_Lose_Canvas.nextButton
wait 4.6
expect scene MainMenu
click playButton
wait 4.6
expect scene RACING_GAME_GARAGE_demo_02
call UIManager.Cutscene
click playButton
expect UIManager.ModePanel.active true
click modeBeginner
wait 0.35
expect ParkingModeLevelSelectionUI.levelsBeginner[1].ParkingModeMissionUI.newState.activeSelf true
expect ParkingModeLevelSelectionUI.levelsBeginner[0].ParkingModeMissionUI.completeState.activeSelf true
expect ParkingModeLevelSelectionUI.levelsBeginner[0].ParkingModeMissionUI.starsText.text "★★★"
click beginnerLevel1
expect pref float selectedLevel0 1
wait 4.6
expect scene Beginner
expect GamePlayManager.levelText.text "LEVEL 2"
