# A player eases into the first bay with the keyboard. With the tail still over the line the bar
# stays off and the car rolls on under the driver's control; once the whole car is inside the
# lines the bar starts. The spot shows how much of the car is in and how far it is turned.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot Beginner
frames 2
hold up 3.6
hold space 1.5
expect ClassicParkingSpot.fractionInside 0.86 within 0.03
expect ClassicParkingSpot.angleOffAxis 0 within 0.5
expect ClassicParkingSpot.startBar false
expect GamePlayManager.parkingBar.active false
expect timescale 1
hold up 0.8
hold space 0.3
expect ClassicParkingSpot.fractionInside 0.99 within 0.01
expect ClassicParkingSpot.startBar true
expect GamePlayManager.parkingBar.active true
expect timescale 0.2
wait 1.5
expect ClassicParkingSpot.isCarParked true
wait 1.5
expect scene GameOver
expect pref int GameStatus 0
