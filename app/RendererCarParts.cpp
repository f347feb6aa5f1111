/*
 * Draws a fitted car from above with SDL triangles: glow, tyres, body, decal and bolted-on parts.
 * Shapes are given in car metres, with x across and z towards the nose, and a Frame built for each
 * call turns them into output pixels and tints them with the world's light. The painting helpers
 * end in poly or disc, which submit the geometry at once, so call order alone decides what covers
 * what. drawFittedCar runs the whole stack, while drawFittedCarLayer draws one layer around a body
 * painted elsewhere. Both return false without drawing unless the shape is the one its car's decal
 * handler names as the body.
 */
#include "app/RendererCarParts.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Shape.hpp"
#include "game/customization/CarDecalHandler.hpp"
#include "game/customization/CarPart.hpp"

namespace {

// Carries the car-to-output mapping through the helpers. ex and ez hold the turn and the scale
// together, so a shape written in metres rotates with the car without further maths. With o =
// (100, 100), ex = (20, 0) and ez = (0, -20), the point (1, 2) lands on (120, 60).
struct Frame {
    SDL_Renderer* r;
    Vec2 o, ex, ez;
    float hw, hl;  // half width and half length of the body, metres
    Color light;   // the world's light, which every colour is seen in
    Vec2 at(float x, float z) const { return o + ex * x + ez * z; }
    // Alpha is left out of the tint, so a dark world darkens a translucent colour without making
    // it fade.
    Color lit(Color c) const { return {c.r * light.r, c.g * light.g, c.b * light.b, c.a}; }
};

// The clamp comes before the cast because shade can push a channel past 1, and a float too large
// for Uint8 has no defined conversion. Adding 0.5 rounds to nearest: 0.5 becomes 128.
SDL_Color sdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Factors above 1 brighten and may leave the 0 to 1 range on purpose of the arithmetic: the light
// is applied before sdl clamps, so 0.8 shaded by 1.8 is 1.44, and under a light of 0.5 still shows
// as 0.72.
Color shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A convex polygon in car metres.
void poly(const Frame& f, std::initializer_list<Vec2> pts, Color c) {
    // Fewer than three points enclose no area, so nothing is sent to SDL.
    if (pts.size() < 3) return;
    std::vector<SDL_Vertex> v;
    SDL_Color col = sdl(f.lit(c));
    for (Vec2 p : pts) {
        Vec2 q = f.at(p.x, p.y);
        v.push_back({{q.x, q.y}, col, {0, 0}});
    }
    // Builds a fan from the first point: four points give the triangles 0-1-2 and 0-2-3. This
    // fills the outline correctly only when it is convex and its points run in order round the
    // edge.
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_SetRenderDrawBlendMode(f.r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(f.r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

// Goes through poly rather than an SDL rectangle, since the box must turn with the car.
void box(const Frame& f, float x0, float z0, float x1, float z1, Color c) {
    poly(f, {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, c);
}

// rx and rz are radii in metres along the car's axes, so unequal values give an ellipse that turns
// with the car. n is the number of triangles and must be above zero.
void disc(const Frame& f, float cx, float cz, float rx, float rz, Color c, int n = 24) {
    std::vector<SDL_Vertex> v;
    SDL_Color col = sdl(f.lit(c));
    Vec2 centre = f.at(cx, cz);
    v.push_back({{centre.x, centre.y}, col, {0, 0}});
    std::vector<int> idx;
    // Runs to n inclusive so the last rim point repeats the first and closes the circle. The
    // centre is vertex 0, which makes rim point i vertex i + 1, so each triangle joins the centre
    // to the previous and the current rim point.
    for (int i = 0; i <= n; ++i) {
        float a = 2 * 3.14159265f * i / n;
        Vec2 q = f.at(cx + std::cos(a) * rx, cz + std::sin(a) * rz);
        v.push_back({{q.x, q.y}, col, {0, 0}});
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    SDL_SetRenderDrawBlendMode(f.r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(f.r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

// Position of a part in the car's own metres (the parts hang from holders on the car).
Vec2 localOf(Object& part, Object& car) {
    Vec3 p{0, 0, 0};
    // Stops before adding the car's own position, which origin already accounts for. Only offsets
    // are summed, so holders between part and car are taken as unturned and unscaled. Height is
    // dropped at the end.
    for (Object* o = &part; o && o != &car; o = o->parent()) p = p + o->localPosition;
    return {p.x, p.z};
}

// Three stacked ellipses, widest and faintest first, so the overlaps build up towards the car. The
// half width factor goes 1.54, 1.36, 1.18 while alpha goes 0.18, 0.28, 0.38. The part's own alpha
// is not used.
void drawNeon(const Frame& f, Color c) {
    for (int i = 0; i < 3; ++i) {
        float k = 1.0f + 0.18f * (3 - i);
        disc(f, 0, 0, f.hw * k + 0.15f, f.hl * (0.9f + 0.06f * (3 - i)),
             {c.r, c.g, c.b, 0.18f + 0.1f * i}, 32);
    }
}

void drawWheel(const Frame& f, const CarPart& p, Vec2 at) {
    // Half sizes, so a tyre covers 0.64 by 0.72 metres whatever the size of the car.
    const float w = 0.32f, l = 0.36f;
    const float x = at.x, z = at.y;
    box(f, x - w, z - l, x + w, z + l, {0.06f, 0.06f, 0.07f, 1});
    Color rim = p.color;
    const std::string& s = p.style;
    if (s == "stock") {
        box(f, x - w * 0.5f, z - l * 0.5f, x + w * 0.5f, z + l * 0.5f, shade(rim, 0.8f));
    } else if (s == "sport" || s == "gold") {
        box(f, x - w * 0.75f, z - l * 0.75f, x + w * 0.75f, z + l * 0.75f, rim);
        box(f, x - w * 0.2f, z - l * 0.75f, x + w * 0.2f, z + l * 0.75f, shade(rim, 0.55f));
    } else if (s == "spoke") {
        for (int k = -2; k <= 2; ++k)
            box(f, x - w * 0.7f, z + k * l * 0.3f - 0.03f, x + w * 0.7f, z + k * l * 0.3f + 0.03f,
                rim);
    } else if (s == "deep") {
        box(f, x - w * 0.85f, z - l * 0.85f, x + w * 0.85f, z + l * 0.85f, rim);
        box(f, x - w * 0.5f, z - l * 0.5f, x + w * 0.5f, z + l * 0.5f, shade(rim, 1.6f));
    } else if (s == "rally") {
        box(f, x - w * 0.8f, z - l * 0.8f, x + w * 0.8f, z + l * 0.8f, rim);
        box(f, x - w * 0.8f, z - 0.04f, x + w * 0.8f, z + 0.04f, {0.1f, 0.1f, 0.1f, 1});
    } else {  // slick and anything new: a coloured band round a dark hub
        box(f, x - w * 0.9f, z - l * 0.9f, x + w * 0.9f, z + l * 0.9f, rim);
        box(f, x - w * 0.45f, z - l * 0.45f, x + w * 0.45f, z + l * 0.45f, {0.1f, 0.1f, 0.1f, 1});
    }
}

void drawDecal(const Frame& f, const CarDecalHandler& h) {
    const Color c = h.decalColor;
    const float W = f.hw, L = f.hl;
    const std::string& p = h.decalTexture;
    if (p == "stripes") {
        const int n = std::max(1, static_cast<int>(std::lround(h.decalTiling.X)));
        for (int i = 0; i < n; ++i) {
            // A single stripe needs its own case because n - 1 would be zero and the position
            // would become NaN. Each pass also draws the mirror image, so n = 1 gives two bands
            // centred at 0.21 W either side, and n = 2 gives four, at 0.21 W and 0.35 W.
            float x =
                -W * 0.28f + (n == 1 ? 0.14f * W : 0.56f * W * i / (n - 1)) - 0.14f * W * 0.5f;
            box(f, x - W * 0.09f, -L, x + W * 0.09f, L, c);
            box(f, -x - W * 0.09f, -L, -x + W * 0.09f, L, c);
        }
    } else if (p == "flames") {
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < 3; ++k) {
                // Tongues step inwards by 0.3 W from the sides, and the inner ones reach further
                // back: the tips lie at 0.1 L, -0.25 L and -0.6 L.
                float x0 = side * W * (0.95f - 0.3f * k);
                float x1 = side * W * (0.65f - 0.3f * k);
                float tip = L * (0.1f - 0.35f * k);
                poly(f, {{x0, L * 0.98f}, {x1, L * 0.98f}, {(x0 + x1) * 0.5f, tip}}, c);
            }
    } else if (p == "number") {
        disc(f, 0, -L * 0.25f, W * 0.55f, W * 0.55f, c, 28);
        // A dark "7" on the roundel, drawn as two bars.
        Color ink{0.08f, 0.08f, 0.1f, 1};
        // The bar of the digit lies on the nose side and its leg slants back towards the tail, so
        // it reads upright when the nose points up.
        const float cz = -L * 0.25f, s = W * 0.3f;
        box(f, -s, cz + s * 0.8f, s, cz + s * 1.05f, ink);
        poly(f,
             {{s * 0.7f, cz + s * 0.8f},
              {s, cz + s * 0.8f},
              {-s * 0.2f, cz - s},
              {-s * 0.5f, cz - s}},
             ink);
    } else if (p == "checks") {
        // Tiling is rounded and held to at least 1, which keeps the cell sizes below from dividing
        // by zero. At 1 by 1 a single cell covers the whole body.
        const int nx = std::max(1, static_cast<int>(std::lround(h.decalTiling.X)));
        const int nz = std::max(1, static_cast<int>(std::lround(h.decalTiling.Y)));
        const float cw = 2 * W / nx, cl = 2 * L / nz;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j)
                if ((i + j) % 2 == 0)
                    box(f, -W + i * cw, -L + j * cl, -W + (i + 1) * cw, -L + (j + 1) * cl, c);
    }
}

// Parts are placed from the body's edges, with +L the nose and -L the tail, so they follow any
// body size while fixed overhangs stay in metres. An unknown style still draws a plain wing for
// Spoiler and canards for Wings, where "none" draws nothing; for the other kinds an unknown style
// draws nothing.
void drawPart(const Frame& f, const CarPart& p) {
    const float W = f.hw, L = f.hl;
    const Color c = p.color;
    const std::string& s = p.style;
    switch (p.kind) {
        case PartKind::Spoiler:
            if (s == "lip")
                box(f, -W * 0.9f, -L - 0.05f, W * 0.9f, -L + 0.12f, c);
            else if (s == "ducktail")
                poly(f,
                     {{-W, -L + 0.1f},
                      {W, -L + 0.1f},
                      {W * 0.8f, -L - 0.2f},
                      {-W * 0.8f, -L - 0.2f}},
                     c);
            else if (s == "twin") {
                box(f, -W * 1.05f, -L - 0.25f, W * 1.05f, -L - 0.05f, c);
                box(f, -W * 1.05f, -L + 0.1f, W * 1.05f, -L + 0.25f, c);
            } else if (s == "swan") {
                box(f, -W * 1.1f, -L - 0.3f, W * 1.1f, -L - 0.02f, c);
                box(f, -W * 0.5f, -L - 0.1f, -W * 0.4f, -L + 0.3f, shade(c, 0.6f));
                box(f, W * 0.4f, -L - 0.1f, W * 0.5f, -L + 0.3f, shade(c, 0.6f));
            } else if (s == "gt") {
                box(f, -W * 1.15f, -L - 0.35f, W * 1.15f, -L - 0.05f, c);
                box(f, -W * 1.2f, -L - 0.4f, -W * 1.05f, -L + 0.05f, shade(c, 1.8f));
                box(f, W * 1.05f, -L - 0.4f, W * 1.2f, -L + 0.05f, shade(c, 1.8f));
            } else if (s != "none")
                box(f, -W, -L - 0.22f, W, -L + 0.02f, c);  // wing
            break;
        case PartKind::Wings:
            if (s == "small") {
                box(f, -W - 0.22f, -L * 0.85f, -W, -L * 0.55f, c);
                box(f, W, -L * 0.85f, W + 0.22f, -L * 0.55f, c);
            } else if (s == "wide") {
                poly(f,
                     {{-W, -L * 0.9f},
                      {-W - 0.35f, -L * 0.95f},
                      {-W - 0.35f, -L * 0.4f},
                      {-W, -L * 0.5f}},
                     c);
                poly(f,
                     {{W, -L * 0.9f},
                      {W, -L * 0.5f},
                      {W + 0.35f, -L * 0.4f},
                      {W + 0.35f, -L * 0.95f}},
                     c);
            } else if (s != "none") {  // canards at the nose
                poly(f, {{-W, L * 0.8f}, {-W - 0.3f, L * 0.75f}, {-W, L * 0.6f}}, c);
                poly(f, {{W, L * 0.8f}, {W, L * 0.6f}, {W + 0.3f, L * 0.75f}}, c);
            }
            break;
        case PartKind::FrontBumper:
            if (s == "splitter")
                box(f, -W * 1.02f, L - 0.02f, W * 1.02f, L + 0.18f, c);
            else if (s == "bull") {
                box(f, -W * 0.8f, L + 0.05f, W * 0.8f, L + 0.2f, c);
                box(f, -W * 0.6f, L - 0.05f, -W * 0.5f, L + 0.2f, c);
                box(f, W * 0.5f, L - 0.05f, W * 0.6f, L + 0.2f, c);
            } else if (s == "sport")
                poly(f,
                     {{-W, L - 0.1f}, {W, L - 0.1f}, {W * 0.7f, L + 0.22f}, {-W * 0.7f, L + 0.22f}},
                     c);
            break;
        case PartKind::RearBumper:
            if (s == "diffuser") {
                box(f, -W * 0.9f, -L - 0.16f, W * 0.9f, -L + 0.02f, c);
                for (int k = -2; k <= 2; ++k)
                    box(f, k * W * 0.3f - 0.03f, -L - 0.2f, k * W * 0.3f + 0.03f, -L, shade(c, 3));
            } else if (s == "step")
                box(f, -W * 0.7f, -L - 0.25f, W * 0.7f, -L + 0.02f, c);
            else if (s == "twin") {
                box(f, -W * 0.8f, -L - 0.12f, W * 0.8f, -L + 0.02f, c);
                // Drawn after the bar, whose rear edge is at -L - 0.12, so the discs lie over it
                // and stick out to -L - 0.24. Their grey ignores the part's colour.
                disc(f, -W * 0.5f, -L - 0.16f, 0.1f, 0.08f, {0.75f, 0.75f, 0.8f, 1});
                disc(f, W * 0.5f, -L - 0.16f, 0.1f, 0.08f, {0.75f, 0.75f, 0.8f, 1});
            }
            break;
        case PartKind::SidePanel:
            if (s == "skirt") {
                box(f, -W - 0.12f, -L * 0.55f, -W + 0.02f, L * 0.55f, c);
                box(f, W - 0.02f, -L * 0.55f, W + 0.12f, L * 0.55f, c);
            } else if (s == "stripe") {
                box(f, -W * 0.98f, -L * 0.7f, -W * 0.8f, L * 0.7f, c);
                box(f, W * 0.8f, -L * 0.7f, W * 0.98f, L * 0.7f, c);
            } else if (s == "vents") {
                for (int k = 0; k < 3; ++k) {
                    float z = L * (0.35f - 0.12f * k);
                    box(f, -W * 0.98f, z - 0.04f, -W * 0.7f, z + 0.04f, c);
                    box(f, W * 0.7f, z - 0.04f, W * 0.98f, z + 0.04f, c);
                }
            }
            break;
        case PartKind::RoofScoop:
            if (s == "scoop")
                poly(f,
                     {{-W * 0.3f, -L * 0.05f},
                      {W * 0.3f, -L * 0.05f},
                      {W * 0.2f, -L * 0.35f},
                      {-W * 0.2f, -L * 0.35f}},
                     c);
            else if (s == "intake") {
                box(f, -W * 0.25f, -L * 0.3f, W * 0.25f, -L * 0.02f, c);
                // Must follow the box above, as it darkens that box's front edge.
                box(f, -W * 0.18f, -L * 0.06f, W * 0.18f, -L * 0.02f, {0.02f, 0.02f, 0.02f, 1});
            } else if (s == "rack") {
                box(f, -W * 0.6f, -L * 0.4f, -W * 0.5f, 0, c);
                box(f, W * 0.5f, -L * 0.4f, W * 0.6f, 0, c);
                for (int k = 0; k < 3; ++k)
                    box(f, -W * 0.6f, -L * (0.05f + 0.15f * k) - 0.03f, W * 0.6f,
                        -L * (0.05f + 0.15f * k) + 0.03f, c);
            }
            break;
        // Neon and wheels have their own drawing functions, and drawLayer keeps them from getting
        // here.
        default:
            break;
    }
}

// One layer of a fitted car's extras.
void drawLayer(const Frame& f, const CarDecalHandler& decal, const std::vector<CarPart*>& parts,
               CarLayer layer) {
    // Wheels belong to none of the layers, so a caller working layer by layer has to draw them
    // itself. Parts in Over are painted in list order, so a later one covers an earlier one where
    // they overlap.
    switch (layer) {
        case CarLayer::Under:
            for (CarPart* p : parts)
                if (p->kind == PartKind::Neon) drawNeon(f, p->color);
            break;
        case CarLayer::Paint:
            if (decal.wearsDecal()) drawDecal(f, decal);
            break;
        case CarLayer::Over:
            for (CarPart* p : parts)
                if (p->kind != PartKind::Neon && p->kind != PartKind::Wheel) drawPart(f, *p);
            break;
    }
}

}  // namespace

// Comparing against carBodyMesh keeps a car with several shapes from having its extras drawn once
// for each of them.
bool drawFittedCar(SDL_Renderer* r, Shape& s, Vec2 origin, Vec2 ex, Vec2 ez, Color light) {
    Object& car = s.obj();
    auto* decal = car.get<CarDecalHandler>();
    if (!decal || decal->carBodyMesh != &s) return false;
    Frame f{r, origin, ex, ez, s.size.x * 0.5f, s.size.y * 0.5f, light};

    std::vector<CarPart*> parts;
    car.getAllInChildren<CarPart>(parts, false);
    drawLayer(f, *decal, parts, CarLayer::Under);
    for (CarPart* p : parts)
        if (p->kind == PartKind::Wheel) drawWheel(f, *p, localOf(p->obj(), car));

    // Painted after the wheels so it hides their inner part: with a half width of 0.9, a wheel
    // centred at x = 0.8 spans 0.48 to 1.12 and shows only its outer 0.22 metres. The decal has to
    // come after this box or it would be covered.
    box(f, -f.hw, -f.hl, f.hw, f.hl, s.color);
    drawLayer(f, *decal, parts, CarLayer::Paint);
    drawLayer(f, *decal, parts, CarLayer::Over);
    return true;
}

// The caller keeps the order: Under before its own body, then Paint, then Over. True means the
// shape is a fitted car, even if the layer had nothing to draw. The parts are gathered afresh on
// every call, so no state carries over between layers.
bool drawFittedCarLayer(SDL_Renderer* r, Shape& s, Vec2 origin, Vec2 ex, Vec2 ez, CarLayer layer,
                        Color light) {
    Object& car = s.obj();
    auto* decal = car.get<CarDecalHandler>();
    if (!decal || decal->carBodyMesh != &s) return false;
    Frame f{r, origin, ex, ez, s.size.x * 0.5f, s.size.y * 0.5f, light};
    std::vector<CarPart*> parts;
    car.getAllInChildren<CarPart>(parts, false);
    drawLayer(f, *decal, parts, layer);
    return true;
}
