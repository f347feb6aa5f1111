# Home from the pause menu mutes the level on its way out; the main menu gives the sound back, and
# so does the garage after a crash.
profile fresh
pref int Mode 0
pref int PlayOneLoop 1
boot Beginner
frames 2
call GamePlayManager.levelPause
call GamePlayManager.mainMenu
expect volume 0
wait 1.3
expect scene MainMenu
expect volume 1
click playButton
wait 4.6
expect scene RACING_GAME_GARAGE_demo_02
expect volume 1
