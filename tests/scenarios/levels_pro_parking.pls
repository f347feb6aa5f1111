# Every Pro Parking level of the Average and Expert modes, met as a player meets it: the
# controls tutorial confirmed, the intro flight waited out or skipped, the ignition and
# seat belt pressed when asked; then the autopilot drives the recorded route and wins
# with no hit and no rule broken.
# Written by scripts/gen_pro_parking.py with the level file.

# Average level 1: Car park: first bay
profile fresh
pref int Mode 1
pref float selectedLevel 0
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 0
expect GamePlayManager.levelText.text "LEVEL 1"
wait 0.7
expect TutorialManager.leftControlsTutorial.active true
click okGotIt
wait 0.5
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 2: Between parked cars
profile fresh
pref int Mode 1
pref float selectedLevel 1
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 1
expect GamePlayManager.levelText.text "LEVEL 2"
wait 0.5
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 3: Reverse bay
profile fresh
pref int Mode 1
pref float selectedLevel 2
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 2
expect GamePlayManager.levelText.text "LEVEL 3"
wait 0.5
click Vehicle.ignitionButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 10: Parallel parking
profile fresh
pref int Mode 1
pref float selectedLevel 9
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 9
expect GamePlayManager.levelText.text "LEVEL 10"
wait 0.5
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 11: Stop at the barrier
profile fresh
pref int Mode 1
pref float selectedLevel 10
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 10
expect GamePlayManager.levelText.text "LEVEL 11"
wait 0.5
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 12: One-way aisle
profile fresh
pref int Mode 1
pref float selectedLevel 11
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 11
expect GamePlayManager.levelText.text "LEVEL 12"
wait 0.5
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 19: Two bays
profile fresh
pref int Mode 1
pref float selectedLevel 18
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 18
expect GamePlayManager.levelText.text "LEVEL 19"
wait 0.5
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 20: Roof deck by the lift
profile fresh
pref int Mode 1
pref float selectedLevel 19
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 19
expect GamePlayManager.levelText.text "LEVEL 20"
wait 2.2
click skipButton
wait 0.5
click Vehicle.ignitionButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Average level 21: Parking school exam
profile fresh
pref int Mode 1
pref float selectedLevel 20
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 20
expect GamePlayManager.levelText.text "LEVEL 21"
wait 0.5
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 1: Full row
profile fresh
pref int Mode 2
pref float selectedLevel2 0
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 0
expect GamePlayManager.levelText.text "LEVEL 1"
wait 4
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 2: Tail first, full row
profile fresh
pref int Mode 2
pref float selectedLevel2 1
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 1
expect GamePlayManager.levelText.text "LEVEL 2"
wait 2.2
click skipButton
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 3: Tight parallel parking
profile fresh
pref int Mode 2
pref float selectedLevel2 2
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 2
expect GamePlayManager.levelText.text "LEVEL 3"
wait 4
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 10: Barrier and a full row
profile fresh
pref int Mode 2
pref float selectedLevel2 9
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 9
expect GamePlayManager.levelText.text "LEVEL 10"
wait 2.2
click skipButton
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 11: Two in a full row
profile fresh
pref int Mode 2
pref float selectedLevel2 10
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 10
expect GamePlayManager.levelText.text "LEVEL 11"
wait 4
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 12: One way and tail first
profile fresh
pref int Mode 2
pref float selectedLevel2 11
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 11
expect GamePlayManager.levelText.text "LEVEL 12"
wait 2.2
click skipButton
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 19: Roof deck by the lift, full
profile fresh
pref int Mode 2
pref float selectedLevel2 18
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 18
expect GamePlayManager.levelText.text "LEVEL 19"
wait 4
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 20: Down by the lift, tail first
profile fresh
pref int Mode 2
pref float selectedLevel2 19
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 19
expect GamePlayManager.levelText.text "LEVEL 20"
wait 2.2
click skipButton
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0

# Expert level 21: The final exam
profile fresh
pref int Mode 2
pref float selectedLevel2 20
boot "Pro Parking"
frames 2
expect GamePlayManager.currentMissionID 20
expect GamePlayManager.levelText.text "LEVEL 21"
wait 4
wait 0.5
click Vehicle.ignitionButton
wait 1.1
click Vehicle.seatBeltButton
autopilot 150
expect autopilot ended true
expect scene GameOver
expect pref int GameStatus 0
expect autopilot hit false
expect pref int RulesNotFollowed 0
expect RuleLog.brokenCount 0
