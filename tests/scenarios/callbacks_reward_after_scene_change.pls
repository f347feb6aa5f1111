# A rewarded video asked for on a screen that is gone when the network's reward arrives: the
# reward is dropped, the game goes on, and nothing is paid twice or to a screen that left.

# The level's skip-level video: asked for, the level left for the main menu, then the reward.
profile fresh
boot
wait 3.5
expect scene MainMenu
pref int Mode 0
pref float selectedLevel0 3
pref float LevelModeCleared 3
load Beginner
wait 1
call GamePlayManager.WatchAdForSkipLevel
frames 2
load MainMenu
frames 2
ad B finish
frames 2
expect scene MainMenu
expect pref float LevelModeCleared 3
expect pref float selectedLevel0 3

# The level's free-cash video.
pref float TotalEarning 100
load Beginner
wait 1
call GamePlayManager.FreeCash
call GamePlayManager.FreeCashWatchAd
frames 2
load MainMenu
frames 2
ad B finish
frames 2
expect pref float TotalEarning 100
timescale 1

# The level's random-vehicle video.
load Beginner
wait 1
call GamePlayManager.WatchAdToRandomBusTryGamePlay
frames 2
load MainMenu
frames 2
ad B finish
frames 2
expect scene MainMenu

# The main menu's shop coins and doubled daily reward, answered in the garage.
load MainMenu
wait 1
call MainMenu.OnClaimRewardShop
frames 2
load RACING_GAME_GARAGE_demo_02
frames 2
ad B finish
frames 2
expect pref float TotalEarning 100
pref int dailyReward 40
load MainMenu
wait 1
call MainMenu.OnDailyReward
wait 1
call MainMenu.OnWatchDailytRewardDouble
frames 2
load RACING_GAME_GARAGE_demo_02
frames 2
ad B finish
frames 2
expect pref float TotalEarning 100

# The garage's free-coins video, answered in the main menu.
load RACING_GAME_GARAGE_demo_02
wait 1
call UnlockStatic.openShopPanel
call UnlockStatic.showVideo
frames 2
load MainMenu
frames 2
ad B finish
frames 2
expect pref float TotalEarning 100

# Network B had no video: network A shows it and its paid notice comes after the scene change.
ad B fill rewarded off
pref float selectedLevel0 3
pref float LevelModeCleared 3
load Beginner
wait 1
call GamePlayManager.WatchAdForSkipLevel
frames 2
load MainMenu
frames 2
ad A finish
frames 2
expect pref float LevelModeCleared 3

# The same videos watched without leaving the screen still pay.
ad B fill rewarded on
wait 1
load RACING_GAME_GARAGE_demo_02
wait 1
call UnlockStatic.openShopPanel
call UnlockStatic.showVideo
frames 2
ad B finish
frames 2
expect pref float TotalEarning 400
load Beginner
wait 1
call GamePlayManager.WatchAdForSkipLevel
frames 2
ad B finish
frames 2
expect pref float LevelModeCleared 4
