# Before any level the menus' dialog shows scheme 1, the one the first launch seeded.
profile fresh
boot
wait 2.1
expect scene MainMenu
expect SettingPanelManager.controlIndex 1
call SettingPanelManager.OpenSettingPanel
expect SettingPanelManager.controls[1].active true
expect SettingPanelManager.controls[0].active false

# The first start of the pause settings keeps the scheme the settings show (the wheel), left
# hand, and sets the sensitivity to 1.0.
load Beginner
frames 2
expect pref int Controls 1
expect pref int ControlDirection 0
expect pref float SteerSens 1
expect pref int FirstRunSet 1
expect PauseSettings.SteeringFill.fill 0.2 within 0.0001
call GamePlayManager.levelPause
expect PauseSettings.LeftSidePanel.active true
expect PauseSettings.RightSidePanel.active false
expect Vehicle.inputMode 1
expect Vehicle.steerSensitivity 1

# The joystick, chosen in the pause menu, survives resuming and starts the next level.
expect SettingPanelManager.dialouge.active true
call PauseSettings.SetControls 2
expect pref int Controls 2
expect PauseSettings.controlsValue 2
expect Vehicle.inputMode 2
expect Vehicle.joystick.active true
expect Vehicle.leftButton.active false
call GamePlayManager.resume
expect pref int Controls 2
load Beginner
frames 2
expect PauseSettings.controlsValue 2
expect Vehicle.inputMode 2
expect Vehicle.joystick.active true

# The right-hand layout mirrors the driving controls and is kept.
call GamePlayManager.levelPause
call PauseSettings.RightSideSelect
expect pref int ControlDirection 1
expect PauseSettings.RightSidePanel.active true
expect PauseSettings.LeftSidePanel.active false
call GamePlayManager.resume
expect pref int ControlDirection 1

# The pause "Sound" toggle leaves clicks audible: they follow "sound", not "Sound".
call GamePlayManager.levelPause
call PauseSettings.soundOff
expect pref int Sound 1
expect pref float sound 1
expect PauseSettings.SoundOff.active true
expect PauseSettings.SoundOn.active false
expect AudioManager.soundAudioSource.volume 1
call PauseSettings.musicOff
expect pref int Music 1
expect pref float music 1
expect AudioManager.musicAudioSource.volume 1
