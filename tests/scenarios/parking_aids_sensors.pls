# Parking sensors measure the gap from the bumpers to the nearest solid thing by ray casts, and
# beep faster as it closes. Level 2 of Beginner has a cone (radius 0.3 m) at (-4, 6); the car is
# 3.7 m long. Sensors are on by default in Beginner.
profile fresh
pref float selectedLevel0 1
boot Beginner
wait 1
call GamePlayManager.pressContinue
expect ParkingAids.sensorsOn true

# nose 1.85 m short of the cone's face (bumper at 3.85, face at 5.7)
place -4 2 0
wait frames 3
expect ParkingAids.frontDistance 1.85 within 0.05
expect ParkingAids.rearDistance -1
expect ParkingAids.beepInterval 0.529 within 0.01
# two seconds at 1.85 m: a beep at once, then one every 0.53 s
wait 2
expect sound sensorBeep 4 within 1

# closer: the beeps quicken
place -4 3.5 0
wait frames 3
expect ParkingAids.frontDistance 0.35 within 0.05
expect ParkingAids.beepInterval 0.133 within 0.01
# two more seconds at 0.35 m: about fifteen more
wait 2
expect sound sensorBeep 19 within 2

# past it, facing away: the rear sensor sees it (rear bumper at 6.65, face at 6.3)
place -4 8.5 0
wait frames 3
expect ParkingAids.frontDistance -1
expect ParkingAids.rearDistance 0.35 within 0.05

# nothing within 2.5 m: silent
place -4 -10 0
wait frames 3
expect ParkingAids.frontDistance -1
expect ParkingAids.beepInterval 0

# switched off in the settings: no gaps, no beeps
pref int ParkingSensors 2
place -4 3.5 0
wait frames 3
expect ParkingAids.sensorsOn false
expect ParkingAids.frontDistance -1
expect ParkingAids.beepInterval 0
