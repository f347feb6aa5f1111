# No-parking zone, the box junction and the reverse-parking guard.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
expect DrivingAcademyNotification.penaltyPanel.active false

# Stopping inside shows the -25 badge once; a second penalty 1 s later gets its own 2 s.
place 0 1.5 0
cruise 10
wait 1.2
cruise 0
wait 0.1
expect NoParkingSign.isCarParked true
expect DrivingAcademyNotification.penaltyPanel.active true
expect DrivingAcademyNotification.penaltyText.text -25
expect RuleLog.lastLine "BROKEN  No parking (noParkShops): stopped (0 km/h) in the no-parking zone, 25 points off; keep moving faster than 2 km/h here"
wait 1
expect RuleLog.count 1
call DrivingAcademyNotification.showPanelty 25
wait 1.5
expect DrivingAcademyNotification.penaltyPanel.active true
wait 0.6
expect DrivingAcademyNotification.penaltyPanel.active false
# Rolling out after the penalty counts nothing.
cruise 20
wait 3
expect DrivingAcademyNotification.noOfRulesFollowed 0
cruise off

# Driving through twice without stopping counts twice.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 1.5 0
cruise 20
wait 3
expect DrivingAcademyNotification.noOfRulesFollowed 1
place 0 1.5 0
wait 3
expect DrivingAcademyNotification.noOfRulesFollowed 2
expect NoParkingSign.isCarParked false
expect DrivingAcademyNotification.penaltyPanel.active false
expect RuleLog.lastLine "KEPT  No parking (noParkShops): drove through without stopping, slowest 20 km/h; stopping here means 2 km/h or below"
cruise off

# The box junction: one car's pass counts once, though the car brings two colliders through.
place 0 17.5 0
cruise 20
wait 2.9
expect DrivingAcademyNotification.noOfRulesFollowed 3
expect RuleLog.lastLine "KEPT  Do not block (boxJunction): crossed the box junction without stopping, at 20 km/h; stopping inside means 2 km/h or below"
cruise off

# Coming to rest in the box breaks it.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 0 17.5 0
cruise 20
wait 0.8
cruise 0
wait 0.1
expect DonotBlock.isCarParked true
expect RuleLog.lastLine "BROKEN  Do not block (boxJunction): stopped (0 km/h) inside the box junction; keep moving faster than 2 km/h until you are out of it"
cruise off

# Reverse guard: nosing into the bay switches the bay off until the car backs out of the guard.
place 6 80 0
expect ReverseParkingChecker.spotEnabled true
cruise 5
wait 3
cruise 0
wait 0.1
expect ReverseParkingChecker.spotEnabled false
expect RuleLog.lastLine "BROKEN  Reverse parking (reverseBay): drove in nose first; this bay must be entered in reverse"
# Deeper in, the tail crossing into the guard does not count as reversing in.
cruise 3
wait 1
cruise 0
expect ReverseParkingChecker.spotEnabled false
expect ReverseParkingChecker.reversedIn false
cruise -8
wait 4
cruise off
expect ReverseParkingChecker.spotEnabled true

# Reversing in: the guard switches itself off for good and the bay stays usable.
boot "Rules Course"
wait 1
call GamePlayManager.pressContinue
place 6 94 0
cruise -5
wait 3
cruise 0
wait 0.1
expect ReverseParkingChecker.reversedIn true
expect ReverseParkingChecker.spotEnabled true
expect ReverseParkingChecker.guardEnabled false
expect RuleLog.lastLine "KEPT  Reverse parking (reverseBay): reversed into the bay; this bay must be entered in reverse"
# Body and rear sensor cross the guard's edge together: no nose-first warning came first.
expect RuleLog.count 1
