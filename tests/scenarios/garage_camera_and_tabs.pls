# The garage camera starts over the stand; the orbit comes on 1.2 s after the selection screen.
profile fresh
pref int ProfileSubmit 1
pref int First 1
pref int Cutscene 1
boot RACING_GAME_GARAGE_demo_02
frames 2
click playCutscene
expect object.garageCam.position 0,20,0 within 0.001
expect object.garageCam.Camera.height 18 within 0.001
expect object.garageCam.GarageOrbit.orbiting false
wait 1.1
expect object.garageCam.GarageOrbit.orbiting false
wait 0.2
expect object.garageCam.GarageOrbit.orbiting true

# Customize: orbit off, the customization view at rate 3 — a twentieth of the remaining way each
# frame at 60 frames a second, so 1 - 0.95^2 of it after the click's frame and one more — and the
# colour tab open by default.
click customizeButton
expect object.garageCam.GarageOrbit.orbiting false
expect object.garageCam.GarageCameraLerp.smoothTime 3
expect object.garageCam.GarageCameraLerp.currentTarget 0,13,-1.5
expect object.garageCam.GarageCameraLerp.target 0,0,-1.5
frames 1
expect object.garageCam.position 0,19.3175,-0.14625 within 0.001
expect UIManager.customizePanel.active true
expect UIManager.selectVehiclePanel.active false
expect UIManager.screenColorPanel.active true
expect CarCustomization.lastSlectedPanelIndex 3
expect object.tabPAINT.Image.sprite tabPressed
wait 4
expect object.garageCam.position 0,13,-1.5 within 0.01
expect object.garageCam.Camera.height 11.7 within 0.02

# The part tabs: each frames its part at its own rate; leaving a tab puts its panel away.
click tabSPOILER
expect object.garageCam.GarageCameraLerp.smoothTime 6
expect object.garageCam.GarageCameraLerp.currentTarget 0,7,-2.6
expect UIManager.spoilerPanel.active true
expect UIManager.screenColorPanel.active false
expect object.tabSPOILER.Image.sprite tabPressed
expect object.tabPAINT.Image.sprite tabUnpressed
click tabWHEELS
expect object.garageCam.GarageCameraLerp.smoothTime 3
expect object.garageCam.GarageCameraLerp.currentTarget -0.6,7,0.1
expect UIManager.spoilerPanel.active false
expect UIManager.wheelPanel.active true
click tabREAR
expect object.garageCam.GarageCameraLerp.smoothTime 6
expect UIManager.rearBumperPanel.active true
click tabFRONT
expect object.garageCam.GarageCameraLerp.smoothTime 3
expect object.garageCam.GarageCameraLerp.currentTarget 0,8,0.9
# Colour from another tab frames the whole car again.
click tabPAINT
expect object.garageCam.GarageCameraLerp.currentTarget 0,13,-1.5
expect UIManager.frontBumperPanel.active false
expect UIManager.screenColorPanel.active true
click tabSPOILER
click customizeBack
expect UIManager.customizePanel.active false
expect UIManager.spoilerPanel.active false
expect UIManager.selectVehiclePanel.active true
expect object.garageCam.GarageCameraLerp.smoothTime 4
expect object.garageCam.GarageCameraLerp.currentTarget 0,20,0
wait 1.3
expect object.garageCam.GarageOrbit.orbiting true

# Upgrades: rate 3.5; the stand swings home while the orbit is off.
click openUpgrades
expect object.garageCam.GarageOrbit.orbiting false
expect object.garageCam.GarageCameraLerp.smoothTime 3.5
expect object.garageCam.GarageCameraLerp.currentTarget 3.5,14,-1.6
wait 1
expect object.turntable.yaw 0 within 0.01
click upgradeBack
expect object.garageCam.GarageCameraLerp.smoothTime 4
expect object.garageCam.GarageCameraLerp.currentTarget 0,20,0

# Leaving the selection screen before its orbit came on keeps the orbit off.
wait 0.3
click openUpgrades
wait 1.5
expect object.garageCam.GarageOrbit.orbiting false
