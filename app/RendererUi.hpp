#pragma once
// The look every screen shares: rounded panels with a soft shadow and a rim, raised buttons that
// sink when pressed, and the small icons (coin, star) the menus put beside numbers. Painted in
// output pixels; `scale` is output pixels per reference pixel, so edges and radii keep their
// proportions when the window is scaled down.
#include "app/RendererSprites.hpp"

struct UiPlate {
    enum class Kind { Panel, Button } kind = Kind::Panel;
    bool hovered = false;
    bool pressed = false;
    bool disabled = false;
    float scale = 1;
};

void paintPlate(const SpritePainter& p, float x, float y, float w, float h, Color c,
                const UiPlate& plate);
// A five-pointed star filling the box; `lit` false draws it as an empty slot.
void paintStar(const SpritePainter& p, float x, float y, float w, float h, Color c, bool lit);
