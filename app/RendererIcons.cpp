#include "app/RendererIcons.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/RendererUi.hpp"

namespace {
constexpr float kPi = 3.14159265358979f;

// A square of side 2 units centred in the box, so every icon keeps its shape in any box; y grows
// downwards as on the screen.
struct Unit {
    const SpritePainter& p;
    float cx, cy, k;  // centre and output pixels per unit
    Color c;

    Vec2 at(float u, float v) const { return {cx + u * k, cy + v * k}; }
    void poly(std::initializer_list<Vec2> pts, Color col) const {
        std::vector<Vec2> out;
        for (Vec2 q : pts) out.push_back(at(q.x, q.y));
        p.polygon(out, col);
    }
    void box(float x0, float y0, float x1, float y1, Color col) const {
        poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, col);
    }
    void poly(std::initializer_list<Vec2> pts) const { poly(pts, c); }
    void box(float x0, float y0, float x1, float y1) const { box(x0, y0, x1, y1, c); }
    void rounded(float x0, float y0, float x1, float y1, float r, Color col) const {
        p.polygon(roundedRect(cx + x0 * k, cy + y0 * k, (x1 - x0) * k, (y1 - y0) * k, r * k), col);
    }
    std::vector<Vec2> arc(float r, float a0, float a1, int n, float ox = 0, float oy = 0) const {
        std::vector<Vec2> out;
        for (int i = 0; i <= n; ++i) {
            float a = a0 + (a1 - a0) * i / n;
            out.push_back(at(ox + std::cos(a) * r, oy + std::sin(a) * r));
        }
        return out;
    }
    void disc(float r, float ox, float oy, Color col) const {
        std::vector<Vec2> pts = arc(r, 0, 2 * kPi, 24, ox, oy);
        pts.pop_back();
        p.polygon(pts, col);
    }
    // A bar of half-width t from a to b.
    void bar(Vec2 a, Vec2 b, float t) const {
        float dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy);
        if (l <= 0) return;
        float nx = -dy / l * t, ny = dx / l * t;
        poly({{a.x + nx, a.y + ny},
              {b.x + nx, b.y + ny},
              {b.x - nx, b.y - ny},
              {a.x - nx, a.y - ny}});
    }
    // The face's own colour seen through a hole: the icon's colour, much darker and see-through.
    Color hole() const { return {c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, c.a * 0.85f}; }
};

void pause(const Unit& u) {
    u.box(-0.62f, -0.75f, -0.18f, 0.75f);
    u.box(0.18f, -0.75f, 0.62f, 0.75f);
}

void settings(const Unit& u) {
    // A gear: eight teeth round a ring.
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4, ca = std::cos(a), sa = std::sin(a);
        u.bar({ca * 0.5f, sa * 0.5f}, {ca * 0.92f, sa * 0.92f}, 0.17f);
    }
    std::vector<Vec2> outer = u.arc(0.7f, 0, 2 * kPi, 32), inner = u.arc(0.3f, 0, 2 * kPi, 32);
    u.p.band(outer, inner, u.c);
}

void back(const Unit& u) {
    u.poly({{-0.85f, 0}, {-0.1f, -0.72f}, {-0.1f, 0.72f}});
    u.box(-0.2f, -0.24f, 0.85f, 0.24f);
}

void next(const Unit& u) {
    u.poly({{0.85f, 0}, {0.1f, -0.72f}, {0.1f, 0.72f}});
    u.box(-0.85f, -0.24f, 0.2f, 0.24f);
}

void close(const Unit& u) {
    u.bar({-0.68f, -0.68f}, {0.68f, 0.68f}, 0.2f);
    u.bar({-0.68f, 0.68f}, {0.68f, -0.68f}, 0.2f);
}

void play(const Unit& u) {
    u.poly({{-0.55f, -0.85f}, {0.85f, 0}, {-0.55f, 0.85f}});
}

void home(const Unit& u) {
    u.poly({{0, -0.9f}, {0.95f, -0.05f}, {-0.95f, -0.05f}});
    // Walls either side of the door.
    u.box(-0.7f, -0.1f, -0.2f, 0.85f);
    u.box(0.2f, -0.1f, 0.7f, 0.85f);
    u.box(-0.2f, -0.1f, 0.2f, 0.25f);
}

void garage(const Unit& u) {
    // A wide roof over a roller door drawn as slats.
    u.poly({{0, -0.9f}, {0.95f, -0.35f}, {-0.95f, -0.35f}});
    u.box(-0.85f, -0.38f, -0.62f, 0.85f);
    u.box(0.62f, -0.38f, 0.85f, 0.85f);
    for (int i = 0; i < 4; ++i) {
        float y = -0.2f + i * 0.28f;
        u.box(-0.55f, y, 0.55f, y + 0.17f);
    }
}

