#pragma once
// The parking aids drawn over the world: the near bay's outline (white, green once the car would
// count), the share of the car inside it and its angle, and the sensors' arcs at the bumpers.
#include "app/RendererSprites.hpp"

class Runtime;

// How the world maps to the output this frame (the renderer's top-down view).
struct WorldView {
    Vec2 eye;              // world (x, z) at the view's anchor point
    float cs = 1, sn = 0;  // the view's turn
    float ppm = 1;         // output pixels per metre
    Vec2 anchor;           // output pixel of `eye`
    Vec2 toOut(float wx, float wz) const {
        float dx = wx - eye.x, dz = wz - eye.y;
        float u = dx * cs - dz * sn, v = dx * sn + dz * cs;
        return {anchor.x + u * ppm, anchor.y - v * ppm};
    }
};

// uiScale and uiOffset place the 1280 x 720 reference canvas in the output.
void drawParkingAids(Runtime& rt, const SpritePainter& p, const WorldView& view, float uiScale,
                     Vec2 uiOffset);
