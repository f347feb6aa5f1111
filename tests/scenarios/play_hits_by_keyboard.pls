# From the fourth level on a bump costs health: the player clips a cone and the first damage
# mark shows; the level goes on.
profile fresh
pref int Mode 0
pref float selectedLevel0 3
boot Beginner
frames 2
expect TriggeringManager.allowHit true
expect GamePlayManager.carHealthUi.active true
expect object.hitMark0.active false
hold up 2.5
key left down
hold up 0.5
key left up
hold up 2.5
expect TriggeringManager.carHealth 4
expect TriggeringManager.isCarCollisionHappened true
expect object.hitMark0.active true
expect object.hitMark1.active false
wait 4
expect scene Beginner
expect Vehicle.controlEnabled true

# The same bump in the second level is voiced but costs nothing, and no mark shows.
profile fresh
pref int Mode 0
pref float selectedLevel0 1
boot Beginner
frames 2
expect TriggeringManager.allowHit false
expect GamePlayManager.carHealthUi.active false
call GamePlayManager.carHit
expect object.hitMark0.active false
expect TriggeringManager.carHealth 5
