# A dialog counts as shown the moment it is opened; its look fades up from clear and rises into
# place over a quarter of a second, on the real clock.
profile fresh
pref int privacyPolicy 1
boot MainMenu
wait 1
call UnlockStatic.applyPrivacyPolicy
wait 0.3
expect SettingPanelManager.dialouge.active false
call SettingPanelManager.OpenSettingPanel
expect SettingPanelManager.dialouge.active true
expect SettingPanelManager.dialouge.alpha 0
expect SettingPanelManager.dialouge.anchoredPosition 0,24
click SaveSettings
# Hidden in the middle of its rise, it is back in its place for the next showing.
call SettingPanelManager.OpenSettingPanel
frames 6
expect SettingPanelManager.dialouge.alpha 0.64 within 0.05
expect SettingPanelManager.dialouge.anchoredPosition 0,8.6 within 1.2
frames 9
expect SettingPanelManager.dialouge.alpha 1
expect SettingPanelManager.dialouge.anchoredPosition 0,0
call SettingPanelManager.CancelSettings
expect SettingPanelManager.dialouge.alpha 1

# The pause menu comes in the same way while the game clock stands still.
load Beginner
wait 1
call GamePlayManager.pressContinue
wait 0.5
call GamePlayManager.levelPause
expect timescale 0
expect SettingPanelManager.dialouge.active true
expect SettingPanelManager.dialouge.alpha 0
click resumeButton
call GamePlayManager.levelPause
wait 0.1
expect SettingPanelManager.dialouge.alpha 0.6 within 0.15
wait 0.2
expect SettingPanelManager.dialouge.alpha 1
expect SettingPanelManager.dialouge.anchoredPosition 0,0
