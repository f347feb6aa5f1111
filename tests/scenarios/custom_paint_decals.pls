# Paint and decals share their keys; decals 1-3 cost 500 coins, later ones a video paid once; a
# previewed locked decal hides the play button; the level's vehicle wears the choice.
profile fresh
pref int SelectedVehicleIndex 2
boot
ad B duplicate-rewards on
wait 3.5
load RACING_GAME_GARAGE_demo_02
frames 2
expect pref int Car2ColorUnlockedStatus0 1
expect CarDecalHandler.material body

# Paint 2 bought and fitted: decal 2 is now the vehicle's decal too.
click customizeButton
frames 2
expect ColorSelection.carId 2
expect ColorSelection.colorId 0
call ColorSelection.selectColor 2
wait 0.6
expect ColorManager.applied 2
expect ColorSelection.buyButton.active true
expect ColorSelection.priceText.text 300
# A tapped colour leaves the strip alone; the arrows move it.
call ColorSelection.selectColor 9
wait 0.5
expect ColorSelection.slider.fill 0 within 0.01
call ColorSelection.rightClick
wait 0.5
expect ColorSelection.slider.fill 1 within 0.01
call ColorSelection.selectColor 2
pref float TotalEarning 300
call ColorSelection.Buy
expect pref float TotalEarning 0
expect pref int Car2SelectedColor 0
call ColorSelection.Equip
expect pref int Car2SelectedColor 2
call ColorSelection.selectColor 5
call ColorSelection.Back
wait 0.6
expect ColorManager.applied 2
click customizeBack

expect CarDecalUIHandler.carId 2
call CarDecalUIHandler.updateColorPalleteUI
expect CarDecalUIHandler.colorId 2
expect object.decalTick2.active true

# Decal 3 offers coins, decal 4 the video; either hides the play button until an owned one.
call CarDecalUIHandler.selectColor 3
expect CarDecalUIHandler.buyWithCoinsButton.active true
expect CarDecalUIHandler.buyWithVideoButton.active false
expect VehicleSelection.playButton.active false
expect CarDecalHandler.decalTexture number
call CarDecalUIHandler.selectColor 4
expect CarDecalUIHandler.buyWithVideoButton.active true
expect CarDecalUIHandler.buyWithCoinsButton.active false
expect VehicleSelection.playButton.active false
call CarDecalUIHandler.selectColor 0
expect VehicleSelection.playButton.active true
expect CarDecalHandler.material body
expect pref int Car2SelectedColor 0

# Exactly 500 coins buy decal 1 and fit it at once; that also owns paint 1.
pref float TotalEarning 500
call CarDecalUIHandler.selectColor 1
call CarDecalUIHandler.Buy
expect pref float TotalEarning 0
expect pref int Car2ColorUnlockedStatus1 1
expect pref int Car2SelectedColor 1
expect VehicleSelection.playButton.active true
expect CarDecalHandler.material bodyDecal
expect CarDecalHandler.decalTexture stripes

# Too few coins: the panel, nothing written.
call CarDecalUIHandler.selectColor 3
call CarDecalUIHandler.Buy
expect UIManager.notEnoughPanel.active true
expect pref int Car2ColorUnlockedStatus3 0

# Offline, the video button does nothing; online, one reward even when the network sends two.
online false
call CarDecalUIHandler.selectColor 4
call CarDecalUIHandler.watchVideoToUnlockDecal
wait 1
expect pref int Car2ColorUnlockedStatus4 0
online true
call CarDecalUIHandler.watchVideoToUnlockDecal
wait 1
ad B finish
wait 0.5
expect pref int Car2ColorUnlockedStatus4 1
expect pref int Car2SelectedColor 4
expect VehicleSelection.playButton.active true
expect CarDecalHandler.decalTexture checks

# Bought decal 4 shows as owned paint 4 in the paint panel.
click customizeButton
call ColorSelection.selectColor 4
expect ColorSelection.buyButton.active false
expect ColorSelection.installed.active true

# After a reboot, the level's vehicle wears paint 4 and decal 4 in the level tint.
pref int Mode 0
boot Beginner
frames 40
expect GamePlayManager.playerCar.name Car_2
expect ColorManager.applied 4
expect CarDecalHandler.applied 4
expect CarDecalHandler.decalTexture checks
expect CarDecalHandler.decalColor 0.917647,0.917647,0.933333,1 within 0.01
