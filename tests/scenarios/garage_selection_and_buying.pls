# First launch: vehicle 0 is owned and playable, every other vehicle shows its lock, its price and
# one offer button (a video offer on odd places, get-it-now on even ones).
profile fresh
pref int ProfileSubmit 1
pref int First 1
pref int Cutscene 1
boot
wait 3.5
expect scene MainMenu
load RACING_GAME_GARAGE_demo_02
frames 2
click playCutscene
expect pref int Vehicle0 1
expect VehicleSelection.activeObjectIdx 0
expect VehicleSelection.owned.active true
expect VehicleSelection.lockImage.active false
expect VehicleSelection.buyButton.active false
expect VehicleSelection.playButton.active true
expect object.Car_0.active true
expect VehicleSelection.leftArrow.interactable false
expect VehicleSelection.rightArrow.interactable true
click rightArrow
expect VehicleSelection.activeObjectIdx 1
expect VehicleSelection.vehiclesNameText.text HATCHBACK
expect object.Car_0.active false
expect object.Car_1.active true
expect VehicleSelection.lockImage.active true
expect VehicleSelection.owned.active false
expect VehicleSelection.carPrice.text 1500
expect VehicleSelection.OneVideo.active true
expect VehicleSelection.getItNow.active false
# A locked vehicle cannot be driven: play is not there to press.
expect VehicleSelection.playButton.active false
expect VehicleSelection.decalPallete.active false
click rightArrow
expect VehicleSelection.carPrice.text 3000
expect VehicleSelection.getItNow.active true
expect VehicleSelection.OneVideo.active false
# Browsing writes nothing: the selected vehicle stays the one last chosen.
expect pref int SelectedVehicleIndex 0
# The arrows stop at both ends.
click rightArrow
click rightArrow
click rightArrow
click rightArrow
click rightArrow
click rightArrow
click rightArrow
click rightArrow
expect VehicleSelection.activeObjectIdx 10
expect VehicleSelection.vehiclesNameText.text "CITY BUS"
expect VehicleSelection.carPrice.text 40000
expect VehicleSelection.rightArrow.interactable false
expect VehicleSelection.leftArrow.interactable true

# One coin short: the warning, and nothing written.
pref float TotalEarning 1499
call UIManager.updateEarning
click leftArrow
click leftArrow
click leftArrow
click leftArrow
click leftArrow
click leftArrow
click leftArrow
click leftArrow
click leftArrow
expect VehicleSelection.activeObjectIdx 1
click buyButton
expect UIManager.notEnoughPanel.active true
expect pref float TotalEarning 1499
expect pref int Vehicle1 0
expect pref int SelectedVehicleIndex 0
expect VehicleSelection.lockImage.active true
click notEnoughOkButton
expect UIManager.notEnoughPanel.active false

# Exactly the price: bought, 0 left, selected, and the spending reported.
pref float TotalEarning 1500
click buyButton
expect pref float TotalEarning 0
expect UIManager.earning.text 0
expect pref int Vehicle1 1
expect pref int SelectedVehicleIndex 1
expect UIManager.notEnoughPanel.active false
expect event event-reporting "VirtualCurrency_1500_Reward Type_unlock_car_by_coin1_"
# The bought-vehicle show runs under the fade; the garage comes back with the new car owned.
expect UIManager.selectVehiclePanel.active false
wait 0.5
expect BuyCutsceneManager.anim.currentState "Buy Cutscene Car"
expect object.purchaseCutsceneCamera.active true
expect object.carCover.active false
expect UIManager.settingButton.active false
wait 7.5
expect UIManager.selectVehiclePanel.active true
expect object.purchaseCutsceneCamera.active false
expect VehicleSelection.activeObjectIdx 1
expect VehicleSelection.owned.active true
expect VehicleSelection.playButton.active true
expect VehicleSelection.buyButton.active false

# Re-opening shows the last bought vehicle, not the last one browsed.
click rightArrow
click rightArrow
expect VehicleSelection.activeObjectIdx 3
load RACING_GAME_GARAGE_demo_02
frames 2
expect VehicleSelection.activeObjectIdx 1
expect object.Car_1.active true
expect object.Car_3.active false

# The first play ever starts the first parking level at once and remembers the vehicle.
click playCutscene
click playButton
expect pref int PlayAd 1
expect pref int SelectedVehicleIndex 1
expect pref float selectedLevel0 0
expect event game-analytics Mode_1_Selected_Level_1
wait 5
expect scene "Pro Parking"
