# Body parts in the garage: item 0 free everywhere, previews leave the fitted part, buying does
# not fit, ownership is per vehicle, the strip and the arrows, and the choice seen in a level.
profile fresh
pref int SelectedVehicleIndex 1
boot RACING_GAME_GARAGE_demo_02
frames 2
expect pref int Car0SpoilerUnlockedStatus0 1
expect pref int Car10WheelUnlockedStatus0 1
expect pref int Car3NeonColorUnlockedStatus0 1
expect pref int Car7ColorUnlockedStatus0 1
expect pref int Car5RoofScoopUnlockedStatus0 1
expect SpoilerManager.carId 1
expect SpoilerManager.applied 0
# Neon 0 is no glow.
expect NeonManager.applied 0
expect NeonManager.parentObject.childCount 1
expect NeonManager.neonMaterial.active false

click customizeButton
frames 2
expect UIManager.screenColorPanel.active true
click tabSPOILER
frames 2
expect UIManager.spoilerPanel.active true
expect UIManager.screenColorPanel.active false
expect SpoilerSelection.carId 1
expect SpoilerSelection.leftButton.interactable false
expect SpoilerSelection.installed.active true

# A locked spoiler previewed, then the panel left: the fitted one is back.
call SpoilerSelection.selectSpoiler 2
expect SpoilerManager.applied 2
expect SpoilerSelection.buyButton.active true
expect SpoilerSelection.spoilerPrice.text 600
expect SpoilerSelection.spoilerPrice.active true
call SpoilerSelection.Back
expect SpoilerManager.applied 0
expect UIManager.spoilerPanel.active false

# Not enough coins: nothing changes.
click tabSPOILER
call SpoilerSelection.selectSpoiler 2
click SpoilerSelection.buyButton
expect UIManager.notEnoughPanel.active true
expect pref int Car1SpoilerUnlockedStatus2 0

# Buying does not fit.
pref float TotalEarning 1000
call SpoilerSelection.Buy
expect pref float TotalEarning 400
expect pref int Car1SpoilerUnlockedStatus2 1
expect pref int Car1SelectedSpoiler 0
expect SpoilerSelection.equipButton.active true
expect SpoilerSelection.buyButton.active false
call SpoilerSelection.Equip
expect pref int Car1SelectedSpoiler 2
expect SpoilerSelection.installed.active true

# The strip runs to its end at item 5 and back at 4; the arrows stop at both ends.
call SpoilerSelection.selectSpoiler 5
wait 0.5
expect SpoilerSelection.horizontalScroll.Scrollbar.value 1 within 0.01
call SpoilerSelection.leftClick
wait 0.5
expect SpoilerSelection.spoilerId 4
expect SpoilerSelection.horizontalScroll.Scrollbar.value 0 within 0.01
call SpoilerSelection.selectSpoiler 6
expect SpoilerSelection.rightButton.interactable false
call SpoilerSelection.rightClick
expect SpoilerSelection.spoilerId 6
call SpoilerSelection.selectSpoiler 0
expect SpoilerSelection.leftButton.interactable false
call SpoilerSelection.leftClick
expect SpoilerSelection.spoilerId 0
call SpoilerSelection.Back
expect SpoilerManager.applied 2

# The arrow-only panels reach the car too.
click tabNEON
call NeonSelection.selectColor 3
expect NeonManager.applied 3
expect NeonManager.neonMaterial.active true
call NeonSelection.Back
expect NeonManager.applied 0
expect NeonManager.neonMaterial.active false
click tabWINGS
call WingsSelection.rightClick
expect WingsSelection.slider.fill 0.333 within 0.01
expect WingsSelection.wingsPricesTxt.text 500
call WingsSelection.Back

# Spoiler 2 bought for vehicle 1 stays locked on vehicle 3.
pref int SelectedVehicleIndex 3
load RACING_GAME_GARAGE_demo_02
frames 2
click customizeButton
click tabSPOILER
expect SpoilerSelection.carId 3
expect object.spoilerPanelItemLock2.active true
call SpoilerSelection.selectSpoiler 2
expect SpoilerSelection.buyButton.active true
expect SpoilerSelection.spoilerPrice.text 600

# The choice survives a reboot and is on the level's vehicle.
pref int SelectedVehicleIndex 1
pref int Mode 0
boot Beginner
frames 5
expect pref int Car1SelectedSpoiler 2
expect GamePlayManager.playerCar.name Car_1
expect SpoilerManager.applied 2
