#pragma once
// Adds the ad and analytics commands to the script interpreter.
void registerServiceScriptCommands();
