# A roadblock gate swings open the first time the player's vehicle reaches it, and only then.

profile fresh
boot SelfCreative
frames 2
click startEquip
click propButton3
click propsEquip
wait 0.8
click roadButton3
wait 0.8
click roadButton2
wait 0.8
click roadButton6
wait 6.5
expect object.roadblock0.RoadBlocker.isTrigger false
expect object.roadblock0.active true
# The built level is drawn like the other levels: kit roads, paint, bay and hurdles on open grass,
# with trees and lamps beside the road; the editor's own marks lie over them.
expect object.Ground.active false
expect object.template0Patch0.active true
expect object.asphalt.Shape.look surface.road
expect object.edgeL.Shape.look mark.line
expect object.centreLine.Shape.look mark.dashed
expect object.crossing.Shape.look surface.road
expect object.giveWay.Shape.look mark.line
expect object.startBox.Shape.look mark.bay
expect object.startBox.Shape.label START
expect object.startTint.active true
expect object.startTint.Shape.look ""
expect object.bayLines.Shape.look bay
expect object.bayFill.active true
expect object.boomArm.Shape.look prop.barrier
expect object.postL.Shape.look prop.box
expect object.roadside0.active true
expect object.roadside0.Shape.look decor.pine
click Vehicle.ignitionButton
hold up 4
wait 1
expect object.roadblock0.RoadBlocker.isTrigger true
expect object.roadblock0.Animator.currentState RoadBlocker
expect object.roadblock0.Animator.playCount 1
expect TriggeringManager.isCarCollisionHappened false
