# The autopilot keeps every rule on the rules course: it holds at the stop line and lets the
# school crossing clear, yields, keeps under each limit, signals before both turns, waits for the
# mill light's green and backs into the guarded bay. Not one rule broken, nothing hit.
profile fresh
pref int Mode 0
pref float selectedLevel0 0
boot "Rules Course"
frames 2
autopilot 200
expect autopilot ended true
expect autopilot hit false
expect scene GameOver
expect pref int GameStatus 0
expect RuleLog.brokenCount 0
expect RuleLog.followedCount 10
expect pref int RulesNotFollowed 0
