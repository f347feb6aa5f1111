#pragma once
// Script commands that put the player's vehicle where a test needs it and hold it at an exact
// speed, so a rule can be tried at 20 and at 20.1 km/h.
void registerDriveScriptCommands();
