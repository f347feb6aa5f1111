# The garage opens the daily reward on every third visit.
profile fresh
boot RACING_GAME_GARAGE_demo_02
frames 2
expect pref int UserFirstTimeEnter 1
expect UIManager.dailyRewardPanel.active false
load RACING_GAME_GARAGE_demo_02
frames 2
expect pref int UserFirstTimeEnter 2
expect UIManager.dailyRewardPanel.active false
load RACING_GAME_GARAGE_demo_02
frames 2
expect UIManager.dailyRewardPanel.active true
expect pref int UserFirstTimeEnter 0
load RACING_GAME_GARAGE_demo_02
frames 2
expect UIManager.dailyRewardPanel.active false
expect pref int UserFirstTimeEnter 1
load RACING_GAME_GARAGE_demo_02
frames 2
expect UIManager.dailyRewardPanel.active false
expect pref int UserFirstTimeEnter 2

# Claimed today: the third visit keeps the dialog away, since there is nothing to take.
call DailyRewardClaim.Claim
load RACING_GAME_GARAGE_demo_02
frames 2
expect pref int UserFirstTimeEnter 0
expect UIManager.dailyRewardPanel.active false

# The coin label shows the balance as the float's own text.
pref float TotalEarning 1500
load RACING_GAME_GARAGE_demo_02
frames 2
expect UIManager.earning.text 1500
pref float TotalEarning 12.5
call UIManager.updateEarning
expect UIManager.earning.text 12.5

# The intro cutscene panel the first time, the garage itself afterwards.
call UIManager.Cutscene
expect pref int Cutscene 1
expect UIManager.cutscenePanel.active true
expect UIManager.shopBtn.active false
expect UIManager.selectVehiclePanel.active false
expect UIManager.settingButton.active false
expect UIManager.carCameraRig.active false

# The purchase fade with the garage's timings (0.5, 0.75, 0.7) gives the garage back at 7.95 s.
call FadeInFadeOutManger.fadeInFadeOutGarage
expect FadeInFadeOutManger.fadeIn.active true
expect FadeInFadeOutManger.fadeOut.active false
wait 0.6
expect FadeInFadeOutManger.fadeIn.color 0,0,0,1
wait 0.2
expect FadeInFadeOutManger.fadeIn.active false
expect FadeInFadeOutManger.fadeOut.active true
wait 0.7
expect FadeInFadeOutManger.fadeOut.color 0,0,0,0
wait 4.7
expect FadeInFadeOutManger.fadeIn.active false
wait 0.1
expect FadeInFadeOutManger.fadeIn.active true
expect UIManager.shopBtn.active false
wait 1.6
expect FadeInFadeOutManger.fadeIn.active true
expect FadeInFadeOutManger.fadeIn.color 0,0,0,1
wait 0.1
expect FadeInFadeOutManger.fadeOut.active true
expect FadeInFadeOutManger.fadeIn.active false
expect UIManager.shopBtn.active true
expect UIManager.selectVehiclePanel.active true
wait 1.6
expect FadeInFadeOutManger.fadeOut.active true
wait 0.1
expect FadeInFadeOutManger.fadeOut.active false
expect FadeInFadeOutManger.fadeIn.active false
expect FadeInFadeOutManger.fadeOut.color 0,0,0,1
expect FadeInFadeOutManger.fadeIn.color 0,0,0,0

# A second time round the garage comes straight back.
call UIManager.Cutscene
expect UIManager.cutscenePanel.active false
expect UIManager.shopBtn.active true
expect UIManager.carCameraRig.active true
