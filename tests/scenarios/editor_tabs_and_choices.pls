# The editor's three tabs come in a forced order; the arrows move the highlight only, and what is
# confirmed is the highlighted choice.

profile fresh
boot SelfCreative
frames 2
expect scene SelfCreative
expect pref int Mode 4
# No vehicle before the build is done.
expect GamePlayManager.playerCar null
expect object.startPanel.active true
expect object.propsPanel.active false
expect object.roadsPanel.active false
expect object.creativeButton0.interactable true
expect object.creativeButton1.interactable false
expect object.creativeButton2.interactable false
# The template shows only its first patch, with the first start area.
expect object.template0.active true
expect object.template0Patch0.active true
expect object.template0Patch1.activeSelf false
expect object.startPoint0.active true
expect object.startPoint1.active false
expect StartSelectionPanel.leftButton.interactable false
expect StartSelectionPanel.rightButton.interactable true

# Tapping a start shows it; the arrows move the highlight but not what patch 0 shows.
click startPointButton1
expect object.startPoint1.active true
expect object.startPoint0.active false
click startRight
expect StartSelectionPanel.startPointID 2
expect object.startPoint1.active true
expect object.startPointButton2.Image.sprite itemSelected
expect object.startPointButton1.Image.sprite itemNotSelected

# Confirming opens the hurdle tab and locks the first for good.
click startEquip
expect pref int StartingPoint 2
expect object.startPanel.active false
expect object.propsPanel.active true
expect object.creativeButton0.interactable false
expect object.creativeButton1.interactable true
expect object.creativeButton2.interactable false

# Props: the first set is previewed on patch 0 at once.
expect PropsSelectionPanel.propID 0
expect object.template0Patch0.RoadPatch.propsList[0].active true
click propButton1
expect object.template0Patch0.RoadPatch.propsList[1].active true
expect object.template0Patch0.RoadPatch.propsList[0].active false
# Two steps right: the highlight is on set 3, patch 0 still shows set 1 and the label colours stay.
click propsRight
click propsRight
expect PropsSelectionPanel.propID 3
expect object.propButton3.Image.sprite itemSelected
expect object.propButton1.Image.sprite itemNotSelected
expect object.template0Patch0.RoadPatch.propsList[1].active true
expect object.template0Patch0.RoadPatch.propsList[3].active false
click propsEquip
# What is kept is the highlighted set, not the one shown.
expect pref int Prop 3
expect object.propsPanel.active false
expect object.roadsPanel.active true
expect object.creativeButton1.interactable false
expect object.creativeButton2.interactable true
# Every patch laid from now on wears set 3.
expect RoadsSelectionPanel.roadCount 1
wait 0.8
click roadButton3
expect object.template0Patch1.active true
expect object.template0Patch1.RoadPatch.propsList[3].active true
expect object.template0Patch1.RoadPatch.propsList[1].active false
