# Ten minutes of play with ads at the window's pace ("light"): interstitials come, but never
# while the car moves and never closer together than the cap (180 s).
profile fresh
boot
ads mode light
wait 4
expect scene MainMenu
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
pref float selectedLevel0 2
load Beginner
wait 2
hold up 2
ads dismiss
wait 18
ads dismiss
call GamePlayManager.levelPause
ads dismiss
call GamePlayManager.resume
wait 33
ads dismiss
ads report
expect ads interstitials >= 3
expect ads while-moving = 0
expect ads shortest-gap >= 180
expect ads held-back >= 5
