# Steering into a red hard hurdle ends the level at once, whatever the health: the car loses
# its engine and controls, the crash camera takes over and the result scene reports a failure.
profile fresh
pref int Mode 0
pref float selectedLevel0 12
boot Beginner
frames 2
hold up 3
key right down
hold up 0.3
key right up
hold up 3
expect Vehicle.controlEnabled false
expect Vehicle.engineOn false
expect TriggeringManager.carHealth 5
expect GamePlayManager.camLerp.active true
expect GamePlayManager.parkedCutsceneUi.active false
wait 2
expect scene GameOver
expect pref int GameStatus 1
