#include "app/RendererUi.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;

Color shade(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}
Color alpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}
// Grey of the same lightness: a button that cannot be pressed should not look like one that can.
Color muted(Color c) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l * 0.8f + 0.08f, l * 0.8f + 0.08f, l * 0.8f + 0.1f, c.a * 0.7f};
}

void button(const SpritePainter& p, float x, float y, float w, float h, Color c, const UiPlate& b) {
    const float s = b.scale;
    const float r = std::min(h * 0.3f, 14 * s);
    const float edge = std::max(1.0f, std::round(4 * s));
    if (b.disabled)
        c = muted(c);
    else if (b.hovered && !b.pressed)
        c = shade(c, 1.08f);
    const bool solid = c.a > 0.9f;
    if (b.pressed) {
        // Sunk: no edge under it, the face where the edge was.
        y += edge * 0.75f;
        h -= edge * 0.75f;
        p.polygon(roundedRect(x, y, w, h, r), shade(c, 0.82f));
        return;
    }
    if (!solid) {
        // Layers would show through one another: a see-through button is its face alone.
        p.polygon(roundedRect(x, y, w, h, r), c);
        return;
    }
    p.polygon(roundedRect(x, y + edge, w, h, r), {0, 0, 0, 0.28f * c.a});
    p.polygon(roundedRect(x, y, w, h, r), shade(c, 0.68f));
    p.polygon(roundedRect(x, y, w, h - edge, r), c);
    // A sheen over the upper part, so the face reads as raised.
    if (h > 24 * s)
        p.polygon(roundedRect(x + 3 * s, y + 2 * s, w - 6 * s, (h - edge) * 0.42f, r * 0.8f),
                  {1, 1, 1, 0.13f * c.a});
}

void panel(const SpritePainter& p, float x, float y, float w, float h, Color c, float s) {
    const float r = std::min(std::min(w, h) * 0.2f, 20 * s);
    if (c.a > 0.9f) {
        const float d = 6 * s;
        p.polygon(roundedRect(x - d * 0.5f, y + d * 0.3f, w + d, h + d, r + d), {0, 0, 0, 0.25f});
    }
    // Rim lighter than the face, so a dark panel stands off a dark screen; a ring beside the
    // face, not under it, so a see-through panel is as see-through as its colour says.
    const float t = std::max(1.0f, std::round(2 * s));
    std::vector<Vec2> inner =
        roundedRect(x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0f, r - t));
    p.polygon(inner, c);
    p.band(roundedRect(x, y, w, h, r), inner, alpha(shade(c, 1.9f), 0.85f));
}
}  // namespace

void paintPlate(const SpritePainter& p, float x, float y, float w, float h, Color c,
                const UiPlate& plate) {
    if (w < 2 || h < 2 || c.a <= 0.001f) return;
    if (plate.kind == UiPlate::Kind::Button)
        button(p, x, y, w, h, c, plate);
    else
        panel(p, x, y, w, h, c, plate.scale);
}

void paintStar(const SpritePainter& p, float x, float y, float w, float h, Color c, bool lit) {
    const float cx = x + w * 0.5f, cy = y + h * 0.53f;
    const float ro = std::min(w, h) * 0.5f, ri = ro * 0.42f;
    Vec2 pt[10];
    for (int i = 0; i < 10; ++i) {
        float a = -kPi / 2 + i * kPi / 5;
        float rad = i % 2 ? ri : ro;
        pt[i] = {cx + std::cos(a) * rad, cy + std::sin(a) * rad};
    }
    // Five convex points round a convex middle: a star is not convex itself.
    // An empty slot is a pale see-through star, so it reads on a dark panel and a light one.
    const Color face = lit ? c : Color{0.78f, 0.8f, 0.86f, 0.42f * c.a};
    std::vector<Vec2> middle;
    for (int i = 1; i < 10; i += 2) middle.push_back(pt[i]);
    p.polygon(middle, face);
    for (int i = 0; i < 10; i += 2)
        p.polygon({pt[i], pt[(i + 1) % 10], {cx, cy}, pt[(i + 9) % 10]}, face);
}
