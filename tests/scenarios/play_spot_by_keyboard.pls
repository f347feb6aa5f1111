# A player drives straight into the first spot with the keyboard: the bar fills on the slowed
# clock, the parked cutscene plays and the level is won.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot Beginner
frames 2
expect GamePlayManager.parkingCount.text "0/1"
expect GamePlayManager.parkingBar.active false
hold up 4.6
expect GamePlayManager.parkingBar.active true
expect ClassicParkingSpot.startBar true
expect timescale 0.2
wait 1.2
expect ClassicParkingSpot.isCarParked true
expect GamePlayManager.parkingCount.text "1/1"
expect GamePlayManager.parkedCutsceneUi.active true
expect GamePlayManager.camLerp.active true
expect GamePlayManager.parkingBar.active false
expect timescale 1
wait 1.5
expect scene GameOver
expect pref int GameStatus 0
