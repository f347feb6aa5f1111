# A player reaches Expert level 20 the ordinary way: garage, Play, the mode screen, the Expert row.
# The level-scene table puts index 19 of the Expert mode in "Pro Parking", where the level waits
# behind its intro flight and both start prompts.
profile fresh
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int M3 0
pref float LevelMode0Cleared 25
pref float LevelModeCleared 25
pref float LevelMode1Cleared 19
boot
wait 3.5
load RACING_GAME_GARAGE_demo_02
wait 1
call VehicleSelection.play
frames 2
expect ModeScript.thirdModeLock.active false
click modeExpert
expect pref int Mode 2
wait 0.35
expect object.lessonPanel.active true
wait 1.2
click expertLevel19
frames 2
ad B close
expect pref float selectedLevel2 19
expect LoadingPanel.sceneName "Pro Parking"
wait 4.6
expect scene "Pro Parking"
frames 2
expect GamePlayManager.levelText.text "LEVEL 20"
expect GamePlayManager.currentMissionID 19
expect GamePlayManager.currentMission.name mission16
# Its intro flight shows the skip button; the player skips, then starts the car and belts up.
wait 2.2
click skipButton
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
expect Vehicle.seatBeltOn true
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect RuleLog.brokenCount 0
expect RuleLog.lastLine "KEPT  Reverse parking (reverseBayE19): reversed into the bay; this bay must be entered in reverse"
