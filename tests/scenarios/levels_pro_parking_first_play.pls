# The garage's very first play: no mode chosen yet, so the Beginner mode's index 0 travels to
# "Pro Parking", which starts its first parking level at once. The autopilot wins it by the
# rules; the very first result's next goes home, and from then on play opens the mode screen.
profile fresh
pref int ProfileSubmit 1
pref int First 1
pref int Cutscene 1
boot
wait 3.5
expect scene MainMenu
load RACING_GAME_GARAGE_demo_02
frames 2
click playCutscene
expect pref int PlayAd 0
click playButton
expect pref int PlayAd 1
expect pref int Mode 0
expect pref float selectedLevel0 0
expect LoadingPanel.sceneName "Pro Parking"
wait 4.6
expect scene "Pro Parking"
expect GamePlayManager.modeValue 0
expect GamePlayManager.currentMissionID 0
expect GamePlayManager.levelText.text "LEVEL 1"
# The car stands at the car park's entrance, not where its template left it.
expect GamePlayManager.playerCar.position 0,0,-55 within 0.01
expect GamePlayManager.currentMission.active true
wait 0.7
expect TutorialManager.leftControlsTutorial.active true
click okGotIt
wait 0.5
autopilot 150
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0
wait 0.5
click Win_Lose_Canvas.nextButton
expect pref int PlayOneLoop 1
expect LoadingPanel.sceneName "MainMenu"
wait 4.6
expect scene MainMenu
expect pref float selectedLevel0 0
# The second play goes through the garage to the mode screen.
load RACING_GAME_GARAGE_demo_02
frames 2
click playButton
expect scene RACING_GAME_GARAGE_demo_02
expect UIManager.ModePanel.active true
