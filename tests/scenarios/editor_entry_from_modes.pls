# The four-mode screen's self-creative entry opens the level editor as the self-made level
# ("Mode" 4, no vehicle at start), and each self-made level driven to the end fills its bar.

profile fresh
pref int Cutscene 1
pref int First 1
pref int ProfileSubmit 1
pref int PlayAd 1
pref float LevelMode1Cleared 5
boot RACING_GAME_GARAGE_demo_02
frames 2
call VehicleSelection.play
click drivingSchoolButton
expect object.modeSelectionPanel.active true
expect ModeSelection.selfModePercent.text "0%"
click modeButton2
expect object.loadingPanel.active true
wait 4.6
expect scene SelfCreative
expect pref int Mode 4
expect GamePlayManager.playerCar null
expect object.startPanel.active true

# Build and drive one level.
click startEquip
click propsEquip
wait 0.8
click roadButton3
wait 0.8
click roadButton2
wait 0.8
click roadButton6
wait 6.5
autopilot 120
expect scene GameOver
expect pref int GameStatus 0
expect pref float SelfCreativeMission 1

# Back in the garage the mode screen counts it.
call Win_Lose_Canvas.maninMenu
wait 6
load RACING_GAME_GARAGE_demo_02
call VehicleSelection.play
click drivingSchoolButton
expect ModeSelection.selfModePercent.text "3%"
expect ModeSelection.selfCreativeCompletionBar.fill 0.0333 within 0.001
