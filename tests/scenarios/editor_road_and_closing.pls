# The road tab of a six-patch template asks for five pieces in the template's order, each with
# its one highlighted button; then the tabs go and the closing sequence runs on its timers: the
# flight at 1.5 s, black at 3.0 s, the vehicle at 4.5 s, the screen back at 5.0 s, the prompt at
# 6.1 s. The finish completes the level 4 s after the bay is reached, with the controls off.

profile fresh
# One build finished before: the second template comes up.
pref float SelfCreativeMission 1.0
boot SelfCreative
frames 2
expect SelfCreativeMode.currentCreativeMissionID 1
expect SelfCreativeModeMission.roadPatchesCount 6
click startEquip
click propsEquip
expect pref int Prop 0

# Patch 1: a left curve. Only its button can be pressed; the others do nothing.
expect RoadsSelectionPanel.roadCount 1
expect RoadsSelectionPanel.roadID 1
expect object.roadButton1.interactable true
expect object.roadButton1.Image.sprite itemSelected
expect object.finger1.active true
expect object.finger1.Animator.currentState FingerAnimation
expect object.roadButton0.interactable false
expect object.finger0.active false
call RoadsSelectionPanel.selectRoadPatch 0
call RoadsSelectionPanel.selectRoadPatch 2
expect RoadsSelectionPanel.roadCount 1
expect object.template1Patch1.activeSelf false
wait 0.8
click roadButton1
expect object.template1Patch1.active true
expect CamLerpSelfMode.Target.name camAngle

# Patch 2: the long road, far along the strip: the strip slides to show it.
expect RoadsSelectionPanel.roadCount 2
expect RoadsSelectionPanel.roadID 5
expect object.roadButton1.interactable false
expect object.finger1.active false
wait 0.8
expect RoadsSelectionPanel.horizontalScroll.value 0.6
click roadButton5
expect RoadsSelectionPanel.roadID 2
wait 0.8
expect RoadsSelectionPanel.horizontalScroll.value 0
click roadButton2
expect RoadsSelectionPanel.roadID 4
wait 0.8
click roadButton4
expect RoadsSelectionPanel.roadID 6
expect object.template1Patch5.activeSelf false
wait 0.8
click roadButton6

# Every patch is laid: the editor closes.
expect RoadsSelectionPanel.roadCount 5
expect object.template1Patch5.active true
expect object.creativeButton0.active false
expect object.creativeButton2.active false
expect object.roadsPanel.active false
expect object.selfCreativeUI.active true
call RoadsSelectionPanel.selectRoadPatch 6
expect RoadsSelectionPanel.roadCount 5
wait 1.45
expect CamLerpSelfMode.Target.name camAngle
wait 0.1
expect CamLerpSelfMode.Target.name endingCamerlerp
wait 1.4
expect object.blackScreen.active false
wait 0.1
expect object.blackScreen.active true
wait 1.4
expect GamePlayManager.playerCar null
wait 0.1
expect GamePlayManager.playerCar.active true
# The vehicle stands on the confirmed start area.
expect GamePlayManager.playerCar.position 0,0,4 within 0.05
wait 0.5
expect object.selfCreativeUI.active false
expect object.editorCamera.active false
wait 0.9
expect object.blackScreen.active true
expect Vehicle.ignitionButton.active false
wait 0.3
expect object.blackScreen.active false
wait 0.1
expect Vehicle.ignitionButton.active true

# Drive to the finish; the level is complete 4 s after the vehicle stands in the bay.
autopilot 120
expect scene GameOver
expect pref int GameStatus 0
expect pref float SelfCreativeMission 2
