# Restart while test-driving an offered vehicle gives the previous one back.
profile fresh
pref int SelectedVehicleIndex 6
pref int VehicleToBuy 1
pref int 3TimeAdBuy 0
pref int LastStoredVehicle 2
boot Beginner
frames 2
call GamePlayManager.restart
expect pref int VehicleToBuy 0
expect pref int SelectedVehicleIndex 2
wait 4.1
expect scene Beginner

# Won through the video counter, the offered vehicle stays and the flag is cleared.
pref int SelectedVehicleIndex 6
pref int VehicleToBuy 1
pref int 3TimeAdBuy 1
boot Beginner
frames 2
call GamePlayManager.restart
expect pref int SelectedVehicleIndex 6
expect pref int 3TimeAdBuy 0

# A vehicle tried through the random panel is given back after one run.
pref int RangeRandomGamePlay 1
pref int SavePreviousValueGamePlay 3
pref int SelectedVehicleIndex 9
boot Beginner
frames 2
call GamePlayManager.levelFail
expect pref int SelectedVehicleIndex 3
expect pref int RangeRandomGamePlay 0

# The pause menu's way home marks the first loop as played.
boot Beginner
frames 2
call GamePlayManager.mainMenu
expect pref int PlayOneLoop 1
wait 1.25
expect scene MainMenu

# Restart runs the clock again, keeps the loading screen up for 4 s, then reloads the scene.
pref int Mode 0
boot Beginner
frames 2
call GamePlayManager.levelPause
expect timescale 0
call GamePlayManager.restart
expect timescale 1
expect GamePlayManager.loadingPanel.active true
wait 3.9
expect scene Beginner
expect GamePlayManager.loadingPanel.active true
wait 0.2
expect scene Beginner
expect GamePlayManager.loadingPanel.active false

# Home from the pause menu waits 1.2 s with the sound off.
boot Beginner
frames 2
call GamePlayManager.levelPause
call GamePlayManager.mainMenu
expect timescale 1
expect volume 0
wait 1.15
expect scene Beginner
wait 0.1
expect scene MainMenu
