# One progress rule behind every entry point: the level's skip, the result screen's skip and the
# result screen's win all read the whole level index (8.5 is index 8).
profile fresh
pref int Mode 0
pref float selectedLevel0 8.5
pref float LevelModeCleared 8
pref int SaveLevelNumberBeginner 7
boot Beginner
frames 2
call GamePlayManager.SkipMissionDone
expect pref float LevelModeCleared 9
expect pref int BuyOne 1
expect pref int SaveLevelNumberBeginner 0
expect pref float selectedLevel0 9

profile fresh
pref int Mode 0
pref float selectedLevel0 8.5
pref float LevelModeCleared 8
pref int SaveLevelNumberBeginner 7
pref int GameStatus 1
pref int PlayOneLoop 1
boot GameOver
frames 2
call Win_Lose_Canvas.skipAfterSuccessful
expect pref float LevelModeCleared 9
expect pref int BuyOne 1
expect pref int SaveLevelNumberBeginner 0
expect pref float selectedLevel0 9

# The win of 7.5 with 7 cleared is the eighth first win of the block: the bar fills, the flag is
# written, and the free vehicle follows 2 s later.
profile fresh
pref int Mode 0
pref float selectedLevel0 7.5
pref float LevelModeCleared 7
pref int SaveLevelNumberBeginner 7
pref int GameStatus 0
pref int PlayOneLoop 1
pref int Vehicle0 1
boot GameOver
frames 2
expect pref float LevelModeCleared 8
expect pref int BuyOne 1
expect pref int SaveLevelNumberBeginner 0
wait 2.1
expect Win_Lose_Canvas.megaRewardPanel.active true
expect pref int Vehicle1 1
expect Win_Lose_Canvas.filler.fill 1 within 0.001

# The next-level step moves the whole index on and never past 25.
profile fresh
pref int Mode 2
pref float selectedLevel2 24.5
pref float LevelMode1Cleared 3
pref int GameStatus 0
pref int PlayOneLoop 1
boot GameOver
frames 2
call Win_Lose_Canvas.waitForNextBTnClick
expect pref float selectedLevel2 25
wait 1.1
expect LoadingPanel.sceneName "MainMenu"

# Skipping a finished mode keeps its index at 25.
profile fresh
pref int Mode 0
pref float selectedLevel0 25
pref float LevelModeCleared 25
boot Beginner
frames 2
call GamePlayManager.SkipMissionDone
expect pref float selectedLevel0 25
