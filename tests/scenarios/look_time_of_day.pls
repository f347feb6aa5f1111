# The world is drawn in the live level's light: a night level at night, a dusk level at dusk, and
# every other screen by day once the level is left.

# A night level, played to its end: the result screen and the menu after it are in daylight.
profile fresh
pref int Mode 2
pref float selectedLevel2 2
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 2
expect light night
wait 4.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
expect light night
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect light day
wait 1
wait 0.4
click Win_Lose_Canvas.nextButton
wait 5
expect scene MainMenu
expect light day

# A dusk level, left from the pause menu's home button.
profile fresh
pref int Mode 2
pref float selectedLevel2 0
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 0
expect light dusk
wait 4.5
call GamePlayManager.levelPause
click homeButton
wait 5
expect scene MainMenu
expect light day

# The same scene's day levels stay in daylight, and the garage is daylight too.
profile fresh
pref int Mode 1
pref float selectedLevel 0
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 0
expect light day
load RACING_GAME_GARAGE_demo_02
expect light day
