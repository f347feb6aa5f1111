# A player's road to a road level: garage, Play, the Average mode, level 4, which plays in
# "Industrial Environment"; won by the rules, the result's Next goes on to level 5 in the same scene.
profile fresh
pref int PlayOneLoop 1
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int M3 2
pref float LevelMode0Cleared 3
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
ad B close
click modeAverage
frames 2
wait 1.6
click averageLevel3
frames 2
ad B close
expect pref float selectedLevel 3
wait 4.6
expect scene "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 4"
expect GamePlayManager.currentMission.name mission0
autopilot 200
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
wait 3
click noThanksLevelComplete
wait 2
# The first press counts the earning in, the second goes on.
click Win_Lose_Canvas.nextButton
wait 2
click Win_Lose_Canvas.nextButton
frames 2
ad B close
wait 6
expect scene "Industrial Environment"
frames 2
expect pref float selectedLevel 4
expect GamePlayManager.levelText.text "LEVEL 5"
expect GamePlayManager.currentMission.name mission1
