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
click Vehicle.ignitionButton
hold up 4
wait 1
expect object.roadblock0.RoadBlocker.isTrigger true
expect object.roadblock0.Animator.currentState RoadBlocker
expect object.roadblock0.Animator.playCount 1
expect TriggeringManager.isCarCollisionHappened false
