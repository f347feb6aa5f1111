# A fail pays the fail earning at once and offers twice that; leaving by restart pays it again and
# asks for the forced video.
profile fresh
pref int Mode 0
pref float selectedLevel0 5.0
pref float LevelModeCleared 6.0
pref int GameStatus 1
pref int PlayOneLoop 1
pref float TotalEarning 1000
boot GameOver
frames 2
expect Win_Lose_Canvas.loseBG.active true
expect Win_Lose_Canvas.winBG.active false
expect Win_Lose_Canvas.homeNextContinueParent.active true
expect Win_Lose_Canvas.nextButton.active false
expect Win_Lose_Canvas.noThanksLevelFail.active false
expect Win_Lose_Canvas.currentMissionID 5
expect pref float LevelEarning 100
expect pref float TotalEarning 1100
expect Win_Lose_Canvas.doubleRewardText.text "200"
expect Win_Lose_Canvas.missionEarningText.text "100"
expect Win_Lose_Canvas.shopEarning.text "1100"
expect Win_Lose_Canvas.coinsBurstFX.active true
# One labelled balance: the fail payout and the corner counter are the same label.
expect Win_Lose_Canvas.TotalEarningTopRightText.text "1100"
expect object.coinCounterLabel.text "BALANCE"
expect Win_Lose_Canvas.skipLevelButton.active true
expect pref float LevelModeCleared 6
click Win_Lose_Canvas.restartBtn
expect pref float TotalEarning 1200
expect Win_Lose_Canvas.lastAdRequest "GameFailedRestart_Rewarded_Ad"
expect pref int GameStatus 0
expect LoadingPanel.sceneName "Beginner"
expect object.tryCarsGroup.active false
wait 4.6
expect scene Beginner
expect pref float selectedLevel0 5

# Fail, random vehicle, drive: the same level with the drawn vehicle and no forced video; the next
# result screen gives the previous vehicle back.
profile fresh
pref int Mode 0
pref float selectedLevel0 4.0
pref int GameStatus 1
pref int PlayOneLoop 1
pref int SelectedVehicleIndex 3
pref float TotalEarning 0
boot GameOver
frames 2
expect pref float TotalEarning 90
click randomCarButton
expect Win_Lose_Canvas.lastAdRequest "TryCarVideo_Rewarded_Ad"
call Win_Lose_Canvas.BusTryRandom
expect Win_Lose_Canvas.randomPanel.active true
# The shuffle runs for a second; then say it landed on vehicle 5.
wait 1.2
expect pref int SavePreviousValue 3
expect pref int RangeRandom 1
pref int SavePreviousValue 3
pref int RangeRandom 1
pref int SelectedVehicleIndex 5
click driveBtn
expect Win_Lose_Canvas.lastAdRequest ""
expect pref int AdDeciderIInON 0
expect pref float TotalEarning 180
expect LoadingPanel.sceneName "Beginner"
wait 4.6
expect scene Beginner
expect pref int SelectedVehicleIndex 5
call GamePlayManager.levelFail
wait 1.2
expect scene GameOver
frames 2
expect pref int SelectedVehicleIndex 3
expect pref int RangeRandom 0

# Skip after a fail of Expert level index 16 with block counter 8: the second block's flag is
# written without a vehicle, and the level of index 17 loads. A second delivery changes nothing.
profile fresh
pref int Mode 2
pref float selectedLevel2 16.0
pref float LevelMode1Cleared 17.0
pref int SaveLevelNumberExpert 8
pref int GameStatus 1
pref int PlayOneLoop 1
boot GameOver
frames 2
click Win_Lose_Canvas.skipLevelButton
expect Win_Lose_Canvas.lastAdRequest "SkipMissionGameFailed_Rewarded_Ad"
call Win_Lose_Canvas.skipAfterSuccessful
call Win_Lose_Canvas.skipAfterSuccessful
expect pref int BuyTwoExpert 1
expect pref int SaveLevelNumberExpert 0
expect pref float selectedLevel2 17
expect pref float LevelMode1Cleared 17
expect pref int GameStatus 0
expect pref int Vehicle2 0
expect Win_Lose_Canvas.homeBtn.interactable false
expect Win_Lose_Canvas.restartBtn.interactable false
expect Win_Lose_Canvas.skipLevelButton.interactable false
expect LoadingPanel.sceneName "Open area Forest"

# Without an internet connection the video offers do nothing.
profile fresh
pref int Mode 0
pref int GameStatus 1
pref int PlayOneLoop 1
online false
boot GameOver
frames 2
click Win_Lose_Canvas.skipLevelButton
click randomCarButton
call Win_Lose_Canvas.DoubleCashAd
expect Win_Lose_Canvas.lastAdRequest ""
expect scene GameOver

# After a fail the earnings panel's decline pays once more and opens the end menu with its next
# control locked.
profile fresh
pref int Mode 1
pref float selectedLevel 6.0
pref float LevelMode0Cleared 9.0
pref int SaveLevelNumber 4
pref int GameStatus 1
pref int PlayOneLoop 1
pref int UNlockOneTime 1
boot GameOver
wait 1.1
expect Win_Lose_Canvas.filler.fill 0.5 within 0.001
expect pref float TotalEarning 110
click Win_Lose_Canvas.noThanksLevelComplete
expect pref float TotalEarning 220
expect Win_Lose_Canvas.restartMainNext.active true
# After no thanks the fail screen has one row: home, restart, random vehicle and skip, no next.
expect Win_Lose_Canvas.homeNextContinueParent.active true
expect Win_Lose_Canvas.nextButton.active false
expect Win_Lose_Canvas.homeBtn.active true
expect Win_Lose_Canvas.restartBtn.active true
expect Win_Lose_Canvas.levelEarnedText.text "+110"
