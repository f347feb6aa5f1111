#pragma once
// The pause menu of a level scene: the settings dialog the level's pause button opens, with the
// pause settings (control scheme, side, steering sensitivity, sound and music), the coin balance,
// the coins panel and the resume, restart and home buttons. Every level scene's layout calls it.
class Runtime;
class Object;

// Builds the menu on its own canvas above `canvas`'s level interface and returns the menu panel
// (hidden until the pause button opens it). Also gives the scene its sound player and driving
// controls if it has none yet.
Object* buildPauseMenu(Runtime& rt, Object* canvas);
