# The result jingle follows the music switch that the menus' dialog saves.
profile fresh
boot
wait 2.1
pref int GameStatus 0
load GameOver
frames 2
expect sound win 1
expect sound lose 0

load MainMenu
frames 2
call SettingPanelManager.OpenSettingPanel
call SettingPanelManager.MusicOFF
call SettingPanelManager.SaveSettings
expect pref float music 0
pref int GameStatus 1
load GameOver
frames 2
expect sound lose 0
expect sound win 1

# Music back on: a failed level plays the losing jingle.
pref float music 1
load GameOver
frames 2
expect sound lose 1
