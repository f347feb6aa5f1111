# The level row of a mode: looks by the cleared count, the scroll to the newest level, the scene
# each level loads, and stored values the row cannot use.
profile fresh
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int Mode 1
pref float LevelMode0Cleared 3
pref int LevelStars1_0 3
boot RACING_GAME_GARAGE_demo_02
frames 2
call ModeScript.SelectionMode 1
wait 0.35
expect object.lessonPanel.active true
expect ParkingModeLevelSelectionUI.clearedLevels 3
expect ParkingModeLevelSelectionUI.levels[2].ParkingModeMissionUI.completeState.activeSelf true
expect ParkingModeLevelSelectionUI.levels[2].ParkingModeMissionUI.lockedState.activeSelf false
expect ParkingModeLevelSelectionUI.levels[3].ParkingModeMissionUI.newState.activeSelf true
expect ParkingModeLevelSelectionUI.levels[3].ParkingModeMissionUI.lockedState.activeSelf false
expect ParkingModeLevelSelectionUI.levels[3].interactable true
expect ParkingModeLevelSelectionUI.levels[4].ParkingModeMissionUI.lockedState.activeSelf true
expect ParkingModeLevelSelectionUI.levels[4].interactable false
# Level 0 was won and keeps its stars; level 1 was counted without a win.
expect ParkingModeLevelSelectionUI.levels[0].ParkingModeMissionUI.starsText.text "★★★"
expect ParkingModeLevelSelectionUI.levels[1].ParkingModeMissionUI.starsText.text ""
expect ParkingModeLevelSelectionUI.lerp true
wait 1.2
expect ParkingModeLevelSelectionUI.lerp false
expect ParkingModeLevelSelectionUI.demoImage.fill 0
# Only the Average row is shown.
expect object.averageLevelRowStrip.active true
expect object.beginnerLevelRowStrip.active false
# A locked level offers the skip.
click averageLevel4Locked
expect object.watchVideoUnlockLevelPanel.active true
call WatchVideoSkipLevelHandler.noThankSkipLevel
expect object.watchVideoUnlockLevelPanel.active false
# Level 3 of mode 1 is played in "Industrial Environment".
click averageLevel3
expect pref float selectedLevel 3
expect LoadingPanel.sceneName "Industrial Environment"
wait 4.6
expect scene "Industrial Environment"
expect GamePlayManager.levelText.text "LEVEL 4"
expect GamePlayManager.currentMission.activeSelf true

# Count 0: nothing changes, no scroll; level 0 is new as laid out.
profile fresh
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int Mode 0
boot RACING_GAME_GARAGE_demo_02
frames 2
call ModeScript.SelectionMode 0
wait 0.35
expect ParkingModeLevelSelectionUI.lerpBegin false
expect ParkingModeLevelSelectionUI.levelsBeginner[0].ParkingModeMissionUI.newState.activeSelf true
expect ParkingModeLevelSelectionUI.levelsBeginner[1].ParkingModeMissionUI.lockedState.activeSelf true
call ParkingModeLevelSelectionUI.SelectLevel 0
expect pref float selectedLevel0 0
expect LoadingPanel.sceneName "Beginner"

# Count 25: every level complete, no new one, no scroll.
profile fresh
pref int Cutscene 1
pref int First 1
pref int ProfileSubmit 1
pref int Mode 2
pref float LevelMode1Cleared 25
boot RACING_GAME_GARAGE_demo_02
frames 2
call ModeScript.SelectionMode 2
wait 0.35
expect ParkingModeLevelSelectionUI.lerpExpert false
expect ParkingModeLevelSelectionUI.levelsExpert[0].ParkingModeMissionUI.completeState.activeSelf true
expect ParkingModeLevelSelectionUI.levelsExpert[24].ParkingModeMissionUI.completeState.activeSelf true
expect ParkingModeLevelSelectionUI.levelsExpert[24].ParkingModeMissionUI.newState.activeSelf false
# Mode 2 levels 20, 21 and 24 live in three scenes.
call ParkingModeLevelSelectionUI.SelectLevel 20
expect pref float selectedLevel2 20
expect LoadingPanel.sceneName "Pro Parking"
call ParkingModeLevelSelectionUI.SelectLevel 21
expect LoadingPanel.sceneName "Open area Forest"
call ParkingModeLevelSelectionUI.SelectLevel 24
expect LoadingPanel.sceneName "Industrial Environment"
# A level the row does not have is refused.
call ParkingModeLevelSelectionUI.SelectLevel 99
expect pref float selectedLevel2 24
expect LoadingPanel.sceneName "Industrial Environment"
wait 4.6
expect scene "Industrial Environment"
expect GamePlayManager.levelText.text "LEVEL 25"
expect GamePlayManager.currentMission.activeSelf true
load "Pro Parking"
frames 2
expect GamePlayManager.currentMission.activeSelf true

# A count above the row and a stray mode: the row keeps its own looks.
profile fresh
pref int Cutscene 1
pref int First 1
pref int ProfileSubmit 1
pref int Mode 0
pref float LevelModeCleared 40
boot RACING_GAME_GARAGE_demo_02
frames 2
call ModeScript.SelectionMode 0
wait 0.35
expect ParkingModeLevelSelectionUI.levelsBeginner[0].ParkingModeMissionUI.newState.activeSelf true
expect ParkingModeLevelSelectionUI.levelsBeginner[1].ParkingModeMissionUI.lockedState.activeSelf true
call ParkingModeLevelSelectionUI.Back
call ModeScript.SelectionMode 7
wait 0.35
expect ParkingModeLevelSelectionUI.modeValue 7
expect object.beginnerLevelRowStrip.active false
call ParkingModeLevelSelectionUI.SelectLevel 5
expect pref float selectedLevel0 0
expect LoadingPanel.sceneName "Industrial Environment"
