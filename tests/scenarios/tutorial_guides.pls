# Road-sign guides: a box on the road of "Checkpoint run" shows the stop guide in slow motion.
profile fresh
pref int Mode 0
pref float selectedLevel0 7
boot Beginner
frames 2
expect TutorialManager.guideDialogue.active false
expect object.tutorialBox0.TutorialTriggerCube.triggerThing Stop
wait 0.3
click Vehicle.ignitionButton
key up down
wait 2
key up up
expect TutorialManager.guidesShown 1
expect object.tutorialBox0.TutorialTriggerCube.isTrigger true
expect timescale 0.0325
expect TutorialManager.isGuideDialougeOn true
expect TutorialManager.signNameText.text "STOP SIGN"
expect TutorialManager.guideDialogueText.text "THERE IS STOP SIGN, STOP CAR"
expect TutorialManager.trafficSign.Image.sprite guideStop

# 0.09 s of the slowed clock is about 2.8 s: still slowed just before, the panel gone just after
# and the clock on its way back, at full speed 0.75 s of real time later.
wait 2.4
expect timescale 0.0325
expect TutorialManager.guideDialogue.active true
wait 0.6
expect TutorialManager.guideDialogue.active false
expect TutorialManager.speedDialouge.active false
expect TutorialManager.isGuideDialougeOn false
expect timescale 0.4 within 0.38
wait 0.8
expect timescale 1

# Back out through the box and in again: a fired box stays quiet.
hold down 4
expect Vehicle.position 0,0,-38 within 1.5
key up down
wait 3
key up up
expect Vehicle.position 0,0,-29 within 1.5
expect TutorialManager.guidesShown 1
expect timescale 1

# The ease back follows an ease-in curve on real time: half way through, a quarter of the way up.
call TutorialManager.showTutorialGuide Yield
expect TutorialManager.signNameText.text "YIELD SIGN"
call TutorialManager.hideAfterSeconds
frames 22
expect timescale 0.2744 within 0.03
# The guide's own close still falls due on the quickening clock and starts the return again.
wait 1.2
expect timescale 1

# The left-turn guide: picture at its own size, scale 1.45, placed at (-266, 95), the left
# indicator offered, and the game stays slowed until the close control.
call TutorialManager.showTutorialGuide LeftTurn
expect TutorialManager.signNameText.text "LEFT TURN"
expect TutorialManager.guideDialogueText.text "USE LEFT INDICATOR"
expect TutorialManager.trafficSign.Image.sprite guideLeftTurn
expect TutorialManager.trafficSign.size 117.241,117.241 within 0.01
expect TutorialManager.trafficSign.scale 1.45,1.45,1.45
expect TutorialManager.trafficSign.anchoredPosition -266,95
expect TutorialManager.leftTurnBg.active true
expect TutorialManager.rightTurnBg.active false
expect CustomLevelUi.leftIndicatorButton.active true
wait 6
expect timescale 0.0325
expect TutorialManager.guideDialogue.active true
click guideCloseButton
expect TutorialManager.guideDialogue.active false
wait 0.8
expect timescale 1

# The right-turn guide waits too, with its own background.
call TutorialManager.showTutorialGuide 2
expect TutorialManager.signNameText.text "RIGHT TURN"
expect TutorialManager.rightTurnBg.active true
expect TutorialManager.leftTurnBg.active false
wait 4
expect TutorialManager.isGuideDialougeOn true
click guideCloseButton
wait 0.8

# The no-turn guide mirrors its picture; a stop guide after it shows the sign the right way round.
call TutorialManager.showTutorialGuide NoTurn
expect TutorialManager.signNameText.text "NO TURN SIGN"
expect TutorialManager.trafficSign.scale -0.5853267,0.5853267,0.5853267
expect TutorialManager.trafficSign.anchoredPosition -306,121
call TutorialManager.showTutorialGuide Stop
expect TutorialManager.trafficSign.scale 1,1,1
expect TutorialManager.trafficSign.size 170,170

# A guide started while another shows replaces its texts; the first guide's close still runs.
wait 1.5
call TutorialManager.showTutorialGuide T_Section
expect TutorialManager.signNameText.text "T INTERCECTION"
expect TutorialManager.guideDialogueText.text "THERE IS T INTERSECTION AHEAD, TURN CAREFULLY"
expect TutorialManager.trafficSign.scale 0.5853267,0.5853267,0.5853267
wait 1.4
expect TutorialManager.guideDialogue.active false
wait 3
expect timescale 1

# A value outside the table only slows the game and shows the panel as it was.
call TutorialManager.showTutorialGuide 40
expect timescale 0.0325
expect TutorialManager.guideDialogue.active true
expect TutorialManager.signNameText.text "T INTERCECTION"
call TutorialManager.hideAfterSeconds
wait 0.8
expect timescale 1

# Leaving the level in the middle of a guide does not carry the slow motion into the next scene.
call TutorialManager.showTutorialGuide Bump
load MainMenu
frames 2
expect timescale 1
