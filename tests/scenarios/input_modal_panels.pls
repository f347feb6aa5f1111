# While a panel holds the screen the keys speak to it alone: Esc presses its close control, Enter
# its confirm control, and nothing reaches the level below.
profile fresh
pref int Mode 0
pref float selectedLevel0 2
boot Beginner
wait 1
# Esc on the level opens the pause menu.
key escape down
frames 1
key escape up
frames 1
expect timescale 0
expect SettingPanelManager.dialouge.active true
# Under it the arrows and the indicator do nothing, and Esc does not pause a second time.
key up down
key q down
frames 3
key q up
expect Vehicle.indicator 0
expect Vehicle.gasPressed false
# Esc presses the menu's close control, RESUME: the level plays on, and the arrow that was held
# under the menu does not drive off with the car.
key escape down
frames 1
key escape up
expect timescale 1
expect SettingPanelManager.dialouge.active false
wait 1
expect Vehicle.speedKmh 0 within 0.5
key up up
# Enter on the pause menu resumes too.
key escape down
frames 1
key escape up
expect SettingPanelManager.dialouge.active true
key enter down
frames 1
key enter up
expect SettingPanelManager.dialouge.active false
expect timescale 1
# The pause menu's coin panel sits on top of it: Esc closes that first, then the menu.
key escape down
frames 1
key escape up
call PauseSettings.ShopShow
expect PauseSettings.ShopPanel.active true
key escape down
frames 1
key escape up
expect PauseSettings.ShopPanel.active false
expect SettingPanelManager.dialouge.active true
key escape down
frames 1
key escape up
expect SettingPanelManager.dialouge.active false

# The menus' settings dialog: Enter is SAVE, Esc is CANCEL.
boot MainMenu
frames 2
call SettingPanelManager.OpenSettingPanel
call SettingPanelManager.LeftClick
key enter down
frames 1
key enter up
expect SettingPanelManager.dialouge.active false
expect pref int Controls 0
call SettingPanelManager.OpenSettingPanel
call SettingPanelManager.RightClick
key escape down
frames 1
key escape up
expect SettingPanelManager.dialouge.active false
expect pref int Controls 0
# The quit dialogue: Esc is NO.
click exitButton
expect MainMenu.exitPanel.active true
key escape down
frames 1
key escape up
expect MainMenu.exitPanel.active false
expect scene MainMenu
