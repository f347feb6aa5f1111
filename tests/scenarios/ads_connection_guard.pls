# The no-internet guard: off with the built-in defaults, on once a configuration asks for it.
profile fresh
boot
wait 3.5
expect scene MainMenu
expect RemoteValues.CheckInternet false
online false
wait 2
expect ConnectionWatcher.NoInternet.active false
expect timescale 1

# The game's own document asks for the check: offline, the game stands behind the panel.
call RemoteValues.GetServerPlacementInfoResponse
expect RemoteValues.CheckInternet true
frames 1
expect ConnectionWatcher.InternetAccess false
expect ConnectionWatcher.NoInternet.active true
expect timescale 0
online true
wait 1.1
expect ConnectionWatcher.InternetAccess true
expect ConnectionWatcher.NoInternet.active false
expect timescale 1

# In a level the guard leaves the pause menu's stop alone, also across a lost connection.
load Beginner
frames 2
call GamePlayManager.levelPause
wait 1
expect timescale 0
online false
wait 1.1
expect ConnectionWatcher.NoInternet.active true
expect timescale 0
online true
wait 1.1
expect ConnectionWatcher.NoInternet.active false
expect timescale 0
call GamePlayManager.resume
wait 1
expect timescale 1
