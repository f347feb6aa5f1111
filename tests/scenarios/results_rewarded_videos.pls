# The result screen's videos through the ad networks of the built-in configuration.
profile fresh
boot
wait 3.5
expect scene MainMenu
pref int Mode 0
pref float selectedLevel0 4.0
pref float LevelModeCleared 9.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref float TotalEarning 0
load GameOver
wait 1
expect scene GameOver
expect pref float LevelEarning 400

# The double-cash video, watched to the end, pays twice the earning; closing one early pays nothing.
click Win_Lose_Canvas.watchAdButton
frames 2
ad B close
frames 2
expect pref float TotalEarning 0
expect Win_Lose_Canvas.watchAdButton.active true
wait 1
click Win_Lose_Canvas.watchAdButton
frames 2
ad B finish
frames 2
expect pref float TotalEarning 800
expect Win_Lose_Canvas.watchAdButton.active false
expect Win_Lose_Canvas.TotalEarningTopRightText.text "800"

# A failed level skipped through its video: the next level loads, nothing more is paid.
pref int Mode 0
pref float selectedLevel0 3.0
pref float LevelModeCleared 3.0
pref int SaveLevelNumberBeginner 3
pref int GameStatus 1
pref float TotalEarning 0
load GameOver
wait 1
expect pref float TotalEarning 80
click Win_Lose_Canvas.skipLevelButton
frames 2
ad B finish
frames 2
expect pref float selectedLevel0 4
expect pref float LevelModeCleared 4
expect pref int SaveLevelNumberBeginner 4
expect pref float TotalEarning 80
expect LoadingPanel.sceneName "Beginner"
wait 4.6
expect scene Beginner

# The free vehicle claimed through its video: twice the earning, then the main menu.
pref int Mode 0
pref float selectedLevel0 7.0
pref float LevelModeCleared 7.0
pref int SaveLevelNumberBeginner 7
pref int GameStatus 0
pref int Vehicle0 1
pref float TotalEarning 0
load GameOver
wait 2.2
expect Win_Lose_Canvas.megaRewardPanel.active true
click claimNow
frames 2
ad B finish
frames 2
expect pref float TotalEarning 1100
expect pref int Vehicle1 1
expect LoadingPanel.sceneName "MainMenu"
wait 4.6
expect scene MainMenu
