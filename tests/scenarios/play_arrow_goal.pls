# The guide arrow points at the level's goal, whatever kind of goal it is.
profile fresh
pref float selectedLevel0 0
boot Beginner
frames 3
expect ArrowManager.currentTarget spot0
pref float selectedLevel0 4
boot Beginner
frames 3
expect ArrowManager.currentTarget neon
pref float selectedLevel0 9
boot Beginner
frames 3
expect ArrowManager.currentTarget academy
