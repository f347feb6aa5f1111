# What the analytics services hear on the road from the splash to a level.
profile fresh
boot
wait 1.6
expect event game-analytics Game_Start
expect event event-reporting Game_Start
expect no-event app-analytics Game_Start
expect no-event game-analytics Open_First
wait 2
expect scene MainMenu

# A level start: a progression start to the game-analytics service, the same name to the other
# two; nothing of the next level yet.
pref int Mode 0
pref float selectedLevel0 2
load Beginner
frames 2
expect event game-analytics Mode_0_Start_Level_3
expect event event-reporting Mode_0_Start_Level_3
expect event app-analytics Mode_0_Start_Level_3
expect no-event game-analytics Mode_0_Start_Level_4

# Pausing and resuming report through the facade.
call GamePlayManager.levelPause
call GamePlayManager.resume
expect event game-analytics Game_Pause_Resume
expect event app-analytics Game_Pause_Resume

# A network-A interstitial reports its events and its revenue.
call RemoteValues.Show_Admob_Direct_Interstitial
frames 1
expect event game-analytics shown:Interstitial
ad A finish
frames 1
expect event attribution ad_revenue
