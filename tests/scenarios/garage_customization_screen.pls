# The garage and its customization are one screen: the welcome holds the garage until entered; a
# decal previewed on a vehicle is discarded on browsing and hides play while it is locked; the
# decal strip and the part strips slide their rows; one row of tabs opens every part panel, and
# leaving a tab or the screen puts the fitted item back; the selectors' sounds come from the
# garage's effect player.
profile fresh
pref int ProfileSubmit 1
pref int First 1
pref int Vehicle1 1
pref int Car1ColorUnlockedStatus2 1
pref int Car1SelectedColor 2
boot RACING_GAME_GARAGE_demo_02
frames 2
expect object.cutsceneGarageEnter.active true
expect object.cutsceneGarageEnterBox.active true
click playCutscene
expect object.cutsceneGarageEnter.active false

# A previewed decal discarded on browsing: locked decal 3 on vehicle 0 shows and hides play.
expect VehicleSelection.activeObjectIdx 0
call CarDecalUIHandler.selectColor 3
expect CarDecalHandler.material bodyDecal
expect VehicleSelection.playButton.active false
expect CarDecalUIHandler.buyWithCoinsButton.active true
call VehicleSelection.rightClick
expect VehicleSelection.activeObjectIdx 1
expect VehicleSelection.playButton.active true
expect CarDecalUIHandler.buyWithCoinsButton.active false
# The palette is the new vehicle's: its decal 2 ticked, the preview's highlight gone.
expect CarDecalUIHandler.carId 1
expect CarDecalUIHandler.colorId 2
expect object.decalTick2.active true
expect object.decalTick0.active false
expect object.decalHighlight3.active false
call VehicleSelection.leftClick
expect CarDecalHandler.carID 0
expect CarDecalHandler.material body
expect pref int Car0SelectedColor 0

# The decal row slides with its scroll bar: the far decals come in, the first ones go.
expect object.decal0.active true
expect object.decal11.active false
call CarDecalUIHandler.selectColor 10
wait 0.5
expect UIManager.horizontalScrollBar.Scrollbar.value 1 within 0.01
expect object.decal11.active true
expect object.decal0.active false
call CarDecalUIHandler.selectColor 0
wait 0.5
expect object.decal0.active true
expect object.decal11.active false
expect VehicleSelection.playButton.active true

# Customize: the one row of tabs, paint open; play stays in reach beside the strip.
click customizeButton
frames 2
expect UIManager.selectVehiclePanel.active false
expect UIManager.screenColorPanel.active true
expect object.tabPAINT.Image.sprite tabPressed
expect object.tabNEON.active true
expect VehicleSelection.playButton.active true

# The spoiler strip: its change sound from the garage's player, its row at the end for item 5.
click tabSPOILER
call SpoilerSelection.selectSpoiler 5
expect sound garage.spoilerChange 1
expect object.spoilerPanelItem6.active false
wait 0.5
expect object.spoilerPanelItem6.active true
expect object.spoilerPanelItem5.active true
expect object.spoilerPanelItem0.active false
call SpoilerSelection.selectSpoiler 1
expect sound garage.spoilerChange 2
wait 0.5
expect object.spoilerPanelItem0.active true
expect object.spoilerPanelItem6.active false

# A further part's tab: leaving it for another puts the fitted item back.
click tabWINGS
expect CarCustomization.lastSlectedPanelIndex 5
expect object.wingsPanel.active true
expect UIManager.spoilerPanel.active false
expect SpoilerManager.applied 0
call WingsSelection.rightClick
expect WingsManager.applied 1
expect sound garage.scoofChange 1
click tabNEON
expect object.wingsPanel.active false
expect WingsManager.applied 0
expect CarCustomization.lastSlectedPanelIndex 8

# Leaving from a further tab restores its item too; the selection fades back in.
call NeonSelection.selectColor 3
expect NeonManager.applied 3
click customizeBack
expect NeonManager.applied 0
expect object.neonPanel.active false
expect UIManager.customizePanel.active false
expect UIManager.selectVehiclePanel.active true
expect object.selectionGroup.CanvasGroup.alpha 0.5 within 0.5
wait 1.1
expect object.selectionGroup.CanvasGroup.alpha 1 within 0.001

# With the sound switched off the garage's player keeps quiet.
pref int Sound 1
click customizeButton
click tabSPOILER
call SpoilerSelection.selectSpoiler 2
expect sound garage.spoilerChange 2
