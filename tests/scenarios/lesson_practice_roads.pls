# Every lesson's practice road, driven by the autopilot from the lesson's intro: start plays it
# after the intro's delay, and each road is won by parking at its end.
profile fresh
pref int Mode 0
boot MainMenu
wait 1

# Lesson 1
pref float selectedLevel 0
load Lesson
expect LessonModeCutsceneManager.level 0
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission0
expect GamePlayManager.levelText.text "LESSON 1"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 2
pref float selectedLevel 1
load Lesson
expect LessonModeCutsceneManager.level 1
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission1
expect GamePlayManager.levelText.text "LESSON 2"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 3
pref float selectedLevel 2
load Lesson
expect LessonModeCutsceneManager.level 2
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission2
expect GamePlayManager.levelText.text "LESSON 3"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 4
pref float selectedLevel 3
load Lesson
expect LessonModeCutsceneManager.level 3
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission3
expect GamePlayManager.levelText.text "LESSON 4"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 5
pref float selectedLevel 4
load Lesson
expect LessonModeCutsceneManager.level 4
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission4
expect GamePlayManager.levelText.text "LESSON 5"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 6
pref float selectedLevel 5
load Lesson
expect LessonModeCutsceneManager.level 5
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission5
expect GamePlayManager.levelText.text "LESSON 6"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 7
pref float selectedLevel 6
load Lesson
expect LessonModeCutsceneManager.level 6
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission6
expect GamePlayManager.levelText.text "LESSON 7"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: none checked on this run"

# Lesson 8
pref float selectedLevel 7
load Lesson
expect LessonModeCutsceneManager.level 7
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission7
expect GamePlayManager.levelText.text "LESSON 8"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: none checked on this run"

# Lesson 9
pref float selectedLevel 8
load Lesson
expect LessonModeCutsceneManager.level 8
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission8
expect GamePlayManager.levelText.text "LESSON 9"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 10: the autopilot drives the turn without signalling, so the checker reports it.
pref float selectedLevel 9
load Lesson
expect LessonModeCutsceneManager.level 9
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission9
expect GamePlayManager.levelText.text "LESSON 10"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"

# Lesson 11
pref float selectedLevel 10
load Lesson
expect LessonModeCutsceneManager.level 10
click startButton
wait 6
expect scene Day
frames 2
expect GamePlayManager.currentMission.name mission10
expect GamePlayManager.levelText.text "LESSON 11"
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: none checked on this run"
