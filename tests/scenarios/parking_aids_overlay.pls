# The parking overlay reads the bay's own measures: how much of the car stands inside the lines
# and how far it is turned off the bay's axis, and whether the bay would take it.
# Level 2 of Beginner: a reverse bay of 3.0 x 5.5 m at (6, 6) facing 180, so a car parked tail
# first faces 0; the car is 1.7 x 3.7 m. Expected shares were worked out by sampling the footprint.
profile fresh
pref float selectedLevel0 1
boot Beginner
wait 1
call GamePlayManager.pressContinue
expect ParkingAids.spotNear false
expect ParkingAids.bayTouched false
expect ParkingAids.percentInside 0

# half out over the far line
place 6 8.75 0
wait frames 3
expect ParkingAids.percentInside 50 within 1
expect ParkingAids.wouldCount false

# half out over a side line
place 7.5 6 0
wait frames 3
expect ParkingAids.percentInside 50 within 1
expect ParkingAids.wouldCount false

# turned 30 degrees in the middle: almost all in, but too crooked to count
place 6 6 30
wait frames 3
expect ParkingAids.percentInside 99 within 1
expect ParkingAids.angleOff 30 within 0.5
expect ParkingAids.wouldCount false

# turned 30 degrees, 1.5 m toward the far line
place 6 7.5 30
wait frames 3
expect ParkingAids.percentInside 88 within 1.5
expect ParkingAids.angleOff 30 within 0.5

# nose first into a tail-first bay: all in, but 180 degrees off
place 6 6 180
wait frames 3
expect ParkingAids.percentInside 100
expect ParkingAids.angleOff 180 within 0.5
expect ParkingAids.wouldCount false

# near but not touching: shown, nothing inside, no angle yet
place 6 -2 0
wait frames 3
expect ParkingAids.spotNear true
expect ParkingAids.bayTouched false
expect ParkingAids.percentInside 0

# driven away: the overlay goes
place 6 -30 0
wait frames 3
expect ParkingAids.spotNear false

# fully in, straight: counts (the spot then takes the car and the level ends)
place 6 6 0
wait frames 3
expect ParkingAids.percentInside 100
expect ParkingAids.angleOff 0 within 0.5
expect ParkingAids.wouldCount true

wait 3
expect scene GameOver
