#pragma once
// The game's icon, drawn by the game's own renderer: a car backing into a parking bay beside a
// "P" sign, on a rounded asphalt tile with see-through corners.
#include <string>

// Draws the icon at size x size pixels and writes it as PNG. Needs no display; must be called
// while no game runtime is current (the icon is a small scene of its own).
bool writeIcon(const std::string& file, int size, std::string* error);

// The icon's pixels as a packed RGBA32 buffer (size * size * 4 bytes), for the window's icon.
bool drawIconPixels(int size, std::string& rgba, std::string* error);
