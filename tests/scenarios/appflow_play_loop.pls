# Once a level has been left, Play leads to the garage and asks for the main-menu-play
# interstitial (served by network B in the built-in ad configuration).
profile fresh
boot
wait 3.5
expect scene MainMenu
pref int PlayOneLoop 1
pref float selectedLevel0 6
call MainMenu.NextBtnFun
expect LoadingPanel.sceneName RACING_GAME_GARAGE_demo_02
expect pref int Vehicle 1
expect pref float selectedLevel0 6
frames 2
ad B close
wait 4.4
expect scene MainMenu
wait 0.2
expect scene RACING_GAME_GARAGE_demo_02
expect UIManager.earning.text 0

pref float selectedLevel0 0
# A second Play inside the overlay's wait changes the scene it loads: the last one wins.
load MainMenu
frames 2
call MainMenu.NextBtnFun
wait 2
call LoadingPanel.LoadScene Beginner
wait 2.6
expect scene Beginner
