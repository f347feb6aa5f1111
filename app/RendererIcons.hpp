#pragma once
// The menus' small icons (pause, settings, back, close, play, garage, home, shop, video, coin,
// lock, restart, next, star, starOff), each a vector painter of its own. A button names its icon
// (Button::icon), a picture its sprite; the renderer looks the name up here.
#include <string>

#include "app/RendererSprites.hpp"

// Draws icon `name` centred in the box (output pixels), in colour c where the icon takes one (coins
// and stars keep their own colours). Returns false when no icon has that name.
bool drawIcon(const SpritePainter& p, const std::string& name, float x, float y, float w, float h,
              Color c);
bool isIconName(const std::string& name);
