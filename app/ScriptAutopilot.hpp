#pragma once
// The headless script command "autopilot [SECONDS] [trace]": drives the current level along the
// route its data records, through the vehicle's own controls, until the level ends (the scene
// changes) or the time runs out; "trace" prints where the car is twice a second.
// "expect autopilot hit false" and "expect autopilot ended true" check the last drive.
void registerAutopilotCommand();
