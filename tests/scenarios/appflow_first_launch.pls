# First launch: the splash seeds the switches and reaches the menu after 2 s.
profile fresh
boot
expect scene "Splash New"
expect pref float sound 1
expect pref float music 1
expect pref int privacy 1
expect pref int Controls 1
expect pref int FirstRun 1
expect Splash.loadingPanel.active true
# The start event comes at 1.5 s; "privacy" is already 1 by then, so it is the game start.
wait 1.45
expect no-event game-analytics Game_Start
wait 0.1
expect event game-analytics Game_Start
expect no-event game-analytics Open_First
wait 0.4
expect scene "Splash New"
wait 0.1
expect scene MainMenu
# The first visit of the menu shows the privacy notice once.
expect MainMenu.privacyPolicyPanel.active true
expect pref int privacyPolicy 1
call MainMenu.OnPrivacyBack
expect MainMenu.privacyPolicyPanel.active false
expect MainMenu.earnTxt.text 0

# A later launch takes 3 s and rewrites none of the switches.
pref float music 0
pref int Controls 2
boot
wait 2.9
expect scene "Splash New"
wait 0.15
expect scene MainMenu
expect pref float music 0
expect pref int Controls 2
expect pref float sound 1
expect MainMenu.privacyPolicyPanel.active false

# The first Play starts the first Beginner level after the 4.5 s overlay.
pref float selectedLevel0 7
pref int Mode 2
call MainMenu.NextBtnFun
expect MainMenu.loading.active true
expect LoadingPanel.dialouge.active true
expect LoadingPanel.otherThanSplashLogo.active true
expect LoadingPanel.splashLogo.active false
expect LoadingPanel.sceneName Beginner
expect pref float selectedLevel0 0
expect pref int Mode 0
expect pref int PlayAd 1
expect pref int M3 2
expect pref int Vehicle 1
expect pref int SelectedVehicleIndex 0
wait 4.45
expect scene MainMenu
wait 0.1
expect scene Beginner
