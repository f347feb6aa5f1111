# The car-unlock panel of the result screen: level 13 of the block ending at 20.
profile fresh
pref int Mode 1
pref float selectedLevel 12.0
pref float LevelMode0Cleared 12.0
pref int UNlockOneTime 1
pref int GameStatus 1
pref int PlayOneLoop 1
pref int Vehicle0 1
boot GameOver
expect CarUnlockWork.CurrentLevel 13
expect CarUnlockWork.TotalLevel 20
expect CarUnlockWork.TempDivider 0.3 within 0.0001
expect CarUnlockWork.FillerBar.fill 0.2 within 0.0001
expect CarUnlockWork.LevelShow.text "LVL  12/20"
expect CarUnlockWork.CarNum 1
expect CarUnlockWork.LockedPanel.active true
expect CarUnlockWork.UnLockedPanel.active false
wait 2.4
expect CarUnlockWork.FillerBar.fill 0.3 within 0.0001
expect CarUnlockWork.LevelShow.text "LVL  13/20"
wait 1
expect CarUnlockWork.UnLockedPanel.active false

# Level 10: the bar ends full, the offer controls hide, the vehicle is announced; taking it leaves
# for the main menu, paying the fail earning twice, and hands vehicle 1 to the garage.
profile fresh
pref int Mode 1
pref float selectedLevel 9.0
pref float LevelMode0Cleared 9.0
pref int UNlockOneTime 1
pref int GameStatus 1
pref int PlayOneLoop 1
pref int Vehicle0 1
boot GameOver
expect CarUnlockWork.WatchVideo.active false
expect CarUnlockWork.NoThanks.active false
expect CarUnlockWork.FillerBar.fill 0.9 within 0.0001
frames 2
expect pref float TotalEarning 140
wait 2.4
expect CarUnlockWork.FillerBar.fill 1
expect CarUnlockWork.LevelShow.text "LVL  10/10"
wait 0.7
expect CarUnlockWork.UnLockedPanel.active true
expect CarUnlockWork.ParticlesConfetti.active true
click noThanksCarButton
expect CarUnlockWork.IsUnlocked true
expect pref int SelectedVehicleIndex 1
expect pref float TotalEarning 420
expect LoadingPanel.sceneName "MainMenu"

# Level 5 with a cleared count of 14: the level lies in an earlier block, the bar stays at 0.
profile fresh
pref int Mode 1
pref float selectedLevel 4.0
pref float LevelMode0Cleared 14.0
pref int UNlockOneTime 1
pref int GameStatus 1
pref int PlayOneLoop 1
pref int Vehicle0 1
boot GameOver
expect CarUnlockWork.TotalLevel 20
expect CarUnlockWork.FillerBar.fill 0
wait 2.4
expect CarUnlockWork.FillerBar.fill 0
expect CarUnlockWork.LevelShow.text "LVL  5/20"

# The coin group of the result screen: ten coins burst with the fail payout, fly to the counter and
# the group hides itself 2 s after they leave.
profile fresh
pref int Mode 0
pref float selectedLevel0 5.0
pref int GameStatus 1
pref int PlayOneLoop 1
boot GameOver
frames 2
expect Win_Lose_Canvas.coinsBurstFX.active true
expect object.coinGroup.active true
expect object.coinGroup.childCount 10
expect object.coin0.active true
expect object.coin9.active true
wait 0.7
wait 0.55
expect object.coin0.active false
expect object.coin9.active false
expect object.coinGroup.active true
wait 1.6
expect object.coinGroup.active false
expect Win_Lose_Canvas.coinsBurstFX.active true
