# The app-open ad on the return to the game, and never within a second of another ad closing.
profile fresh
boot
wait 3.5
expect scene MainMenu
ad A background
ad A foreground
expect GoogleAdMobController.isShowingAppOpenAd true
ad A close
frames 2
expect GoogleAdMobController.isShowingAppOpenAd false

# Half a second after an interstitial closed: no app-open ad.
call RemoteValues.Show_Admob_Direct_Interstitial
frames 1
ad A close
wait 0.5
ad A background
ad A foreground
expect GoogleAdMobController.isShowingAppOpenAd false
expect GoogleAdMobController.ShowingAd true

# A second and a bit later the app-open ad shows again.
wait 0.6
expect GoogleAdMobController.ShowingAd false
ad A background
ad A foreground
expect GoogleAdMobController.isShowingAppOpenAd true
ad A finish
frames 1
expect GoogleAdMobController.isShowingAppOpenAd false
