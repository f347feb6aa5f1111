#pragma once
// The game ships no picture files: the pictures the interface names (the driving buttons, the
// steering wheel, the indicator and ignition buttons, coins, cars) are drawn here as shapes.
// Unknown names fall back to a plain rectangle in the image's colour.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.hpp"

struct SpritePainter {
    // Output-pixel drawing primitives, supplied by the renderer.
    std::function<void(const std::vector<Vec2>&, Color)> polygon;  // convex
    std::function<void(const std::vector<Vec2>&, const std::vector<Vec2>&, Color)> band;
    std::function<void(const std::string&, float x, float y, float w, float h, int px, Color)> text;
};

// Draws sprite `name` into the box (output pixels), turned by rollDeg about its centre, with
// `tint` multiplying its own colours. Returns false when the name has no drawn look.
bool drawSprite(const SpritePainter& p, const std::string& name, float x, float y, float w, float h,
                float rollDeg, Color tint);

// A rounded rectangle as one convex outline (output pixels).
std::vector<Vec2> roundedRect(float x, float y, float w, float h, float radius);
