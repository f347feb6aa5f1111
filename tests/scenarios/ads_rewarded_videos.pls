# Rewarded videos through both ad networks, on the result screen's double-cash offer (400 coins
# earned, 800 when the video is watched).

# Network B sends its reward notice twice for one video: the reward is paid once.
profile fresh
boot
ad B duplicate-rewards on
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
expect pref float LevelEarning 400
click Win_Lose_Canvas.watchAdButton
frames 2
ad B finish
frames 2
expect pref float TotalEarning 800
expect event game-analytics impression
expect event app-analytics paid_ad_impression
expect event attribution paid_ad_impression
expect event attribution ad_revenue

# Network B has no video ready: network A shows one and pays the same reward, once, even when
# network A too repeats its notices.
profile fresh
boot
ad B fill rewarded off
ad A duplicate-rewards on
wait 3.5
pref int Mode 0
pref float selectedLevel0 4.0
pref float LevelModeCleared 9.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref float TotalEarning 0
load GameOver
wait 1
click Win_Lose_Canvas.watchAdButton
frames 2
expect event game-analytics shown:Rewarded
ad A finish
frames 2
expect pref float TotalEarning 800

# Network A's video that sends no paid notice: the player watched it, but only the paid notice
# grants, so nothing is paid.
profile fresh
boot
ad B fill rewarded off
ad A paid-notices off
wait 3.5
pref int Mode 0
pref float selectedLevel0 4.0
pref float LevelModeCleared 9.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref float TotalEarning 0
load GameOver
wait 1
click Win_Lose_Canvas.watchAdButton
frames 2
ad A finish
wait 1
expect pref float TotalEarning 0

# Neither network fills a video: nothing is shown and nothing is paid, however long one waits
# (network A tries to show its failed video, which clears its showing flag at once).
profile fresh
boot
ad A fill rewarded off
ad B fill rewarded off
wait 3.5
pref int Mode 0
pref float selectedLevel0 4.0
pref float LevelModeCleared 9.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref float TotalEarning 0
load GameOver
wait 1
click Win_Lose_Canvas.watchAdButton
wait 5
expect pref float TotalEarning 0
expect GoogleAdMobController.ShowingAd false

# A low-memory device: the configuration says network B, the video comes from network A.
profile fresh
ram 1024
boot
wait 3.5
expect DeviceRamCheck.Ram_Ok false
pref int Mode 0
pref float selectedLevel0 4.0
pref float LevelModeCleared 9.0
pref int GameStatus 0
pref int PlayOneLoop 1
pref float TotalEarning 0
load GameOver
wait 1
click Win_Lose_Canvas.watchAdButton
frames 2
ad A finish
frames 2
expect pref float TotalEarning 800

# Exactly the memory needed is enough.
ram 2048
boot
expect DeviceRamCheck.Ram_Ok true
