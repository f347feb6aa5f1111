# A Beginner level is laid out as a car park: grounds, paint and what stands around it belong to
# the level's own object and show with it; the bay and the props carry drawings of their own.
profile fresh
pref float selectedLevel0 0
boot Beginner
wait 1
expect object.mission0.active true
expect object.dressing.active true
expect object.surface0.active true
expect object.surface0.Shape.look surface.pavement
expect object.surface1.Shape.look surface.asphalt
expect object.marking0.Shape.look mark.dashed
expect object.decoration0.active true
expect object.decoration0.Shape.look decor.tree
expect object.spot0.Shape.look bay
# Level two's cone, drawn as a cone; its level and its dressing stay hidden meanwhile.
expect object.prop0.Shape.look prop.cone
expect object.prop0.active false
expect object.mission1.active false
