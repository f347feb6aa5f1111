# The autopilot breaks one rule on purpose in "Industrial Environment" level by the rules, with no hit: each careless drive breaks exactly the rule it was made for.
# Written by content/levels/tools/road_levels.py with the levels.

# Average level 5: Stop at the works, careless about StopSign
profile fresh
pref int Mode 1
pref float selectedLevel 4
boot "Industrial Environment"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke StopSign
print RuleLog.allLines

# Average level 6: Yield to the yard, careless about YieldSign
profile fresh
pref int Mode 1
pref float selectedLevel 5
boot "Industrial Environment"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke YieldSign
print RuleLog.allLines

# Average level 13: One-way street, careless about DonotEnterSign
profile fresh
pref int Mode 1
pref float selectedLevel 12
boot "Industrial Environment"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke DonotEnterSign
print RuleLog.allLines

# Average level 14: No parking row, careless about NoParkingSign
profile fresh
pref int Mode 1
pref float selectedLevel 13
boot "Industrial Environment"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke NoParkingSign
print RuleLog.allLines

# Average level 15: Keep the box clear, careless about DonotBlock
profile fresh
pref int Mode 1
pref float selectedLevel 14
boot "Industrial Environment"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke DonotBlock
print RuleLog.allLines

# Average level 25: Loading dock, careless about ReverseParkingChecker
profile fresh
pref int Mode 1
pref float selectedLevel 24
boot "Industrial Environment"
frames 2
autopilot 120 careless
expect autopilot hit false
expect autopilot broke ReverseParkingChecker
print RuleLog.allLines
