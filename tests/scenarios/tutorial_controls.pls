# The controls tutorial of "Reverse between cars", once per installation.
profile fresh
pref int Mode 0
pref float selectedLevel0 11
pref int FirstRunSet 1
pref int Controls 2
pref int FirstRun 1
pref float sound 1
boot Beginner
frames 2
expect TutorialManager.leftControlsTutorial.active false
wait 0.6
# A fresh installation: the game at 0.7 and both overlays up.
expect timescale 0.7
expect TutorialManager.leftControlsTutorial.active true
expect TutorialManager.rightControlsTutorial.active true
# "Controls" 2: the joystick picture only.
expect TutorialManager.leftControlsTutorial.TutorialControlGuide.controls[2].active true
expect TutorialManager.leftControlsTutorial.TutorialControlGuide.controls[0].active false
expect TutorialManager.leftControlsTutorial.TutorialControlGuide.controls[1].active false
expect TutorialManager.rightControlsTutorial.TutorialControlGuide.controls[2].active true
expect pref int VPC-Tutorial 0
wait 2
expect timescale 0.7
# The confirm plays one button click.
expect sound click 2
click okGotIt
expect timescale 1
expect pref int VPC-Tutorial 1
expect TutorialManager.leftControlsTutorial.active false
expect TutorialManager.rightControlsTutorial.active false
expect sound click 3

# The next time the level is played the check confirms at once.
load Beginner
wait 0.7
expect timescale 1
expect TutorialManager.leftControlsTutorial.active false
expect pref int VPC-Tutorial 1

# After a restart of the game too: the flag lives in the preference store.
boot Beginner
wait 0.7
expect timescale 1
expect TutorialManager.rightControlsTutorial.active false

# The steering wheel scheme shows the wheel picture only.
profile fresh
pref int FirstRunSet 1
pref int Controls 1
pref int FirstRun 1
pref float selectedLevel0 11
boot Beginner
wait 0.7
expect TutorialManager.leftControlsTutorial.TutorialControlGuide.controls[1].active true
expect TutorialManager.leftControlsTutorial.TutorialControlGuide.controls[2].active false
