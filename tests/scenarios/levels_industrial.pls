# The autopilot wins every "Industrial Environment" level by the rules, with no hit
# Written by content/levels/tools/road_levels.py with the levels.

# Average level 4: First light
profile fresh
pref int Mode 1
pref float selectedLevel 3
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 4"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 5: Stop at the works
profile fresh
pref int Mode 1
pref float selectedLevel 4
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 5"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 6: Yield to the yard
profile fresh
pref int Mode 1
pref float selectedLevel 5
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 6"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 13: One-way street
profile fresh
pref int Mode 1
pref float selectedLevel 12
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 13"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 14: No parking row
profile fresh
pref int Mode 1
pref float selectedLevel 13
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 14"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 15: Keep the box clear
profile fresh
pref int Mode 1
pref float selectedLevel 14
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 15"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 25: Loading dock
profile fresh
pref int Mode 1
pref float selectedLevel 24
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 25"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 4: Lights and lorries
profile fresh
pref int Mode 2
pref float selectedLevel2 3
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 4"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 5: Stop, then yield
profile fresh
pref int Mode 2
pref float selectedLevel2 4
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 5"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 6: Wrong way round
profile fresh
pref int Mode 2
pref float selectedLevel2 5
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 6"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 13: Shift change
profile fresh
pref int Mode 2
pref float selectedLevel2 12
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 13"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 14: Grid at dusk
profile fresh
pref int Mode 2
pref float selectedLevel2 13
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 14"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 15: Night shift
profile fresh
pref int Mode 2
pref float selectedLevel2 14
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 15"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 25: Last delivery
profile fresh
pref int Mode 2
pref float selectedLevel2 24
boot "Industrial Environment"
frames 2
expect GamePlayManager.levelText.text "LEVEL 25"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines
