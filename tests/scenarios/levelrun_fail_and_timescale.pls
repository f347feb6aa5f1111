# A failure silences the game and reaches the result scene after 1 s.
profile fresh
boot Beginner
frames 2
call GamePlayManager.levelFail
expect pref int GameStatus 1
expect volume 0
wait 0.95
expect scene Beginner
wait 0.1
expect scene GameOver

# No delay runs at time scale 0; at 0.2 the 0.05 s delay lasts 0.25 s of real time.
boot Beginner
frames 2
timescale 0
call GamePlayManager.levelComplete
wait 5
expect scene Beginner
timescale 0.2
wait 0.23
expect scene Beginner
wait 0.05
expect scene GameOver
