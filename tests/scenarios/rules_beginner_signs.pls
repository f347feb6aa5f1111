# Signs in the Beginner levels themselves: the checkpoint run's school lane and bend limit, and
# the academy route's stop gate with its crossing, as the careful driver of the autopilot meets them.
profile fresh
pref float selectedLevel0 7
boot Beginner
wait 1
call GamePlayManager.pressContinue
autopilot 60
wait 0.5
expect scene GameOver
# The two signs and the ignition the level asks for.
expect pref int RulesFollowed 3
expect RuleReport.total 2
expect RuleReport.title.text "TRAFFIC RULES: 2 kept, 0 broken"

profile fresh
pref float selectedLevel0 17
boot Beginner
wait 1
call GamePlayManager.pressContinue
autopilot 60
wait 0.5
expect scene GameOver
expect RuleReport.total 1
# The autopilot stops at the gate and lets the crossing clear: kept, and a stop is not counted.
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"
expect pref int RulesFollowed 0
