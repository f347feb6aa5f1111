#pragma once
// The objects of the first scene that live for the whole run: the ad configuration holder with
// its two ad-network controllers (switched off until the configuration is applied), the memory
// check, the connection watcher with its no-internet panel, and the frame-rate settings; and the
// analytics starter, which only starts the game-analytics service and goes with the scene.
class Runtime;

void buildAdObjects(Runtime& rt);
