# The very first result: the first three levels skip the earnings panel by themselves (their decline
# pays the level), and next goes to the main menu without paying again.
profile fresh
pref int Mode 0
pref float selectedLevel0 0.0
pref int GameStatus 0
boot GameOver
frames 2
expect Win_Lose_Canvas.victoryLosePanel.active false
expect Win_Lose_Canvas.restartMainNext.active true
expect pref float LevelEarning 200
expect pref float TotalEarning 200
click Win_Lose_Canvas.nextButton
expect pref int PlayOneLoop 1
expect pref float TotalEarning 200
expect Win_Lose_Canvas.loadingPanel.active true
expect LoadingPanel.sceneName "MainMenu"
wait 4.6
expect scene MainMenu
expect pref float selectedLevel0 0
expect pref int GameStatus 0

# The first three levels press their decline control by themselves; it pays this level's earning,
# not what the run before left in "LevelEarning".
profile fresh
pref int Mode 0
pref float selectedLevel0 1.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref float LevelEarning 77
boot GameOver
frames 2
expect pref float TotalEarning 250
expect pref float LevelEarning 250
expect Win_Lose_Canvas.victoryLosePanel.active false
expect Win_Lose_Canvas.totalEarnText.text "250"
wait 0.4
expect Win_Lose_Canvas.restartMainNext.active true

# Average level index 24 won, then next: paid with the burst counter, the earning and the stars
# shown; the screen stays until next is pressed again, then index 25 and the main menu 1 s later
# (a finished mode loads no level).
profile fresh
pref int Mode 1
pref float selectedLevel 24.0
pref float LevelMode0Cleared 24.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref int UNlockOneTime 1
boot GameOver
frames 2
expect pref float LevelEarning 1400
expect pref float LevelMode0Cleared 25
# Next waits in the row under the earnings panel; no thanks pays the earning and opens the row.
expect Win_Lose_Canvas.nextButton.active false
click Win_Lose_Canvas.noThanksLevelComplete
expect pref float TotalEarning 1400
wait 0.4
click Win_Lose_Canvas.nextButton
expect pref float TotalEarning 2800
expect Win_Lose_Canvas.coinsBurstFX.active true
expect Win_Lose_Canvas.starsFX.active true
expect Win_Lose_Canvas.levelEarnedText.active true
expect Win_Lose_Canvas.levelEarnedText.text "+1400"
wait 3
expect pref float selectedLevel 24
expect scene GameOver
expect LoadingPanel.sceneName ""
expect Win_Lose_Canvas.TotalEarningTopRightText.text "2800"
click Win_Lose_Canvas.nextButton
expect pref float TotalEarning 2800
expect pref float selectedLevel 25
expect pref int GameStatus 0
wait 1
expect LoadingPanel.sceneName "MainMenu"
wait 4.6
expect scene MainMenu
expect pref float TotalEarning 2800

# The burst counter: from the balance before the payout (3050) up to 3750, after a 0.5 s wait.
profile fresh
pref int Mode 0
pref float selectedLevel0 10.0
pref float LevelModeCleared 12.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref float TotalEarning 2350
boot GameOver
frames 2
click Win_Lose_Canvas.noThanksLevelComplete
expect pref float TotalEarning 3050
wait 0.4
click Win_Lose_Canvas.nextButton
expect pref float TotalEarning 3750
wait 0.45
expect Win_Lose_Canvas.TotalEarningTopRightText.text "3050"
wait 0.15
expect Win_Lose_Canvas.TotalEarningTopRightText.text 3450 within 200
wait 0.2
expect Win_Lose_Canvas.TotalEarningTopRightText.text "3750"

# Double cash with an earning of 200 pays 400 once (on top of the 200 the level's own decline paid);
# a following next pays nothing more.
profile fresh
pref int Mode 0
pref float selectedLevel0 0.0
pref int GameStatus 0
pref int PlayOneLoop 1
boot GameOver
frames 2
# (Level 0 skips the earnings panel, so the offer is called rather than pressed.)
call Win_Lose_Canvas.DoubleCashAd
expect Win_Lose_Canvas.lastAdRequest "MissionComplete2xReward_Rewarded_Ad"
call Win_Lose_Canvas.afterDoubleCashVideoCompleted
call Win_Lose_Canvas.afterDoubleCashVideoCompleted
expect pref float TotalEarning 600
expect Win_Lose_Canvas.watchAdButton.active false
expect Win_Lose_Canvas.noThanksLevelComplete.active false
expect Win_Lose_Canvas.totalEarnDialouge.active true
expect Win_Lose_Canvas.totalEarnText.text "600"
expect Win_Lose_Canvas.TotalEarningTopRightText.text "600"
expect Win_Lose_Canvas.homeNextContinueParent.active true
click Win_Lose_Canvas.nextButton
expect pref float TotalEarning 600
wait 1.1
expect pref float selectedLevel0 1
expect LoadingPanel.sceneName "Beginner"
wait 4.6
expect scene Beginner
expect pref float TotalEarning 600

