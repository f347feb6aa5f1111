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
expect pref int RulesFollowed 2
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
# The autopilot rolls through the stop gate without stopping: broken, and nothing counted.
expect RuleReport.title.text "TRAFFIC RULES: 0 kept, 1 broken"
expect pref int RulesFollowed 0
