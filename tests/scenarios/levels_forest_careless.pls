# The autopilot breaks one rule on purpose in "Open area Forest" level by the rules, with no hit: each careless drive breaks exactly the rule it was made for.
# Written by content/levels/tools/road_levels.py with the levels.

# Average level 7: First curve, careless about CurveAdvisorySpeed
profile fresh
pref int Mode 1
pref float selectedLevel 6
boot "Open area Forest"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke CurveAdvisorySpeed
print RuleLog.allLines

# Average level 8: Limit in the woods, careless about SpeedLimitSign
profile fresh
pref int Mode 1
pref float selectedLevel 7
boot "Open area Forest"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke SpeedLimitSign
print RuleLog.allLines

# Average level 9: School in the clearing, careless about SchoolSpeedLimit
profile fresh
pref int Mode 1
pref float selectedLevel 8
boot "Open area Forest"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke SchoolSpeedLimit
print RuleLog.allLines

# Average level 17: Double line hill, careless about DoubleLine
profile fresh
pref int Mode 1
pref float selectedLevel 16
boot "Open area Forest"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke DoubleLine
print RuleLog.allLines

# Average level 18: Bike path, careless about BikePathOnly
profile fresh
pref int Mode 1
pref float selectedLevel 17
boot "Open area Forest"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke BikePathOnly
print RuleLog.allLines

# Average level 23: Y junction, careless about DonotPassSign
profile fresh
pref int Mode 1
pref float selectedLevel 22
boot "Open area Forest"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke DonotPassSign
print RuleLog.allLines

# Expert level 9: Junction and bikes, careless about IndicatorChecker
profile fresh
pref int Mode 2
pref float selectedLevel2 8
boot "Open area Forest"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke IndicatorChecker
print RuleLog.allLines
