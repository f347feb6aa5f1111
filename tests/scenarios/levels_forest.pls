# The autopilot wins every "Open area Forest" level by the rules, with no hit
# Written by content/levels/tools/road_levels.py with the levels.

# Average level 7: First curve
profile fresh
pref int Mode 1
pref float selectedLevel 6
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 7"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 8: Limit in the woods
profile fresh
pref int Mode 1
pref float selectedLevel 7
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 8"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 9: School in the clearing
profile fresh
pref int Mode 1
pref float selectedLevel 8
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 9"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 16: Zebra by the lodge
profile fresh
pref int Mode 1
pref float selectedLevel 15
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 16"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 17: Double line hill
profile fresh
pref int Mode 1
pref float selectedLevel 16
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 17"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 18: Bike path
profile fresh
pref int Mode 1
pref float selectedLevel 17
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 18"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 22: T junction
profile fresh
pref int Mode 1
pref float selectedLevel 21
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 22"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 23: Y junction
profile fresh
pref int Mode 1
pref float selectedLevel 22
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 23"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Average level 24: Forest school run
profile fresh
pref int Mode 1
pref float selectedLevel 23
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 24"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 7: Oncoming in the pines
profile fresh
pref int Mode 2
pref float selectedLevel2 6
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 7"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 8: School and zebra
profile fresh
pref int Mode 2
pref float selectedLevel2 7
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 8"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 9: Junction and bikes
profile fresh
pref int Mode 2
pref float selectedLevel2 8
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 9"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 16: Fork over the ridge
profile fresh
pref int Mode 2
pref float selectedLevel2 15
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 16"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 17: Winding school road
profile fresh
pref int Mode 2
pref float selectedLevel2 16
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 17"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 18: Bikes and the fork
profile fresh
pref int Mode 2
pref float selectedLevel2 17
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 18"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 22: Dusk crossing
profile fresh
pref int Mode 2
pref float selectedLevel2 21
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 22"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 23: Night forest
profile fresh
pref int Mode 2
pref float selectedLevel2 22
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 23"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines

# Expert level 24: The whole woods
profile fresh
pref int Mode 2
pref float selectedLevel2 23
boot "Open area Forest"
frames 2
expect GamePlayManager.levelText.text "LEVEL 24"
autopilot 300
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect pref int RulesNotFollowed 0
print RuleLog.allLines
