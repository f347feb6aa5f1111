# A lesson chosen in the driving school's lesson list: its demonstration drives past the sign, the
# sign's explanation comes up, and skipping leads to that lesson's practice road, which the
# autopilot drives and parks at its end.
profile fresh
pref int Cutscene 1
pref int First 1
pref int ProfileSubmit 1
pref int PlayAd 1
boot RACING_GAME_GARAGE_demo_02
frames 2
call VehicleSelection.play
click drivingSchoolButton
click modeButton0
expect pref float Mode 0.0
expect object.lessonModeList.active true
expect object.lessonLevelRowStrip.childCount 11
wait 1
click lessonLevel2
expect pref float selectedLevel 2
click lessonLevelDrive
expect object.loadingPanel.active true
wait 5
expect scene Lesson
expect LessonModeCutsceneManager.level 2
expect object.lessonTitle.text "LESSON 3: SPEED LIMIT"
expect object.cutScene2.active true
expect object.cutScene0.active false
expect object.currentRoadSign.Image.sprite guideSpeedLimit80
expect object.currentRoadSign.size 200,200
# The car waits with its brake lights on, then drives off.
frames 2
expect object.carBrakesParent.active true
expect object.descriptionText.active false
expect object.dummyLoadingText.active true
expect object.skipButton.active false
wait 2
expect object.carBrakesParent.active false
expect CutsceneCar.carSpline.moving true
# At the sign the car pauses, the camera swings over to it and the explanation replaces the wait.
wait 6
expect object.descriptionText.active true
expect object.descriptionText.text "A speed limit sign gives the highest speed allowed from here on. Keep your speed under the number on the sign until the zone ends."
expect object.dummyLoadingText.active false
expect CamLerp.num 3
wait 1.6
expect object.skipButton.active true
click skipButton
expect object.skipButton.interactable false
wait 5
expect scene Day
frames 2
expect GamePlayManager.levelText.text "LESSON 3"
expect GamePlayManager.currentMission.name mission2
call GamePlayManager.pressContinue
autopilot 90
wait 1
expect scene GameOver
expect pref int GameStatus 0
expect RuleReport.title.text "TRAFFIC RULES: 1 kept, 0 broken"