# The Average win that makes the count 10 opens the Expert panel 1.5 s later, and only once.
profile fresh
pref int Mode 1
pref float selectedLevel 9.0
pref float LevelMode0Cleared 9.0
pref int GameStatus 0
pref int PlayOneLoop 1
boot GameOver
frames 2
expect pref float LevelMode0Cleared 10
expect pref int UNlockOneTime 1
wait 1.4
expect Win_Lose_Canvas.expertModeUnlockPanel.active false
wait 0.2
expect Win_Lose_Canvas.expertModeUnlockPanel.active true
click expertOk
expect Win_Lose_Canvas.expertModeUnlockPanel.active false
pref float selectedLevel 10.0
pref int GameStatus 0
boot GameOver
wait 2
expect Win_Lose_Canvas.expertModeUnlockPanel.active false
expect pref float LevelMode0Cleared 11

# The offered vehicle: three presses of the counter, "2", "1", "0 TIME'S AD", and the selected
# vehicle is owned on the third.
profile fresh
pref int Mode 0
pref float selectedLevel0 6.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref int SelectedVehicleIndex 6
boot GameOver
frames 2
expect Win_Lose_Canvas.selectedCarNo 6
expect Win_Lose_Canvas.AdTimes 3
expect Win_Lose_Canvas.AdCounter 0
click tryButton
expect Win_Lose_Canvas.carTryPanel.active true
click Win_Lose_Canvas.carTryPanel
expect Win_Lose_Canvas.carTryPanel.interactable false
expect object.driveLook.active false
expect object.counterLook.active true
click counterButton
expect Win_Lose_Canvas.watchAdForCarTxt.text "2 TIME'S AD"
expect pref int Vehicle6 0
click counterButton
expect Win_Lose_Canvas.watchAdForCarTxt.text "1 TIME'S AD"
click counterButton
expect Win_Lose_Canvas.watchAdForCarTxt.text "0 TIME'S AD"
expect pref int Vehicle6 1
expect pref int 3TimeAdBuy 1
expect object.lockedBadge.active false
expect object.ownedBadge.active true
call Win_Lose_Canvas.CounterCar
expect Win_Lose_Canvas.AdCounter 3

# Test-driving the offered vehicle: next with vehicle 6, the old one kept to give back.
profile fresh
pref int Mode 0
pref float selectedLevel0 6.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref int SelectedVehicleIndex 2
boot GameOver
frames 2
call Win_Lose_Canvas.LetsDrive
expect pref int LastStoredVehicle 2
expect pref int SelectedVehicleIndex 6
expect pref int VehicleToBuy 1
expect pref int AdDeciderIInON 1
wait 2.6
expect pref float selectedLevel0 7
expect LoadingPanel.sceneName "Beginner"

# Home pays the earning and goes to the main menu.
profile fresh
pref int Mode 2
pref float selectedLevel2 3.0
pref float LevelMode1Cleared 3.0
pref int GameStatus 0
pref int PlayOneLoop 0
pref float TotalEarning 10
boot GameOver
frames 2
expect pref float LevelMode1Cleared 4
expect pref int SaveLevelNumberExpert 1
call Win_Lose_Canvas.maninMenu
expect pref float TotalEarning 360
expect pref int PlayOneLoop 1
expect pref int GameStatus 0
expect LoadingPanel.sceneName "MainMenu"

# A result outside the three modes (the self-made level): level index 0, so the decline control is
# pressed by itself; no counter of any mode moves.
profile fresh
pref int Mode 4
pref float selectedLevel0 6.0
pref float LevelModeCleared 6.0
pref int SaveLevelNumberBeginner 3
pref int GameStatus 0
pref int PlayOneLoop 1
pref float LevelEarning 30
boot GameOver
frames 2
expect Win_Lose_Canvas.currentMissionID 0
expect pref float TotalEarning 200
expect pref float LevelEarning 200
expect Win_Lose_Canvas.victoryLosePanel.active false
expect pref float selectedLevel0 6
expect pref float LevelModeCleared 6
expect pref int SaveLevelNumberBeginner 3
