# The eighth first win of the first Beginner block fills the bar and grants the first vehicle
# not owned, 2 s later; declining it pays twice and opens the garage.
profile fresh
pref int Mode 0
pref float selectedLevel0 7.0
pref float LevelModeCleared 7.0
pref int SaveLevelNumberBeginner 7
pref int GameStatus 0
pref int PlayOneLoop 1
pref int Vehicle0 1
pref int Vehicle1 1
pref float TotalEarning 1000
boot GameOver
frames 2
expect scene GameOver
expect Win_Lose_Canvas.winBG.active true
expect Win_Lose_Canvas.loseBG.active false
expect pref float LevelEarning 550
expect Win_Lose_Canvas.missionEarningText.text "550"
expect Win_Lose_Canvas.doubleRewardText.text "1100"
expect pref float LevelModeCleared 8
expect pref int BuyOne 1
expect pref int SaveLevelNumberBeginner 0
expect Win_Lose_Canvas.unLockBus 2
expect Win_Lose_Canvas.tryCars[2].active true
expect Win_Lose_Canvas.tryCars[1].active false
# Nothing is paid yet on a win of a later level.
expect pref float TotalEarning 1000
wait 1.1
expect Win_Lose_Canvas.filler.fill 1 within 0.001
expect Win_Lose_Canvas.megaRewardPanel.active false
expect pref int Vehicle2 0
wait 1
expect Win_Lose_Canvas.megaRewardPanel.active true
expect pref int Vehicle2 1
expect pref int SelectedVehicleIndex 2

# Declined: twice the level earning, then the garage.
click noThanksMegaReward
expect Win_Lose_Canvas.megaRewardPanel.active false
expect pref float TotalEarning 2100
expect Win_Lose_Canvas.TotalEarningTopRightText.text "2100"
expect pref int MegaReward 0
expect pref int GameStatus 0
expect Win_Lose_Canvas.loadingPanel.active true
# The garage is loaded through the loading overlay.
expect LoadingPanel.sceneName "RACING_GAME_GARAGE_demo_02"
expect pref int Vehicle2 1
expect pref int SelectedVehicleIndex 2

# Claimed through the video instead: the same double payout, once, and the main menu.
profile fresh
pref int Mode 0
pref float selectedLevel0 7.0
pref float LevelModeCleared 7.0
pref int SaveLevelNumberBeginner 7
pref int GameStatus 0
pref int PlayOneLoop 1
pref int Vehicle0 1
pref float TotalEarning 1000
boot GameOver
wait 2.1
expect Win_Lose_Canvas.megaRewardPanel.active true
expect pref int Vehicle1 1
expect pref int SelectedVehicleIndex 1
click claimNow
expect Win_Lose_Canvas.lastAdRequest "Show_Rewarded_Video"
# The video's reward, delivered twice by a faulty network, pays once.
call Win_Lose_Canvas.NoThanksMegaRewardCalim
call Win_Lose_Canvas.NoThanksMegaRewardCalim
expect pref float TotalEarning 2100
expect Win_Lose_Canvas.megaRewardPanel.active false
expect LoadingPanel.sceneName "MainMenu"
wait 4.6
expect scene MainMenu
expect pref int Vehicle1 1

# A replay of an older level moves no counter; the bar shows the block counter as it is.
profile fresh
pref int Mode 0
pref float selectedLevel0 3.0
pref float LevelModeCleared 10.0
pref int SaveLevelNumberBeginner 5
pref int GameStatus 0
pref int PlayOneLoop 1
pref int Vehicle0 1
boot GameOver
wait 1.1
expect pref float LevelModeCleared 10
expect pref int SaveLevelNumberBeginner 5
expect pref int BuyTwo 0
expect Win_Lose_Canvas.filler.fill 0.625 within 0.001
expect Win_Lose_Canvas.unLockBus 1
wait 1.5
expect Win_Lose_Canvas.megaRewardPanel.active false

# Every vehicle up to 10 owned: no counting, no bar, no try button.
profile fresh
pref int Mode 0
pref float selectedLevel0 7.0
pref float LevelModeCleared 7.0
pref int SaveLevelNumberBeginner 7
pref int GameStatus 0
pref int PlayOneLoop 1
pref int Vehicle0 1
pref int Vehicle1 1
pref int Vehicle2 1
pref int Vehicle3 1
pref int Vehicle4 1
pref int Vehicle5 1
pref int Vehicle6 1
pref int Vehicle7 1
pref int Vehicle8 1
pref int Vehicle9 1
pref int Vehicle10 1
boot GameOver
frames 2
expect Win_Lose_Canvas.isBuyAllVehicles true
expect pref int SaveLevelNumberBeginner 7
expect pref int BuyOne 0
expect pref float LevelModeCleared 8
expect Win_Lose_Canvas.bgBar.active false
expect Win_Lose_Canvas.tryButton.active false
expect Win_Lose_Canvas.tryCars[10].active false
