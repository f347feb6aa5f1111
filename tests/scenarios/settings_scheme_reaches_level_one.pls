# The scheme the settings screen shows is the one the first level drives with.
profile fresh
boot
wait 2.1
expect scene MainMenu
click settingsButton
expect SettingPanelManager.dialouge.active true
# The first launch shows the wheel; the player looks at the buttons, comes back and saves.
expect SettingPanelManager.controls[1].active true
click LeftClick
expect SettingPanelManager.controls[0].active true
click RightClick
expect SettingPanelManager.controls[1].active true
click SaveSettings
expect pref int Controls 1
click playButton
wait 4.6
expect scene Beginner
frames 2
expect pref int Controls 1
expect Vehicle.inputMode 1
expect Vehicle.steeringWheel.active true
expect Vehicle.leftButton.active false
# The pause menu highlights the same scheme.
call GamePlayManager.levelPause
expect PauseSettings.controlsValue 1
