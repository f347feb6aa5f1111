# The garage's vehicle list carries the prices of content/vehicles.json, in garage order.
profile fresh
boot RACING_GAME_GARAGE_demo_02
frames 2
expect VehicleSelection.prices [0,1500,3000,5000,7500,10000,14000,18000,24000,30000,40000]
