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

# Mode 1 reads its own index: index 4 shows "LEVEL 5" and logs level 5 for mode name "1".
# The analytics services come up with the splash, so the level is reached from there.
pref int Mode 1
pref float selectedLevel 4.0
pref float selectedLevel0 0
boot
wait 3.6
expect scene MainMenu
load Beginner
frames 2
expect GamePlayManager.modeValue 1
expect GamePlayManager.currentMissionID 4
expect GamePlayManager.levelText.text "LEVEL 5"
expect event game-analytics Mode_1_Start_Level_5
expect event app-analytics Mode_1_Start_Level_5

# A float "Mode" reads as mode 0, so the Beginner index is the one used.
pref float Mode 1.0
pref float selectedLevel0 3.7
boot Beginner
frames 2
expect GamePlayManager.modeValue 0
expect GamePlayManager.levelText.text "LEVEL 4"
expect GamePlayManager.currentMissionID 3

# The self-made level creates no vehicle at start; the editor asks for it later.
pref int Mode 4
boot Beginner
frames 2
expect GamePlayManager.playerCar null
call GamePlayManager.spawnPlayerCar
expect GamePlayManager.playerCar.active true
