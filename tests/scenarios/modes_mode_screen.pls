# The mode screen: progress, the Expert lock by the Average count or two videos, the stored mode.
profile fresh
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int M3 2
pref float LevelMode0Cleared 9
pref float LevelModeCleared 25
pref float LevelMode1Cleared 26
pref int Mode 1
boot
wait 3.5
load RACING_GAME_GARAGE_demo_02
wait 1
call VehicleSelection.play
frames 2
# The garage-to-mode interstitial comes first.
ad B close
expect object.ModePanel.active true
expect ModeScript.videoWatchText.text "2 VIDEOS"
expect ModeScript.thirdModeLock.active true
expect ModeScript.thirdModeButton.interactable false
expect ModeScript.modePercentageBeginner.text "100%"
expect ModeScript.fillImageBarBeginner.fill 1
expect ModeScript.modePercentageAverage.text "36%"
expect ModeScript.fillImageBarAverage.fill 0.36
expect ModeScript.modePercentageExpert.text "100%"
expect ModeScript.fillImageBarExpert.fill 1
expect ModeScript.modeNum 1
expect ModeScript.modeHover[1].active true
expect ModeScript.modeHover[0].active false
# The first video: one to go.
call ModeScript.OnWatchUnlockMode
frames 2
ad B finish
frames 2
expect pref int M3 1
expect ModeScript.videoWatchText.text "1 VIDEO"
expect ModeScript.thirdModeLock.active true
expect pref int UNlockOneTime 0
# The second opens Expert (once the next video has loaded).
wait 1
click watchUnlockMode
frames 2
ad B finish
frames 2
expect pref int M3 0
expect pref int UNlockOneTime 1
expect ModeScript.thirdModeLock.active false
expect ModeScript.thirdModeButton.interactable true
# Offline: no video is asked for.
online false
pref int M3 2
call ModeScript.OnWatchUnlockMode
frames 2
expect pref int M3 2

# The 10th Average level opens Expert on the next visit.
profile fresh
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int M3 2
pref float LevelMode0Cleared 10
pref float LevelModeCleared 0
boot
wait 3.5
load RACING_GAME_GARAGE_demo_02
wait 1
call VehicleSelection.play
frames 2
expect pref int M3 0
expect ModeScript.thirdModeLock.active false
expect ModeScript.modePercentageBeginner.text "0%"
# Choosing a mode stores it, and the level row comes 0.3 s later.
click modeExpert
expect pref int Mode 2
expect ModeScript.modeLevels[2].active true
expect object.lessonPanel.active false
wait 0.35
expect object.lessonPanel.active true
expect object.ModePanel.active false
call ParkingModeLevelSelectionUI.Back
expect object.ModePanel.active true
call ModeScript.Back
expect object.selectVehiclePanel.active true
expect object.ModePanel.active false

# Bad stored values: a negative count, "Mode" 7 and a damaged video count.
profile fresh
pref int PlayAd 1
pref int First 1
pref int ProfileSubmit 1
pref int Cutscene 1
pref int M3 -3
pref float LevelModeCleared -4
pref int Mode 7
boot
wait 3.5
load RACING_GAME_GARAGE_demo_02
wait 1
call VehicleSelection.play
frames 2
expect ModeScript.modePercentageBeginner.text "0%"
expect ModeScript.modeNum 7
expect ModeScript.modeHover[0].active false
expect ModeScript.modeHover[1].active false
expect ModeScript.modeHover[2].active false
expect ModeScript.thirdModeLock.active false
