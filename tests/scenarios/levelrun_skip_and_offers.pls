# Skipping Beginner index 8 closes the first block of eight.
profile fresh
pref int Mode 0
pref float selectedLevel0 8
pref float LevelModeCleared 8
pref int SaveLevelNumberBeginner 7
boot Beginner
frames 2
call GamePlayManager.SkipMissionDone
expect pref float LevelModeCleared 9
expect pref int BuyOne 1
expect pref int SaveLevelNumberBeginner 0
expect pref float selectedLevel0 9
wait 3.9
expect scene Beginner
expect LoadingPanel.sceneName ""
wait 0.2
expect LoadingPanel.sceneName "Beginner"
wait 4.6
expect scene Beginner
expect GamePlayManager.levelText.text "LEVEL 10"

# Skipping the last level finishes the mode and leads to the main menu.
pref float selectedLevel0 24
pref float LevelModeCleared 24
boot Beginner
frames 2
call GamePlayManager.SkipMissionDone
expect pref float selectedLevel0 25
wait 8.7
expect scene MainMenu

# Free cash adds exactly 500 to the float balance and lets the clock run again.
pref float TotalEarning 1000.5
boot Beginner
frames 2
call GamePlayManager.FreeCash
expect timescale 0
expect GamePlayManager.freeCashPanel.active true
call GamePlayManager.AfterCashRewardAd
expect pref float TotalEarning 1500.5
expect timescale 1
expect GamePlayManager.freeCashPanel.active false

# The cleared count is compared with the whole level index, not the stored float.
pref int Mode 0
pref float selectedLevel0 8.5
pref float LevelModeCleared 8
pref int SaveLevelNumberBeginner 7
pref int BuyOne 0
boot Beginner
frames 2
call GamePlayManager.SkipMissionDone
expect pref float LevelModeCleared 9
expect pref int BuyOne 1
expect pref float selectedLevel0 9

# A retry in the self-made level plays that scene again, never a level of another mode.
pref int Mode 4
boot Beginner
frames 2
call GamePlayManager.OnDrive
expect GamePlayManager.loadingPanel.active true
wait 4.1
expect LoadingPanel.sceneName "Beginner"
