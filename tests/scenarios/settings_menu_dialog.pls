# The menus' settings dialog previews and stores only on Save.
profile fresh
boot
wait 2.1
call SettingPanelManager.OpenSettingPanel
expect SettingPanelManager.dialouge.active true
expect SettingPanelManager.musicOn.active true
expect AudioManager.musicAudioSource.volume 1
call SettingPanelManager.MusicOFF
expect AudioManager.musicAudioSource.volume 0
expect SettingPanelManager.musicOff.active true
call SettingPanelManager.LeftClick
call SettingPanelManager.LeftClick
expect SettingPanelManager.controlIndex 0
expect SettingPanelManager.controls[0].active true
call SettingPanelManager.FlipControlOn
expect SettingPanelManager.flipOnBtn.active true
expect pref float music 1
expect pref int Controls 1

# Cancel puts the stored values back; the next opening starts from them.
call SettingPanelManager.CancelSettings
expect SettingPanelManager.dialouge.active false
expect AudioManager.musicAudioSource.volume 1
expect pref float music 1
expect pref int Controls 1
call SettingPanelManager.OpenSettingPanel
expect SettingPanelManager.controlIndex 1
expect SettingPanelManager.flipVal 0

# Save with music off and the joystick on the right.
call SettingPanelManager.MusicOFF
call SettingPanelManager.RightClick
call SettingPanelManager.RightClick
call SettingPanelManager.RightClick
expect SettingPanelManager.controlIndex 2
call SettingPanelManager.FlipControlOn
call SettingPanelManager.SaveSettings
expect SettingPanelManager.dialouge.active false
expect pref float music 0
expect pref int Controls 2
expect pref int ControlDirection 1
expect AudioManager.musicAudioSource.volume 0

# The music stays silent in every later scene.
load RACING_GAME_GARAGE_demo_02
frames 2
expect AudioManager.musicAudioSource.volume 0
load Beginner
frames 2
expect AudioManager.musicAudioSource.volume 0
