# The garage-entry cutscene greets every garage opening; its play control gives the garage. The
# first visit writes its keys as floats and goes on into the garage too.
profile fresh
pref int ProfileSubmit 1
pref int First 1
boot RACING_GAME_GARAGE_demo_02
frames 2
expect CutsceneManager.cutsceneGarageEnter.active true
click playCutscene
expect CutsceneManager.cutsceneGarageEnter.active false
expect pref float FirstTimeVisit 1
expect pref float Mode 0
expect pref float selectedLevel 0
expect UIManager.loadingPanel.active false
expect UIManager.selectVehiclePanel.active true
expect UIManager.settingButton.active true
load RACING_GAME_GARAGE_demo_02
frames 2
expect CutsceneManager.cutsceneGarageEnter.active true
click playCutscene
expect CutsceneManager.cutsceneGarageEnter.active false
expect object.garageCam.active true

# The turntable turns the shown vehicle.
expect object.turntable.rotate.axis 0,12,0

# A vehicle announced on the result screen is given when the garage opens: owned and selected.
profile fresh
pref int Mode 1
pref float selectedLevel 9.0
pref float LevelMode0Cleared 9.0
pref int UNlockOneTime 1
pref int GameStatus 1
pref int PlayOneLoop 1
pref int Vehicle0 1
pref int ProfileSubmit 1
pref int First 1
boot GameOver
wait 3.2
expect CarUnlockWork.UnLockedPanel.active true
click noThanksCarButton
expect CarUnlockWork.IsUnlocked true
expect pref int SelectedVehicleIndex 1
expect pref int Vehicle1 0
wait 4.6
expect scene MainMenu
load RACING_GAME_GARAGE_demo_02
frames 2
expect pref int Vehicle1 1
expect pref int SelectedVehicleIndex 1
expect pref float GetThisCar1 1

# The dialog itself: opened from a locked vehicle's offer button, it shows that vehicle.
wait 0.5
call VehicleSelection.rightClick
expect VehicleSelection.activeObjectIdx 2
click getItNow
expect GetThisCar.dialouge.active true
expect GetThisCar.carIndex 2
expect GetThisCar.carNameTxt.text Sedan
expect GetThisCar.carPrice.text 3000
expect GetThisCar.isDialougeOpen true
click closeDialouge
expect GetThisCar.dialouge.active false

# The locked car-unlock panel: LATER only puts it away, nothing is paid or selected.
profile fresh
pref int Mode 1
pref float selectedLevel 4.0
pref float LevelMode0Cleared 4.0
pref int UNlockOneTime 1
pref int GameStatus 1
pref int PlayOneLoop 1
pref int Vehicle0 1
boot GameOver
frames 2
expect pref float TotalEarning 90
click NoThanks
expect object.CarUnlockWork.activeSelf false
expect pref float TotalEarning 90
expect pref int SelectedVehicleIndex 0
expect CarUnlockWork.IsUnlocked false
expect scene GameOver
