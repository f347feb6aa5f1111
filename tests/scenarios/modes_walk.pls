# A returning player walks the whole road: main menu, garage, Play, a mode, a level, gives up,
# and goes on from the result. Each step's full-screen ad is closed as a player would.
profile fresh
pref int PlayOneLoop 1
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int M3 2
pref float LevelMode0Cleared 2
boot
wait 3.5
expect scene MainMenu
click playButton
frames 2
ad B close
wait 4.6
expect scene RACING_GAME_GARAGE_demo_02
wait 1
click playButton
frames 2
# The garage-to-mode interstitial.
ad B close
expect object.ModePanel.active true
expect ModeScript.modePercentageAverage.text "8%"
click modeAverage
frames 2
# The interstitials keep their distance: the mode screen's comes too soon after the garage's.
wait 0.35
expect object.lessonPanel.active true
expect ParkingModeLevelSelectionUI.levels[2].ParkingModeMissionUI.newState.activeSelf true
wait 1.2
click averageLevel2
frames 2
# The level-selection interstitial.
ad B close
expect pref float selectedLevel 2
expect event game-analytics Mode_1_Selected_Level_3
wait 4.6
expect scene "Pro Parking"
frames 2
expect GamePlayManager.levelText.text "LEVEL 3"
expect event game-analytics Mode_1_Start_Level_3
wait 1
call GamePlayManager.levelPause
click giveUpButton
wait 1.2
expect scene GameOver
frames 2
expect pref int GameStatus 1
# The result of a lost level: its interstitial, then the fail banner and the fail row, which offers
# restart and skip, not next. Restart replays the same level in its own scene.
expect ads showing interstitial
ad B close
wait 3
expect placement Show_GameFail_Banner_Ad
expect no-placement Show_GameComplete_Banner_Ad
expect object.nextButton.active false
expect object.skipLevelButton.active true
placements clear
click restartBtn
expect placement Hide_GameFail_Banner_Ad
frames 2
ad B close
wait 6
expect scene "Pro Parking"
frames 2
expect GamePlayManager.levelText.text "LEVEL 3"
expect placement Hide_LoadingScreen_SquareBanner_Ad
expect placement Show_GamePlay_Banner_Ad
expect placement Show_Gameplay_SquareBanner_Ad

# A won level: the complete banner, then next pays and the second next leads to the next level,
# which the level-scene table puts in another scene.
placements clear
call GamePlayManager.levelComplete
wait 1
expect scene GameOver
expect pref int GameStatus 0
wait 3
expect placement Show_GameComplete_Banner_Ad
expect no-placement Show_GameFail_Banner_Ad
placements clear
click nextButton
wait 3
click nextButton
expect placement Hide_GameComplete_Banner_Ad
expect placement Show_LoadingScreen_SquareBanner_Ad
expect pref float selectedLevel 3
frames 2
ad B close
wait 6
expect scene "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 4"
expect placement Show_GamePlay_Banner_Ad
