# The driving school's four-mode screen and its lists, the skip-level offer and the random vehicle.
profile fresh
pref int Cutscene 1
pref int First 1
pref int ProfileSubmit 1
pref int PlayAd 1
pref float LevelMode0Cleared 4
boot RACING_GAME_GARAGE_demo_02
frames 2
call VehicleSelection.play
click drivingSchoolButton
expect object.modeSelectionPanel.active true
expect ModeSelection.modeButtons[1].childCount 5
expect object.lockBubble.active false
# Four Average levels: parking stays locked and shows its bubble.
click modeButton1
expect pref float Mode 1.0
expect object.parkingLevelsPanel.active false
expect ModeSelection.lessonModePercent.text "13%"
call ModeSelection.hideLock
# Five open it.
pref float LevelMode0Cleared 5
pref float LevelMode1Cleared 5
call ModeSelection.back
call VehicleSelection.play
click drivingSchoolButton
expect object.openLook1.activeSelf true
expect object.lockedLook1.activeSelf false
expect object.openLook3.activeSelf true
expect object.openLook2.activeSelf false
expect ModeSelection.licenseModePercent.text "0%"
click modeButton1
expect object.parkingLevelsPanel.active true
expect object.modeSelectionPanel.active false
# Parking count 0: only level 0 fills and is selected, no scroll.
frames 40
expect ParkingMode.levels[0].Mission.fill.fill 1
expect ParkingMode.levels[0].Mission.yellowLevelButton.activeSelf true
expect ParkingMode.lerp false
call ParkingMode.back
expect object.modeSelectionPanel.active true
# Self-creative opens on five Expert levels though it keeps its locked look.
# (it opens the level editor behind the loading screen: editor_entry_from_modes.pls)
click modeButton2
expect object.loadingPanel.active true
# Video grant while "Mode" holds 2.0: no message, the entry is unlocked.
call ModeSelection.afterWatchVideoModeComplete
expect pref float ModeUnlock2 1
expect ModeSelection.popUpText.text ""

# Parking count 3, then 30; selecting 5 after 2.
profile fresh
pref int Cutscene 1
pref int First 1
pref int ProfileSubmit 1
pref float LevelMode0Cleared 5
pref float LevelMode1Cleared 3
boot RACING_GAME_GARAGE_demo_02
frames 2
call ModeSelection.selectMode 1
expect pref float selectedLevel 3
wait 1.2
expect ParkingMode.levels[2].Mission.lockedLevelButton.ScaleLookSync.scale 0,0,0
expect ParkingMode.levels[2].Mission.blueLevelButton.ScaleLookSync.scale 1,1,1
expect ParkingMode.levels[3].Mission.fill.fill 1
expect ParkingMode.levels[3].Mission.yellowLevelButton.ScaleLookSync.scale 1,1,1
expect ParkingMode.firstTime true
call ParkingMode.selectLevel 2
wait 0.4
call ParkingMode.selectLevel 5
wait 0.4
expect pref float selectedLevel 5
expect ParkingMode.levels[2].Mission.yellowLevelButton.ScaleLookSync.scale 0,0,0
expect ParkingMode.levels[2].Mission.blueLevelButton.ScaleLookSync.scale 1,1,1
expect ParkingMode.levels[5].Mission.yellowLevelButton.ScaleLookSync.scale 1,1,1
call ParkingMode.selectLevel 99
expect pref float selectedLevel 5
call ParkingMode.back
pref float LevelMode1Cleared 30
call ModeSelection.selectMode 1
wait 1.2
call ParkingMode.back
expect ParkingMode.levels[0].Mission.yellowLevelButton.ScaleLookSync.scale 1,1,1
# A count beyond the list's buttons reads as the last.
pref float LevelMode3Cleared 45
call ModeSelection.selectMode 3
wait 1.2
expect object.licensePanel.active true
call LicenseMode.back

# Skip with 120 coins: the label runs to 70, the balance stays, the panel closes after 1.85 s.
pref float TotalEarning 120
pref int Mode 2
load RACING_GAME_GARAGE_demo_02
frames 2
call ModeScript.SelectionMode 2
wait 0.4
click expertLevel3Locked
expect WatchVideoSkipLevelHandler.Net_Earningtext.text "120"
click ButtonSkipCoin
expect object.ButtonSkipCoin.interactable false
wait 0.2
expect WatchVideoSkipLevelHandler.Net_Earningtext.text "70"
expect pref float TotalEarning 120
wait 1.5
expect object.watchVideoUnlockLevelPanel.active true
wait 0.2
expect object.watchVideoUnlockLevelPanel.active false
# With 49 nothing happens.
pref float TotalEarning 49
click expertLevel3Locked
call WatchVideoSkipLevelHandler.unlockLevelCurrency
wait 2
expect object.watchVideoUnlockLevelPanel.active true
expect WatchVideoSkipLevelHandler.Net_Earningtext.text "49"

# The random vehicle in "Beginner" with vehicle 3 selected: the try lands on one not owned.
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 3
pref int Vehicle1 1
pref int Vehicle3 1
boot Beginner
frames 2
call GamePlayManager.BusTryRandom
wait 1.5
expect pref int SavePreviousValueGamePlay 3
expect pref int RangeRandomGamePlay 1
expect object.driveBtn.active true
print RandomTryBusScript.picked
expect RandomTryBusScript.unLockBus 2
# All vehicles owned: no offer, the try button stays hidden.
profile fresh
pref int Mode 0
pref int SelectedVehicleIndex 3
pref int Vehicle1 1
pref int Vehicle2 1
pref int Vehicle3 1
pref int Vehicle4 1
pref int Vehicle5 1
pref int Vehicle6 1
pref int Vehicle7 1
pref int Vehicle8 1
pref int Vehicle9 1
pref int Vehicle10 1
boot Beginner
frames 2
call GamePlayManager.BusTryRandom
wait 1.5
expect object.driveBtn.active false
expect pref int RangeRandomGamePlay 0
expect pref int SelectedVehicleIndex 3
