# Giving up from the pause menu fails the level even though the pause holds the clock.
profile fresh
boot Beginner
wait 1
call GamePlayManager.levelPause
expect timescale 0
click giveUpButton
expect pref int GameStatus 1
wait 1.1
expect scene GameOver
