# The main menu's daily reward: open, claim today's prize, menu back after 3 s.
profile fresh
boot MainMenu
frames 2
call MainMenu.OnDailyReward
expect MainMenu.dailyReward.active true
expect MainMenu.dailyRewardChild.active true
expect MainMenu.dailyRewardSec.active false
expect MainMenu.dailyRewardCam.active true
expect MainMenu.cam.active false
expect MainMenu.mainCanvas.alpha 0
expect MainMenu.mainCanvas.interactable false
frames 1
expect DailyRewardCalendar.claimButton.interactable true
click DailyRewardCalendar.claimButton
expect pref float TotalEarning 100
expect DailyRewardClaim.rewardAmountText.text 100
expect DailyRewardClaim.dayMarkers[0].active true
expect DailyRewardClaim.coinRewardPanel.active true
expect pref int DailyRewardCalendar.nextDay 2
frames 2
expect DailyRewardCalendar.claimButton.interactable false
wait 2.9
expect MainMenu.dailyReward.active true
wait 0.2
expect MainMenu.dailyReward.active false
expect MainMenu.mainCanvas.alpha 1
expect MainMenu.cam.active true
expect MainMenu.dailyRewardCam.active false
expect MainMenu.earnTxt.text 100

# One claim per calendar day: a second claim today gives nothing.
call MainMenu.OnDailyReward
call DailyRewardClaim.Claim
expect pref float TotalEarning 100
expect pref int DailyRewardCalendar.nextDay 2

# Days 2 to 5 also give vehicles 2, 7, 8 and 9 (the last claim was long ago).
pref int DailyRewardCalendar.lastClaimDay 1
call DailyRewardClaim.Claim
expect pref int Vehicle2 1
expect pref float TotalEarning 300
pref int DailyRewardCalendar.lastClaimDay 1
call DailyRewardClaim.Claim
expect pref int Vehicle7 1
pref int DailyRewardCalendar.lastClaimDay 1
call DailyRewardClaim.Claim
expect pref int Vehicle8 1
pref int DailyRewardCalendar.lastClaimDay 1
call DailyRewardClaim.Claim
expect pref int Vehicle9 1
expect pref float TotalEarning 1500
pref int DailyRewardCalendar.lastClaimDay 1
call DailyRewardClaim.Claim
expect pref float TotalEarning 2250
expect pref int Vehicle6 0

# The menu's own collect buttons claim the calendar's prize (never a stray "dailyReward"): today's
# is taken, so nothing; the next day the doubled collect pays twice day 7's 1000, once.
pref int dailyReward 50
call MainMenu.OnRewardNoThanks
call MainMenu.OnRewardNoThanksDouble
expect pref float TotalEarning 2250
pref int DailyRewardCalendar.lastClaimDay 1
call MainMenu.OnRewardNoThanksDouble
expect pref float TotalEarning 4250
expect DailyRewardClaim.rewardAmountText.text 2000
call MainMenu.OnRewardNoThanksDouble
call MainMenu.OnRewardNoThanks
expect pref float TotalEarning 4250

# Free coins (the grant), the coins panel and the exit panel.
call MainMenu.OnCoin
expect pref float TotalEarning 4550
frames 1
expect MainMenu.earnTxt.text 4550
call MainMenu.OnShop
expect MainMenu.shopPanel.active true
call MainMenu.OnShopBack
expect MainMenu.shopPanel.active false
call MainMenu.OnExit
expect MainMenu.exitPanel.active true
call MainMenu.OnExitNO
expect MainMenu.exitPanel.active false
call UnlockStatic.GetFreeReward
expect pref float TotalEarning 4850

# LoadScene from the splash shows the splash picture.
boot
call LoadingPanel.LoadScene RACING_GAME_GARAGE_demo_02
expect LoadingPanel.splashLogo.active true
expect LoadingPanel.otherThanSplashLogo.active false

# The free-coins and doubled-reward videos grant through their callbacks once watched.
profile fresh
boot
wait 4.5
expect scene MainMenu
call MainMenu.OnClaimRewardShop
frames 2
ad B finish
frames 2
expect pref float TotalEarning 300
# The doubled daily reward: the video pays twice the day's prize (day 1: 100), once, and the
# menu comes back after the reward panel.
pref int dailyReward 40
call MainMenu.OnDailyReward
wait 1
call MainMenu.OnWatchDailytRewardDouble
frames 2
ad B finish
frames 2
expect pref float TotalEarning 500
expect DailyRewardClaim.rewardAmountText.text 200
expect DailyRewardClaim.dayMarkers[0].active true
wait 3.1
expect MainMenu.dailyReward.active false
expect MainMenu.mainCanvas.alpha 1
call MainMenu.OnWatchDailytRewardDouble
frames 2
expect pref float TotalEarning 500

# The garage's coins panel: opened once, its video pays 300 and refreshes the coin label.
load RACING_GAME_GARAGE_demo_02
wait 1
call UnlockStatic.openShopPanel
expect UIManager.shopPanel.active true
call UnlockStatic.showVideo
frames 2
ad B finish
frames 2
expect pref float TotalEarning 800
expect UIManager.earning.text 800
call UnlockStatic.closeShopPanel
expect UIManager.shopPanel.active false