void shop(const Unit& u) {
    // A carrier bag: the handle as an upturned U over the bag.
    u.poly({{-0.75f, -0.3f}, {0.75f, -0.3f}, {0.85f, 0.9f}, {-0.85f, 0.9f}});
    u.box(-0.42f, -0.8f, -0.26f, -0.3f);
    u.box(0.26f, -0.8f, 0.42f, -0.3f);
    u.box(-0.42f, -0.85f, 0.42f, -0.7f);
}

void video(const Unit& u) {
    u.rounded(-0.9f, -0.55f, 0.35f, 0.55f, 0.18f, u.c);
    u.poly({{0.3f, -0.08f}, {0.92f, -0.5f}, {0.92f, 0.5f}, {0.3f, 0.08f}});
    u.poly({{-0.45f, -0.28f}, {-0.05f, 0}, {-0.45f, 0.28f}}, u.hole());
}

void coin(const Unit& u) {
    // A dark rim, so a gold coin still stands out on a gold button.
    u.disc(1, 0, 0, {0.35f, 0.22f, 0.02f, 0.9f * u.c.a});
    const float r = u.k * 0.84f;
    drawSprite(u.p, "coin", u.cx - r, u.cy - r, 2 * r, 2 * r, 0, {1, 1, 1, u.c.a});
}

void lock(const Unit& u) {
    // The shackle as an upturned U, then the body over its feet.
    u.box(-0.5f, -0.55f, -0.3f, 0.0f);
    u.box(0.3f, -0.55f, 0.5f, 0.0f);
    std::vector<Vec2> outer = u.arc(0.5f, kPi, 2 * kPi, 12, 0, -0.5f);
    std::vector<Vec2> inner = u.arc(0.3f, kPi, 2 * kPi, 12, 0, -0.5f);
    // Arc pieces as quads: the shackle's top is not convex as a whole.
    for (size_t i = 0; i + 1 < outer.size(); ++i)
        u.p.polygon({outer[i], outer[i + 1], inner[i + 1], inner[i]}, u.c);
    u.rounded(-0.75f, -0.05f, 0.75f, 0.9f, 0.15f, u.c);
    u.disc(0.14f, 0, 0.33f, u.hole());
    u.box(-0.06f, 0.36f, 0.06f, 0.62f, u.hole());
}

void restart(const Unit& u) {
    // Three quarters of a ring with an arrow head where it ends.
    std::vector<Vec2> outer = u.arc(0.78f, -kPi * 0.35f, kPi * 1.25f, 24);
    std::vector<Vec2> inner = u.arc(0.5f, -kPi * 0.35f, kPi * 1.25f, 24);
    for (size_t i = 0; i + 1 < outer.size(); ++i)
        u.p.polygon({outer[i], outer[i + 1], inner[i + 1], inner[i]}, u.c);
    float a = -kPi * 0.35f, ca = std::cos(a), sa = std::sin(a);
    // The head points along the ring's travel, backwards from its start.
    u.poly({{ca * 0.3f, sa * 0.3f},
            {ca * 1.0f, sa * 1.0f},
            {ca * 0.64f + sa * 0.45f, sa * 0.64f - ca * 0.45f}});
}

void star(const Unit& u, bool lit) {
    // An untinted star is gold; a tinted one takes its tint.
    const Color c = u.c;
    const bool white = c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
    paintStar(u.p, u.cx - u.k, u.cy - u.k, 2 * u.k, 2 * u.k, white ? Color{1, 0.8f, 0.15f, c.a} : c,
              lit);
}
void starOn(const Unit& u) {
    star(u, true);
}
void starOff(const Unit& u) {
    star(u, false);
}

struct IconKind {
    const char* name;
    void (*paint)(const Unit&);
};

const IconKind kIcons[] = {
    {"pause", pause},     {"settings", settings}, {"back", back},       {"next", next},
    {"close", close},     {"play", play},         {"home", home},       {"garage", garage},
    {"shop", shop},       {"video", video},       {"coin", coin},       {"lock", lock},
    {"restart", restart}, {"star", starOn},       {"starOff", starOff},
};

const IconKind* find(const std::string& name) {
    for (const IconKind& k : kIcons)
        if (name == k.name) return &k;
    return nullptr;
}
}  // namespace

bool isIconName(const std::string& name) {
    return find(name) != nullptr;
}

bool drawIcon(const SpritePainter& p, const std::string& name, float x, float y, float w, float h,
              Color c) {
    const IconKind* k = find(name);
    if (!k) return false;
    if (w < 2 || h < 2 || c.a <= 0.001f) return true;
    Unit u{p, x + w * 0.5f, y + h * 0.5f, std::min(w, h) * 0.5f, c};
    k->paint(u);
    return true;
}
