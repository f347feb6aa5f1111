#pragma once
// The headless script command "autopilot [SECONDS] [careless] [trace]": drives the current level
// along the route its data records, through the vehicle's own controls and the buttons a player
// presses, until the level ends (the scene changes) or the time runs out. The route's points say
// where to hold still, switch the indicator, wait for a green light or a clear crossing.
// "careless" drives the level's careless route instead, the one that breaks a rule on purpose;
// "trace" prints where the car is twice a second.
// "expect autopilot hit false" and "expect autopilot ended true" check the last drive.
void registerAutopilotCommand();
