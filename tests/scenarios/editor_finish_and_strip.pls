# The starting-point strip stays at its start up to the fourth start and slides to the end for
# the fifth; reaching the finish takes the controls away and completes the level 4 s later; the
# self-made level counts on the mode screen's bar and a retry builds a level again.

profile fresh
boot SelfCreative
frames 2
expect StartSelectionPanel.horizontalScroll.value 0
click startPointButton3
wait 0.6
expect StartSelectionPanel.horizontalScroll.value 0
expect object.startPointButton4.active false
click startRight
expect StartSelectionPanel.startPointID 4
wait 0.25
# Half way through the half-second slide.
expect StartSelectionPanel.horizontalScroll.value 0.5 within 0.1
wait 0.3
expect StartSelectionPanel.horizontalScroll.value 1
expect object.startPointButton4.active true
expect object.startPointButton0.active false
expect StartSelectionPanel.rightButton.interactable false
# Only the tapped start is on the road until the build is done.
expect object.startPoint3.active true
click startEquip
expect pref int StartingPoint 4
click propsEquip
wait 0.8
click roadButton3
wait 0.8
click roadButton2
wait 0.8
click roadButton6
wait 4.6
# The confirmed start is the one on the road, and the vehicle stands on it facing the road.
expect object.startPoint4.active true
expect object.startPoint3.active false
expect GamePlayManager.playerCar.position 16,0,12 within 0.05
expect GamePlayManager.playerCar.yaw -90 within 0.5
wait 2

# The finish, as the bay calls it.
call SelfCreativeMode.startParkedCutscene
expect Vehicle.engineOn false
expect Vehicle.controlEnabled false
expect GamePlayManager.parkedCutsceneUi.active true
expect object.camLerp.active true
hold up 1
expect Vehicle.engineOn false
expect GamePlayManager.playerCar.position 16,0,12 within 0.05
wait 2.8
expect scene SelfCreative
expect pref float SelfCreativeMission 0
wait 0.3
expect pref float SelfCreativeMission 1
expect pref int GameStatus 0
wait 0.1
expect scene GameOver

# Retry from the result screen: the editor again, on the next template, with no vehicle.
call Win_Lose_Canvas.OnRestart
wait 5
expect scene SelfCreative
expect pref int Mode 4
expect SelfCreativeMode.currentCreativeMissionID 1
expect GamePlayManager.playerCar null
