# A Beginner level starts where its data says and ends in the result scene.
profile fresh
pref int Mode 0
pref float selectedLevel0 2.0
boot Beginner
frames 2
expect GamePlayManager.levelText.text "LEVEL 3"
expect GamePlayManager.currentMissionID 2
expect GamePlayManager.modeValue 0
expect GamePlayManager.currentMission.active true
expect GamePlayManager.playerCar.position -10,0,-25 within 0.05
expect GamePlayManager.spawnPosBeginner[2].position -10,0,-25

# A win writes the outcome and reaches the result scene 0.05 s later.
call GamePlayManager.levelComplete
expect pref int GameStatus 0
expect GamePlayManager.loadingPanel.active true
frames 2
expect scene Beginner
frames 2
expect scene GameOver
