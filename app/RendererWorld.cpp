/*
 * Turns a shape's look string into flat polygons seen from above. drawWorldLook matches the prefix
 * of the look and hands the shape to the painter for surfaces, markings, decorations or props; a
 * look that nobody knows is reported through the pen and drawn as a placeholder. The painters work
 * in metres round the shape's own centre, convert points with LookFrame::at to output pixels, and
 * give the result to LookPen. Later calls paint over earlier ones, so shadows come first and
 * highlights last. Variation comes from hashes of object ids, cell indices and positions rather
 * than from a running random generator, so the same scene gives the same picture on each frame.
 */
#include "app/RendererWorld.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "app/RendererCars.hpp"
#include "engine/Object.hpp"
#include "engine/Shape.hpp"

namespace {
constexpr float kPi = 3.14159265358979f;

// Scales red, green and blue and caps each at 1, leaving alpha alone. A channel of 0.9 shaded by
// 1.35 would be 1.215 and becomes 1, so strong factors flatten bright colours towards white.
Color shade(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}
// The shape's own colour, or the painter's when the level gave none (alpha 0).
Color own(const Shape& s, Color fallback) {
    // Because alpha near zero means "not given", a level cannot ask for a fully transparent shape
    // through this path.
    return s.color.a > 0.001f ? s.color : fallback;
}

// Mixes two integers and a seed into 32 bits. The arithmetic is unsigned, so overflow wraps and
// negative cell indices are fine. The rotate between the two inputs, and their different
// multipliers, make the order of a and b matter.
uint32_t hash3(int32_t a, int32_t b, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(a) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(b) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h;
}
// Maps the low 16 bits to a fraction from 0 up to, but not including, 1 (65535 gives about
// 0.99998). Callers shift the hash first to read another stretch of its bits, so one hash can feed
// several choices.
float unit(uint32_t h) {
    return static_cast<float>(h & 0xFFFF) / 65536.0f;
}

// The grain of every ground, made once: specks at random places of a unit cell, each light or
// dark. Cells pick their own stretch of the table, so no two neighbours look alike.
struct Speck {
    // Place inside a cell as fractions from 0 to below 1; grain scales them by the cell's size.
    float u, v;
    bool light;
};
// Built on the first call and shared afterwards. The start value is fixed, so the table is the
// same on every run. Its length of 256 belongs with the `& 255u` mask in grain; change both
// together.
const std::array<Speck, 256>& speckTable() {
    static const std::array<Speck, 256> table = [] {
        std::array<Speck, 256> t{};
        // A linear congruential generator. Its low bits repeat after short periods, so the values
        // below are taken from higher bits by shifting.
        uint32_t s = 0x2545F491u;
        for (Speck& sp : t) {
            s = s * 1664525u + 1013904223u;
            sp.u = unit(s >> 8);
            s = s * 1664525u + 1013904223u;
            sp.v = unit(s >> 8);
            s = s * 1664525u + 1013904223u;
            sp.light = (s >> 20) & 1;
        }
        return t;
    }();
    return table;
}

std::vector<Vec2> mapped(const LookFrame& f, const std::vector<Vec2>& local) {
    std::vector<Vec2> out(local.size());
    for (size_t i = 0; i < local.size(); ++i) out[i] = f.at(local[i]);
    return out;
}

// A convex outline clipped to the box [-hx, hx] x [-hz, hz] (frame metres).
std::vector<Vec2> clipToBox(std::vector<Vec2> pts, float hx, float hz) {
    // One pass against one side of the box: a corner inside is kept, and an edge that changes
    // sides adds the point where it crosses. An empty list passes through as empty, since the loop
    // never runs.
    auto clip = [&](auto insideFn, auto cut) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            bool ia = insideFn(a), ib = insideFn(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cut(a, b));
        }
        pts = std::move(out);
    };
    // Called just for edges with one end on each side of the line, so b.x differs from a.x and the
    // division is defined. The edge (-2, 0) to (2, 1) cut at x = -1 has t = 0.25 and gives (-1,
    // 0.25).
    auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) {
            float t = (x - a.x) / (b.x - a.x);
            return Vec2{x, a.y + (b.y - a.y) * t};
        };
    };
    auto atZ = [](float z) {
        return [z](Vec2 a, Vec2 b) {
            float t = (z - a.y) / (b.y - a.y);
            return Vec2{a.x + (b.x - a.x) * t, z};
        };
    };
    // Each side trims what the previous one left. Once fewer than three corners remain there is no
    // area and the other sides are skipped, so callers must check the size before painting the
    // result.
    clip([&](Vec2 p) { return p.x >= -hx; }, atX(-hx));
    if (pts.size() >= 3) clip([&](Vec2 p) { return p.x <= hx; }, atX(hx));
    if (pts.size() >= 3) clip([&](Vec2 p) { return p.y >= -hz; }, atZ(-hz));
    if (pts.size() >= 3) clip([&](Vec2 p) { return p.y <= hz; }, atZ(hz));
    return pts;
}

// The part of [-hx, hx] x [-hz, hz] the output can show, or false when none of it.
bool visibleRange(const LookFrame& f, float hx, float hz, float& x0, float& x1, float& z0,
                  float& z1) {
    // Intersects the ground with the square round the view circle, so the turn of the view does
    // not matter. With hx = 50, a view at x = 45 and a radius of 10, the range is 35 to 50. When
    // the result is false, the four outputs hold no usable range.
    x0 = std::max(-hx, f.viewLocal.x - f.viewRadius);
    x1 = std::min(hx, f.viewLocal.x + f.viewRadius);
    z0 = std::max(-hz, f.viewLocal.y - f.viewRadius);
    z1 = std::min(hz, f.viewLocal.y + f.viewRadius);
    return x1 > x0 && z1 > z0;
}

// ------------------------------------------------------------------ grounds

struct Grain {
    // Colours of the two kinds of speck, usually lighter and darker shades of the ground's base.
    Color light, dark;
    // Specks tried per cell, whatever the cell's size, so when grain enlarges its cells the specks
    // thin out per square metre instead of crowding the screen.
    int perCell = 3;
    float speckMetres = 0.06f;
};

// Specks over the visible part of a ground. Their density follows the zoom in steps, so a view
// flying in does not make them swim.
void grain(LookPen& pen, const LookFrame& f, float hx, float hz, const std::vector<Vec2>* outline,
           const Grain& g, uint32_t seed) {
    float x0, x1, z0, z1;
    if (!visibleRange(f, hx, hz, x0, x1, z0, z1)) return;
    // The cell doubles until it spans 30 pixels or reaches 16 m. At 20 pixels per metre, 1 m is 20
    // pixels and too small, so the cell becomes 2 m. Between two doublings the specks stay where
    // they are on the ground.
    float cell = 1;
    while (cell * f.ppm < 30 && cell < 16) cell *= 2;
    const auto& table = speckTable();
    // Kept between calls to reuse their memory, one pair per thread. They still hold the last
    // ground's points, hence the clearing.
    static thread_local std::vector<Vec2> light, dark;
    light.clear();
    dark.clear();
    // Floor rather than a plain cast, which would round towards zero: -0.5 must land in cell -1,
    // not share cell 0 with 0.5.
    int i0 = static_cast<int>(std::floor(x0 / cell)), i1 = static_cast<int>(std::floor(x1 / cell));
    int j0 = static_cast<int>(std::floor(z0 / cell)), j1 = static_cast<int>(std::floor(z1 / cell));
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j) {
            // Hashed from the cell's own indices, not from its place in the visible range, so
            // specks stay fixed to the ground while the view pans.
            uint32_t h = hash3(i, j, seed);
            for (int k = 0; k < g.perCell; ++k) {
                // The stride 89 is odd and so has no factor in common with 256; the specks of one
                // cell are therefore different table entries. A hash ending in 200 gives entry
                // 200, then 289 wrapped to 33.
                const Speck& sp = table[(h + static_cast<uint32_t>(k) * 89u) & 255u];
                Vec2 p{(i + sp.u) * cell, (j + sp.v) * cell};
                // Border cells reach past the ground, so each speck is tested by itself.
                if (p.x < -hx || p.x > hx || p.y < -hz || p.y > hz) continue;
                // insideConvex gives the right answer for convex outlines, so a ground's points
                // are expected to form one.
                if (outline && !insideConvex(*outline, p)) continue;
                (sp.light ? light : dark).push_back(f.at(p));
            }
        }
    // Whole pixels, and at least one: 0.06 m at 40 pixels per metre is 2.4 and becomes 2.
    float px = std::max(1.0f, std::round(g.speckMetres * f.ppm));
    pen.specks(light, px, g.light);
    pen.specks(dark, px, g.dark);
}

// Worn patches and cracks of an old car park, kept clear of the ground's edges.
void wear(LookPen& pen, const LookFrame& f, float hx, float hz, Color base, uint32_t seed,
          float share) {
    // Works in 7 m cells with at most one patch each. A patch's place, size, tone and crack all
    // derive from the cell's hash, so it keeps its form as the view moves.
    float x0, x1, z0, z1;
    if (!visibleRange(f, hx, hz, x0, x1, z0, z1)) return;
    const float cell = 7;
    for (int i = static_cast<int>(std::floor(x0 / cell)); i <= std::floor(x1 / cell); ++i)
        for (int j = static_cast<int>(std::floor(z0 / cell)); j <= std::floor(z1 / cell); ++j) {
            uint32_t h = hash3(i, j, seed ^ 0xA5A5u);
            // share is roughly the fraction of cells that get a patch: 0.2 leaves about one in
            // five.
            if (unit(h) > share) continue;
            // Radius from 0.8 m to just under 2.4 m.
            float r = 0.8f + 1.6f * unit(h >> 7);
            // The centre stays in the middle 60 percent of the cell, between 1.4 m and 5.6 m from
            // its low edges, which keeps the patches from lining up on a grid without crowding
            // them.
            Vec2 c{(i + 0.2f + 0.6f * unit(h >> 3)) * cell,
                   (j + 0.2f + 0.6f * unit(h >> 11)) * cell};
            // A patch that could cross the border is dropped whole, so the blob needs no clipping.
            if (c.x - r < -hx || c.x + r > hx || c.y - r < -hz || c.y + r > hz) continue;
            std::vector<Vec2> blob(9);
            for (int k = 0; k < 9; ++k) {
                float a = 2 * kPi * k / 9;
                // Each of the nine corners gets 75 to 100 percent of the radius, and z is squashed
                // to 0.8, so the blob is uneven but never leaves the circle tested above.
                float rr = r * (0.75f + 0.25f * unit(hash3(k, i, h)));
                blob[k] = {c.x + std::cos(a) * rr, c.y + std::sin(a) * rr * 0.8f};
            }
            bool darker = (h >> 17) & 1;
            pen.poly(mapped(f, blob), shade(base, darker ? 0.955f : 1.04f));
            // About one patch in three gets a crack.
            if ((h >> 21) % 3 == 0) {  // a crack running out of the patch
                Vec2 p = c;
                // w is half the crack's width, so the crack is at least one pixel, or 8 cm,
                // across.
                float a = unit(h >> 5) * 2 * kPi, w = std::max(0.5f / f.ppm, 0.04f);
                for (int k = 0; k < 3; ++k) {
                    // Each of the three segments turns by up to 0.7 radians either way. At 0.9 m a
                    // segment, the crack can run up to 2.7 m from the centre, longer than a
                    // patch's radius.
                    a += (unit(hash3(k, j, h)) - 0.5f) * 1.4f;
                    Vec2 q{p.x + std::cos(a) * 0.9f, p.y + std::sin(a) * 0.9f};
                    // The patch was kept clear of the border but its crack may reach further, so
                    // the end points are held on the ground.
                    q.x = std::clamp(q.x, -hx, hx);
                    q.y = std::clamp(q.y, -hz, hz);
                    Vec2 n{-std::sin(a) * w, std::cos(a) * w};
                    pen.poly(mapped(f, {p + n, q + n, q - n, p - n}), shade(base, 0.78f));
                    p = q;
                }
            }
        }
}

// Joints between paving slabs, over the visible part only.
void slabs(LookPen& pen, const LookFrame& f, float hx, float hz, Color base, float step) {
    float x0, x1, z0, z1;
    if (!visibleRange(f, hx, hz, x0, x1, z0, z1)) return;
    // Joints less than 6 pixels apart would merge into a grey haze. Slabs of 1.2 m therefore
    // vanish below 5 pixels per metre.
    if (step * f.ppm < 6) return;  // too far to see
    float w = std::max(0.5f / f.ppm, 0.03f);
    Color c = shade(base, 0.84f);
    // Joints are counted from the ground's edge at -hx, not from the visible edge, so they do not
    // slide while panning. With hx = 10, step 4 and x0 = -3.1, ceil(6.9 / 4) is 2 and the first
    // joint lies at -2.
    for (float x = std::ceil((x0 + hx) / step) * step - hx; x < x1; x += step)
        pen.poly(mapped(f, {{x - w, z0}, {x + w, z0}, {x + w, z1}, {x - w, z1}}), c);
    for (float z = std::ceil((z0 + hz) / step) * step - hz; z < z1; z += step)
        pen.poly(mapped(f, {{x0, z - w}, {x1, z - w}, {x1, z + w}, {x0, z + w}}), c);
}

// A kerb round a raised ground: a lighter stone edge just inside its outline.
void kerb(LookPen& pen, const LookFrame& f, const std::vector<Vec2>& outline, float width,
          Color c) {
    // The mean of the corners serves as the centre towards which each corner is pulled to form the
    // inner edge.
    Vec2 mid{0, 0};
    for (Vec2 p : outline) mid = mid + p;
    mid = mid * (1.0f / static_cast<float>(outline.size()));
    std::vector<Vec2> inner(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 d = outline[i] - mid;
        // The floor avoids a division by zero for a corner lying on the centre.
        float len = std::max(d.length(), 0.001f);
        // On a square, moving a corner along its diagonal by 1.41 times the width moves both sides
        // in by one width: 0.22 becomes 0.31 along the diagonal. The cap at half the distance
        // keeps the inner outline of a tiny ground from passing through the centre.
        inner[i] = outline[i] - d * (std::min(width * 1.41f, len * 0.5f) / len);
    }
    pen.band(mapped(f, outline), mapped(f, inner), c);
}

// Fills the outline with the base colour, then adds detail by kind: wear or slab joints, grain
// over them, and the pavement's kerb last so that it covers grain and joints at the edge.
void drawSurface(LookPen& pen, const Shape& s, const LookFrame& f, const std::string& kind) {
    float hx = s.size.x * 0.5f, hz = s.size.y * 0.5f;
    std::vector<Vec2> outline =
        s.points.empty() ? std::vector<Vec2>{{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}} : s.points;
    // Null for a plain rectangle, whose bounds grain already respects. wear and slabs know nothing
    // but the rectangle, so they are left out when the ground has its own outline.
    const std::vector<Vec2>* clip = s.points.empty() ? nullptr : &s.points;
    Color base = s.color;
    pen.poly(mapped(f, outline), base);
    // Taken from the object's id, so two grounds of one kind get different grain while each keeps
    // its own.
    uint32_t seed = static_cast<uint32_t>(s.obj().id());
    if (kind == "asphalt" || kind == "road") {
        // A road gets patches in about 8 percent of its cells, other asphalt in 20 percent.
        if (clip == nullptr) wear(pen, f, hx, hz, base, seed, kind == "road" ? 0.08f : 0.2f);
        grain(pen, f, hx, hz, clip, {shade(base, 1.35f), shade(base, 0.7f), 6, 0.05f}, seed);
    } else if (kind == "grass") {
        grain(pen, f, hx, hz, clip, {shade(base, 1.18f), shade(base, 0.8f), 5, 0.08f}, seed);
    } else if (kind == "gravel") {
        grain(pen, f, hx, hz, clip, {shade(base, 1.25f), shade(base, 0.7f), 8, 0.07f}, seed);
    } else if (kind == "pavement" || kind == "concrete") {
        // Pavement has slabs of 1.2 m, concrete plates of 4 m.
        if (clip == nullptr) slabs(pen, f, hx, hz, base, kind == "pavement" ? 1.2f : 4.0f);
        grain(pen, f, hx, hz, clip, {shade(base, 1.1f), shade(base, 0.88f), 2, 0.05f}, seed);
        if (kind == "pavement") kerb(pen, f, outline, 0.22f, shade(base, 1.22f));
    }
}

// ------------------------------------------------------------------ markings

void paintBox(LookPen& pen, const LookFrame& f, float x0, float z0, float x1, float z1, Color c) {
    // Paint stays visible when zoomed out: never thinner than a pixel.
    float minW = 0.6f / f.ppm;
    // Thickens about the middle, so a thin line does not shift. At 4 pixels per metre minW is 0.15
    // m, and a line from 0 to 0.1 becomes -0.025 to 0.125. Pass x0 below x1 and z0 below z1: a
    // reversed pair counts as too thin and collapses to a minimum line.
    if (x1 - x0 < minW) {
        float m = (x0 + x1) * 0.5f;
        x0 = m - minW * 0.5f;
        x1 = m + minW * 0.5f;
    }
    if (z1 - z0 < minW) {
        float m = (z0 + z1) * 0.5f;
        z0 = m - minW * 0.5f;
        z1 = m + minW * 0.5f;
    }
    lookRect(pen, f, x0, z0, x1, z1, c);
}

// Draws an arrow pointing to +z for a turn of 0, or bending towards -x for -1 and +x for 1. turn
// is used as a sign that mirrors the bend.
void arrowMark(LookPen& pen, const LookFrame& f, float hx, float hz, Color c, int turn) {
    // The head is limited by both length and width, so a long narrow arrow keeps a compact tip: hx
    // = 0.5 and hz = 2 give a head of 0.8 m, not 0.9 m.
    float shaft = hx * 0.28f, head = std::min(hz * 0.45f, hx * 1.6f);
    if (turn == 0) {
        paintBox(pen, f, -shaft, -hz, shaft, hz - head, c);
        pen.poly(mapped(f, {{-hx, hz - head}, {hx, hz - head}, {0, hz}}), c);
        return;
    }
    // A turn: up the shaft, round the bend, and the head points to the side.
    float sx = static_cast<float>(turn), t = hx * 0.14f;
    float y = hz * 0.25f;
    // Runs t past the bend's centre line, so shaft and side arm meet in a full corner.
    paintBox(pen, f, -t, -hz, t, y + t, c);
    float bendEnd = sx * hx * 0.45f;
    // The arm starts at the shaft's far side to fill the corner. min and max put the ends in
    // rising order for both directions, which paintBox relies on.
    paintBox(pen, f, std::min(-t * sx, bendEnd), y - t, std::max(-t * sx, bendEnd), y + t, c);
    pen.poly(mapped(f, {{bendEnd, y - hz * 0.32f}, {sx * hx, y}, {bendEnd, y + hz * 0.32f}}), c);
}

// Paints road paint in the marking's own frame, x across and z along. Returns false for an unknown
// kind so that drawWorldLook can put a placeholder there.
bool drawMarking(LookPen& pen, const Shape& s, const LookFrame& f, const std::string& kind) {
    float hx = s.size.x * 0.5f, hz = s.size.y * 0.5f;
    Color c = s.color;
    if (kind == "line" || kind == "stop") {
        paintBox(pen, f, -hx, -hz, hx, hz, c);
    } else if (kind == "dashed") {
        const float dash = 3, gap = 3;
        // Dashes start at the -z end and the last one is cut at the marking's end. A length of 8 m
        // gives one dash from -4 to -1 and a short one from 2 to 4.
        for (float z = -hz; z < hz; z += dash + gap)
            paintBox(pen, f, -hx, z, hx, std::min(z + dash, hz), c);
    } else if (kind == "double") {
        // The shape's width is the gap between the lines and also the width of each line, so the
        // paint covers three times the width of the box: hx = 0.1 gives lines from -0.3 to -0.1
        // and from 0.1 to 0.3.
        paintBox(pen, f, -hx * 3, -hz, -hx, hz, c);
        paintBox(pen, f, hx, -hz, hx * 3, hz, c);
    } else if (kind == "zebra") {
        // Stripes run along the road (the marking's z), side by side across it.
        const float stripe = 0.5f;
        // Half a metre of paint, then half a metre bare, beginning at -hx. A crossing 3 m wide
        // gets three stripes and ends with a bare half metre.
        for (float x = -hx; x < hx; x += stripe * 2)
            paintBox(pen, f, x, -hz, std::min(x + stripe, hx), hz, c);
    } else if (kind == "hatch") {
        // Thickness of the frame round the hatching: 0.1 m, or 0.6 of a pixel if that is more.
        float t = std::max(0.1f, 0.6f / f.ppm);
        pen.band(
            mapped(f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}),
            mapped(f, {{-hx + t, -hz + t}, {hx - t, -hz + t}, {hx - t, hz - t}, {-hx + t, hz - t}}),
            c);
        const float step = 1.2f, w = 0.18f;
        // Each strip moves 2 * hz sideways over a depth of 2 * hz, a slant of 45 degrees. Starting
        // 2 * hz left of the box lets the slanted strips fill its upper left corner; those that
        // miss the box come back from clipToBox with too few points.
        for (float k = -hx - 2 * hz; k < hx + 2 * hz; k += step) {
            auto part =
                clipToBox({{k, -hz}, {k + w, -hz}, {k + w + 2 * hz, hz}, {k + 2 * hz, hz}}, hx, hz);
            if (part.size() >= 3) pen.poly(mapped(f, part), c);
        }
    } else if (kind == "arrow") {
        arrowMark(pen, f, hx, hz, c, 0);
    } else if (kind == "arrow.left" || kind == "arrow.right") {
        arrowMark(pen, f, hx, hz, c, kind == "arrow.left" ? -1 : 1);
    } else if (kind == "bay") {
        // Lines on both sides and across the +z end; the -z end stays open as the way in.
        const float w = 0.12f;
        paintBox(pen, f, -hx, -hz, -hx + w, hz, c);
        paintBox(pen, f, hx - w, -hz, hx, hz, c);
        paintBox(pen, f, -hx, hz - w, hx, hz, c);
    } else if (kind == "kerb") {
        lookRect(pen, f, -hx, -hz, hx, hz, own(s, {0.72f, 0.72f, 0.7f, 1}));
        Color joint = shade(own(s, {0.72f, 0.72f, 0.7f, 1}), 0.75f);
        float w = std::max(0.5f / f.ppm, 0.03f);
        // A joint every metre, counted from the -z end, with none on the end itself.
        for (float z = -hz + 1; z < hz; z += 1) lookRect(pen, f, -hx, z - w, hx, z + w, joint);
    } else if (kind == "giveway") {
        // Triangles side by side across the lane, each pointing back at the driver who must
        // yield (the marking's -z end, where the traffic comes from).
        const int n = std::max(1, static_cast<int>(std::lround(s.size.x / 0.75f)));
        const float w = s.size.x / n, gap = std::min(0.12f, w * 0.15f);
        for (int k = 0; k < n; ++k) {
            float x0 = -hx + k * w + gap * 0.5f, x1 = x0 + w - gap;
            pen.poly(mapped(f, {{x0, hz}, {(x0 + x1) * 0.5f, -hz}, {x1, hz}}), c);
        }
    } else if (kind == "text") {
        // The text itself is the shape's label, painted by the renderer over this.
    } else {
        return false;
    }
    // A text marking also gets here, with nothing painted, so that it does not count as unknown.
    return true;
}

// ------------------------------------------------------------------ props and decorations

void drawCone(LookPen& pen, const LookFrame& f, float hx, float hz) {
    // The smaller half size keeps the cone round in an oblong box. Discs of shrinking radius, one
    // over the other, suggest the taper seen from above.
    float r = std::min(hx, hz);
    const Color orange{1.0f, 0.45f, 0.08f, 1};
    lookShadow(pen, f, {{-r, -r}, {r, -r}, {r, r}, {-r, r}}, 0.7f);
    lookRect(pen, f, -r, -r, r, r, shade(orange, 0.8f));
    lookDisc(pen, f, 0, 0, r * 0.82f, r * 0.82f, orange, 16);
    lookDisc(pen, f, 0, 0, r * 0.55f, r * 0.55f, {0.96f, 0.96f, 0.94f, 1}, 14);
    lookDisc(pen, f, 0, 0, r * 0.34f, r * 0.34f, shade(orange, 1.1f), 12);
}

// Red and white bands along the longer side, on two dark feet.
void drawBarrier(LookPen& pen, const LookFrame& f, float hx, float hz, Color red, Color white) {
    // A square box counts as running along z, since the comparison is strict.
    bool alongX = hx > hz;
    float len = alongX ? hx : hz, wid = std::max(0.08f, (alongX ? hz : hx) * 0.45f);
    // Takes coordinates as (along, across) and swaps them for a barrier that runs along z, so the
    // drawing below is written once.
    auto box = [&](float a0, float b0, float a1, float b1, Color c) {
        if (alongX)
            lookRect(pen, f, a0, b0, a1, b1, c);
        else
            lookRect(pen, f, b0, a0, b1, a1, c);
    };
    std::vector<Vec2> outline = alongX
                                    ? std::vector<Vec2>{{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}
                                    : std::vector<Vec2>{{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
    lookShadow(pen, f, outline, 1.0f);
    const Color foot{0.22f, 0.22f, 0.24f, 1};
    float other = alongX ? hz : hx;
    // The feet span the full depth and are painted before the narrower bands, so they show on
    // either side of them.
    box(-len, -other, -len + 0.3f, other, foot);
    box(len - 0.3f, -other, len, other, foot);
    const float band = 0.5f;
    int k = 0;
    // Bands start with red at one end and the last is cut to fit. A barrier 2.4 m long gets four
    // full bands and a red one of 0.4 m.
    for (float a = -len; a < len; a += band, ++k)
        box(a, -wid, std::min(a + band, len), wid, k % 2 ? white : red);
}

// A block with yellow and black chevrons: the obstacle that ends the run.
void drawHazardBlock(LookPen& pen, const LookFrame& f, float hx, float hz, Color base) {
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, 1.0f);
    lookRect(pen, f, -hx, -hz, hx, hz, base);
    // The rim in the base colour is 16 percent of the shorter half size; yellow and chevrons stay
    // inside it.
    float t = std::min(hx, hz) * 0.16f;
    lookRect(pen, f, -hx + t, -hz + t, hx - t, hz - t, {0.98f, 0.8f, 0.1f, 1});
    // Stripe width, at least 0.3 m. The loop advances two widths at a time, so yellow and black
    // are equally wide: an inner half size of 1 by 1 gives stripes of 0.6 m every 1.2 m.
    float ix = hx - t, iz = hz - t, step = std::max(0.3f, std::min(ix, iz) * 0.6f);
    for (float k = -ix - 2 * iz; k < ix + 2 * iz; k += step * 2) {
        auto part = clipToBox(
            {{k, -iz}, {k + step, -iz}, {k + step + 2 * iz, iz}, {k + 2 * iz, iz}}, ix, iz);
        if (part.size() >= 3) pen.poly(mapped(f, part), {0.1f, 0.1f, 0.1f, 1});
    }
}

// A raised thing seen from above: its top, a darker rim and a soft shadow.
void drawBlock(LookPen& pen, const LookFrame& f, float hx, float hz, Color base, float height) {
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, height);
    // The darker rectangle covers the whole box and the top is laid over it, inset by t, so what
    // remains visible is the rim.
    lookRect(pen, f, -hx, -hz, hx, hz, shade(base, 0.78f));
    float t = std::min({hx, hz, 0.15f});
    lookRect(pen, f, -hx + t, -hz + t, hx - t, hz - t, base);
    // Counts as a wall when more than twice as long as it is deep and more than 3 m long, as these
    // are half sizes.
    if (std::max(hx, hz) > 2 * std::min(hx, hz) && std::max(hx, hz) > 1.5f) {
        // A wall: joints every two metres along it.
        bool alongX = hx > hz;
        float len = alongX ? hx : hz, w = std::max(0.5f / f.ppm, 0.025f);
        for (float a = -len + 2; a < len; a += 2) {
            if (alongX)
                lookRect(pen, f, a - w, -hz + t, a + w, hz - t, shade(base, 0.82f));
            else
                lookRect(pen, f, -hx + t, a - w, hx - t, a + w, shade(base, 0.82f));
        }
    } else {
        // Other blocks get a lighter strip along their -z edge, taking 17.5 percent of the top's
        // depth.
        lookRect(pen, f, -hx + t, -hz + t, hx - t, -hz + t + (hz - t) * 0.35f, shade(base, 1.08f));
    }
}

void drawBollard(LookPen& pen, const LookFrame& f, float hx, float hz, Color base) {
    float r = std::min(hx, hz);
    // Twelve corners are enough for the shadow, which shows just part of this outline's edge.
    std::vector<Vec2> ring(12);
    for (int k = 0; k < 12; ++k)
        ring[k] = {std::cos(2 * kPi * k / 12) * hx, std::sin(2 * kPi * k / 12) * hz};
    lookShadow(pen, f, ring, 1.0f);
    lookDisc(pen, f, 0, 0, hx, hz, shade(base, 0.75f), 20);
    lookDisc(pen, f, 0, 0, hx * 0.8f, hz * 0.8f, base, 20);
    // Uses the smaller half size, so the cap stays round even when the body is an ellipse.
    lookDisc(pen, f, 0, 0, r * 0.35f, r * 0.35f, shade(base, 1.2f), 12);
}

void drawHedge(LookPen& pen, const LookFrame& f, float hx, float hz) {
    const Color leaf{0.16f, 0.38f, 0.16f, 1};
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, 1.2f);
    lookRect(pen, f, -hx, -hz, hx, hz, leaf);
    bool alongX = hx > hz;
    float len = alongX ? hx : hz, wid = alongX ? hz : hx;
    int k = 0;
    // Tufts start one half width in from the end and stand 1.1 half widths apart, close enough to
    // overlap.
    for (float a = -len + wid; a < len; a += wid * 1.1f, ++k) {
        // Radii cycle through 0.60, 0.75 and 0.90 of the half width to look uneven. With the
        // sideways shift of 0.1, the largest just reaches the hedge's side.
        float r = wid * (0.6f + 0.15f * (k % 3));
        if (alongX)
            lookDisc(pen, f, a, wid * 0.1f, r, r, shade(leaf, 1.25f), 10);
        else
            lookDisc(pen, f, wid * 0.1f, a, r, r, shade(leaf, 1.25f), 10);
    }
}

// The warm light a street lamp's head throws on the ground round its foot.
void lampPool(LookPen& pen, const LookFrame& f) {
    // Centred 1.5 m from the foot, where drawLamp puts the head. The alpha rises with darkness: at
    // dark() = 0.5 each ring has 0.04.
    lookLightPool(pen, f, 0, 1.5f, 4.5f, {1.0f, 0.7f, 0.35f, 0.02f + 0.04f * pen.dark()});
}

void drawLamp(LookPen& pen, const LookFrame& f, float hx, float hz) {
    // The pool lies on the ground, under the lamp's own shadow and pole.
    const float dark = pen.dark();
    // Left out when the pen reports that pools are on the ground already; drawLightPool can paint
    // the same pool separately, and doing both would light the spot twice.
    if (dark > 0 && !pen.poolsOnGround()) lampPool(pen, f);
    float r = std::max(0.15f, std::min(hx, hz));
    // The pole's shadow is long and thin: the lamp stands five metres tall.
    Vec2 base = f.at(0, 0), tip = base + f.sun * 2.6f;
    Vec2 d = tip - base;
    float len = std::max(d.length(), 0.01f), w = std::max(0.7f, 0.05f * f.ppm);
    // Perpendicular to the shadow with length w. Base and tip are already output points, so w is
    // in pixels, and its floor of 0.7 keeps the shadow visible from afar.
    Vec2 n{-d.y / len * w, d.x / len * w};
    pen.poly({base + n, tip + n, tip - n, base - n}, {0, 0, 0, 0.14f});
    lookDisc(pen, f, 0, 0, r, r, {0.3f, 0.3f, 0.32f, 1}, 12);
    lookRect(pen, f, -0.06f, 0, 0.06f, 1.3f, {0.45f, 0.45f, 0.48f, 1});
    lookDisc(pen, f, 0, 1.5f, 1.2f, 1.2f, {1.0f, 0.95f, 0.7f, 0.12f}, 18);
    lookRect(pen, f, -0.22f, 1.2f, 0.22f, 1.8f, {0.55f, 0.55f, 0.58f, 1});
    lookRect(pen, f, -0.14f, 1.28f, 0.14f, 1.72f, {1.0f, 0.96f, 0.78f, 1});
    // The lit lens goes to the pen once more as light, with the same corners as the rectangle
    // above.
    if (dark > 0) {
        const Vec2 a = f.at(-0.14f, 1.28f), b = f.at(0.14f, 1.28f), c = f.at(0.14f, 1.72f),
                   d = f.at(-0.14f, 1.72f);
        pen.shine({a, b, c, d}, {1.0f, 0.96f, 0.78f, 1});
    }
}

// A flat roof from above: parapet, gravel, the odd roof unit and skylight.
void drawBuilding(LookPen& pen, const LookFrame& f, float hx, float hz, Color base, uint32_t seed) {
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, 7.0f);
    lookRect(pen, f, -hx, -hz, hx, hz, shade(base, 1.15f));
    const float t = 0.45f;
    lookRect(pen, f, -hx + t, -hz + t, hx - t, hz - t, base);
    // Passes the roof inside the parapet as the ground, so no speck falls on the parapet.
    grain(pen, f, hx - t, hz - t, nullptr, {shade(base, 1.2f), shade(base, 0.8f), 3, 0.06f}, seed);
    // One to three roof units, fixed by the seed.
    int units = 1 + static_cast<int>(seed % 3);
    for (int k = 0; k < units; ++k) {
        uint32_t h = hash3(k, 7, seed);
        float w = 1.2f + unit(h) * 1.2f, l = 1.0f + unit(h >> 8) * 1.0f;
        // The range keeps a whole unit's width from the parapet, more than the half width needed.
        // On a roof too small for that the range becomes zero and the unit sits in the middle.
        float x = (unit(h >> 4) * 2 - 1) * std::max(0.0f, hx - t - w);
        float z = (unit(h >> 12) * 2 - 1) * std::max(0.0f, hz - t - l);
        lookShadow(pen, f,
                   {{x - w * 0.5f, z - l * 0.5f},
                    {x + w * 0.5f, z - l * 0.5f},
                    {x + w * 0.5f, z + l * 0.5f},
                    {x - w * 0.5f, z + l * 0.5f}},
                   1.0f);
        lookRect(pen, f, x - w * 0.5f, z - l * 0.5f, x + w * 0.5f, z + l * 0.5f,
                 {0.7f, 0.71f, 0.72f, 1});
        lookDisc(pen, f, x, z, std::min(w, l) * 0.3f, std::min(w, l) * 0.3f,
                 {0.35f, 0.36f, 0.38f, 1}, 12);
    }
    // Skylights need a roof of more than 6 m both ways.
    if (hx > 3 && hz > 3) {
        const Color glass{0.45f, 0.58f, 0.66f, 1};
        float sx = -hx + t + 1.2f;
        // Up to three panes of 1 m at a pitch of 2.2 m, stopping a metre short of the parapet.
        // With hx = 3.1 the first starts at -1.45 and fits, while the next would end at 1.75, past
        // the limit of 1.65.
        for (int k = 0; k < 3 && sx + 1.0f < hx - t - 1; ++k, sx += 2.2f)
            lookRect(pen, f, sx, -hz + t + 1.0f, sx + 1.0f, -hz + t + 2.6f, glass);
    }
}

void drawBench(LookPen& pen, const LookFrame& f, float hx, float hz) {
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, 0.5f);
    const Color wood{0.55f, 0.36f, 0.2f, 1}, iron{0.2f, 0.2f, 0.22f, 1};
    lookRect(pen, f, -hx, -hz, hx, -hz + 0.12f, iron);
    lookRect(pen, f, -hx, hz - 0.12f, hx, hz, iron);
    for (int k = 0; k < 3; ++k) {
        // Three slats share the width with 6 cm between them. They stop 5 cm short of each end, so
        // part of the iron underneath still shows.
        float x0 = -hx + (2 * hx) * k / 3.0f + 0.03f, x1 = -hx + (2 * hx) * (k + 1) / 3.0f - 0.03f;
        lookRect(pen, f, x0, -hz + 0.05f, x1, hz - 0.05f, shade(wood, 1 + 0.06f * k));
    }
}

void drawShelter(LookPen& pen, const LookFrame& f, float hx, float hz) {
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, 2.5f);
    // The roof is translucent, so what was painted under it before still shows through.
    lookRect(pen, f, -hx, -hz, hx, hz, {0.6f, 0.75f, 0.82f, 0.55f});
    float t = 0.08f;
    pen.band(
        mapped(f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}),
        mapped(f, {{-hx + t, -hz + t}, {hx - t, -hz + t}, {hx - t, hz - t}, {-hx + t, hz - t}}),
        {0.3f, 0.32f, 0.35f, 1});
}

// A fence along its longer side: a thin run of mesh or pales between posts every 2.5 m.
void drawFence(LookPen& pen, const LookFrame& f, float hx, float hz, Color base) {
    const bool alongX = hx > hz;
    const float len = alongX ? hx : hz;
    // Coordinates are (along, across), swapped for a fence along z.
    auto box = [&](float a0, float b0, float a1, float b1, Color c) {
        if (alongX)
            lookRect(pen, f, a0, b0, a1, b1, c);
        else
            lookRect(pen, f, b0, a0, b1, a1, c);
    };
    // The mesh lets most light through: its shadow is the rail's and the posts', a thin one.
    const float rail = std::max(0.03f, std::min(alongX ? hz : hx, 0.08f));
    if (alongX)
        lookShadow(pen, f, {{-hx, -rail}, {hx, -rail}, {hx, rail}, {-hx, rail}}, 1.2f);
    else
        lookShadow(pen, f, {{-rail, -hz}, {rail, -hz}, {rail, hz}, {-rail, hz}}, 1.2f);
    // Widened to at least 1.2 pixels across for the drawing; the shadow above keeps the true
    // width.
    const float line = std::max(rail, 0.6f / f.ppm);
    box(-len, -line, len, line, base);
    const float post = 0.07f;
    if (post * 2 * f.ppm < 1.0f) return;  // too far off for the posts to show
    // The spacing is stretched so that a post stands at both ends. A 6 m fence gives 2.4, rounded
    // to 2 gaps of 3 m, and the loop's inclusive end gives three posts.
    const int gaps = std::max(1, static_cast<int>(std::lround(2 * len / 2.5f)));
    for (int k = 0; k <= gaps; ++k) {
        float a = -len + 2 * len * k / gaps;
        box(a - post, -post, a + post, post, shade(base, 0.6f));
    }
}

// A shipping container's roof: a frame round ribs that run across it.
void drawContainer(LookPen& pen, const LookFrame& f, float hx, float hz, Color base) {
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, 2.6f);
    lookRect(pen, f, -hx, -hz, hx, hz, shade(base, 0.7f));
    const float t = std::min({hx, hz}) * 0.08f;
    lookRect(pen, f, -hx + t, -hz + t, hx - t, hz - t, base);
    const bool alongX = hx > hz;
    const float len = (alongX ? hx : hz) - t, wid = (alongX ? hz : hx) - t;
    // Aims at one rib per 0.6 m, limited to between 2 and 14: an inner length of 5.8 m gives 9.
    const int ribs = std::clamp(static_cast<int>(len * 2 / 0.6f), 2, 14);
    if (len * 2 * f.ppm / ribs < 3) return;  // the ribs would run into one shade
    const float pitch = 2 * len / ribs, w = pitch * 0.3f;
    const Color light = shade(base, 1.18f);
    for (int k = 0; k < ribs; ++k) {
        // A rib fills 0.35 to 0.65 of its pitch, so it sits in the middle and the pattern is even
        // at both ends.
        float a = -len + pitch * (k + 0.35f);
        if (alongX)
            lookRect(pen, f, a, -wid, a + w, wid, light);
        else
            lookRect(pen, f, -wid, a, wid, a + w, light);
    }
}

// Pallets or crates stacked on a loading dock: the top layer's boards and a shadow.
void drawStack(LookPen& pen, const LookFrame& f, float hx, float hz, bool crates, Color base) {
    lookShadow(pen, f, {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, crates ? 1.4f : 0.8f);
    lookRect(pen, f, -hx, -hz, hx, hz, shade(base, 0.62f));
    if (crates) {
        // Four crates, each with its lid's cross boards.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                // Each crate takes a quarter of the box, inset by 4 cm on each side, which leaves
                // a dark gap of 8 cm between neighbours.
                float x0 = -hx + hx * i + 0.04f, x1 = x0 + hx - 0.08f;
                float z0 = -hz + hz * j + 0.04f, z1 = z0 + hz - 0.08f;
                // The factors are 1, 1.07, 1.14 and 1 again, so crates that share a side differ in
                // tone and just the diagonal pair matches.
                Color c = shade(base, 1 + 0.07f * ((i + 2 * j) % 3));
                lookRect(pen, f, x0, z0, x1, z1, c);
                float b = std::min(x1 - x0, z1 - z0) * 0.12f, mx = (x0 + x1) * 0.5f;
                lookRect(pen, f, mx - b, z0, mx + b, z1, shade(c, 0.8f));
            }
        return;
    }
    // A pallet's top deck: boards across its length with gaps between.
    const int boards = 5;
    const float pitch = 2 * hz / boards;
    for (int k = 0; k < boards; ++k) {
        // Each pitch is 12 percent gap, 76 percent board and 12 percent gap.
        float z0 = -hz + pitch * k + pitch * 0.12f;
        lookRect(pen, f, -hx + 0.03f, z0, hx - 0.03f, z0 + pitch * 0.76f,
                 shade(base, 1 + 0.05f * (k % 2)));
    }
}

// A drawing from content/art with a shadow the size of its box under it.
bool drawArt(LookPen& pen, const LookFrame& f, const std::string& name, float hx, float hz,
             float height, Color tint) {
    std::vector<Vec2> ring(10);
    for (int k = 0; k < 10; ++k)
        ring[k] = {std::cos(2 * kPi * k / 10) * hx * 0.85f,
                   std::sin(2 * kPi * k / 10) * hz * 0.85f};
    // Checked before painting because the shadow must go under the drawing. On false nothing has
    // been painted and the caller supplies its own substitute.
    if (!pen.hasArt(name, f, hx * 2, hz * 2)) return false;  // no shadow under a stand-in
    lookShadow(pen, f, ring, height, 1);
    return pen.art(name, f, hx * 2, hz * 2, tint);
}

// Draws scenery by kind and returns false for kinds it does not know. A known kind whose art is
// unavailable still counts as drawn, as a substitute was painted here.
bool drawDecoration(LookPen& pen, const Shape& s, const LookFrame& f, const std::string& kind) {
    float hx = s.size.x * 0.5f, hz = s.size.y * 0.5f;
    Color tint = s.color.a > 0.001f ? s.color : Color::white();
    // The multiplication wraps and spreads consecutive ids over all 32 bits, so neighbouring
    // buildings get unrelated seeds.
    uint32_t seed = static_cast<uint32_t>(s.obj().id()) * 2654435761u;
    if (kind == "tree" || kind == "pine" || kind == "bush" || kind == "flowerbed") {
        // Height in metres, which sets how far the shadow reaches.
        float height = kind == "tree" ? 5.0f : kind == "pine" ? 6.0f : kind == "bush" ? 0.9f : 0.2f;
        if (!drawArt(pen, f, kind, hx, hz, height, tint)) drawPlaceholder(pen, f, hx, hz);
    } else if (kind == "planter") {
        drawBlock(pen, f, hx, hz, {0.62f, 0.6f, 0.57f, 1}, 0.6f);
        LookFrame inner = f;
        // The planter falls back to a plain green disc, not to the placeholder, because its box
        // already makes it recognisable.
        if (!pen.art("bush", inner, hx * 1.5f, hz * 1.5f, tint))
            lookDisc(pen, f, 0, 0, hx * 0.7f, hz * 0.7f, {0.2f, 0.45f, 0.2f, 1}, 14);
    } else if (kind == "hedge") {
        drawHedge(pen, f, hx, hz);
    } else if (kind == "lamp") {
        drawLamp(pen, f, hx, hz);
    } else if (kind == "building") {
        drawBuilding(pen, f, hx, hz, own(s, {0.5f, 0.48f, 0.47f, 1}), seed);
    } else if (kind == "bench") {
        drawBench(pen, f, hx, hz);
    } else if (kind == "bin") {
        drawBollard(pen, f, hx, hz, own(s, {0.18f, 0.36f, 0.24f, 1}));
    } else if (kind == "hydrant") {
        drawBollard(pen, f, hx, hz, own(s, {0.8f, 0.12f, 0.1f, 1}));
    } else if (kind == "cone") {
        drawCone(pen, f, hx, hz);
    } else if (kind == "barrier") {
        drawBarrier(pen, f, hx, hz, own(s, {0.85f, 0.12f, 0.1f, 1}), {0.96f, 0.96f, 0.96f, 1});
    } else if (kind == "shelter") {
        drawShelter(pen, f, hx, hz);
    } else if (kind == "fence") {
        drawFence(pen, f, hx, hz, own(s, {0.55f, 0.58f, 0.57f, 1}));
    } else if (kind == "container") {
        // Unless the level says, a few steel colours picked by where it stands, so a stack of
        // them is never one colour and the same container keeps its colour every run.
        static constexpr Color steel[] = {{0.62f, 0.24f, 0.16f, 1},
                                          {0.2f, 0.34f, 0.52f, 1},
                                          {0.24f, 0.44f, 0.3f, 1},
                                          {0.55f, 0.56f, 0.55f, 1},
                                          {0.78f, 0.5f, 0.16f, 1}};
        const Vec3 at = s.obj().position();
        // The position is taken in whole metres, so small shifts within one square metre do not
        // change the colour.
        uint32_t h = hash3(static_cast<int32_t>(std::floor(at.x)),
                           static_cast<int32_t>(std::floor(at.z)), 11u);
        // The 5 is the length of the steel table; change both together.
        drawContainer(pen, f, hx, hz, own(s, steel[h % 5]));
    } else if (kind == "pallets" || kind == "crates") {
        drawStack(pen, f, hx, hz, kind == "crates", own(s, {0.66f, 0.5f, 0.32f, 1}));
    } else {
        return false;
    }
    return true;
}

// Draws things that stand on the course. The kind chooses the drawing, and for a plain "box" the
// object's tag refines it, with an ordinary block when no tag matches.
bool drawProp(LookPen& pen, const Shape& s, const LookFrame& f, const std::string& kind) {
    float hx = s.size.x * 0.5f, hz = s.size.y * 0.5f;
    const std::string& tag = s.obj().tag;
    if (kind == "car") {
        CarLook c;
        c.body = s.color;
        // The id keeps a car's look the same from frame to frame. lightsOn stays at its default
        // here, unlike for the "car" look in drawWorldLook.
        c.seed = static_cast<uint32_t>(s.obj().id());
        drawCar(pen, f, hx, hz, c);
    } else if (kind == "cone") {
        drawCone(pen, f, hx, hz);
    } else if (kind == "barrier") {
        drawBarrier(pen, f, hx, hz, s.color, {0.96f, 0.96f, 0.96f, 1});
    } else if (kind == "circle") {
        drawBollard(pen, f, hx, hz, s.color);
    } else if (kind == "box") {
        if (tag == "HardHurdles")
            drawHazardBlock(pen, f, hx, hz, shade(s.color, 0.9f));
        else if (tag == "Hurdle")
            drawBarrier(pen, f, hx, hz, s.color, {0.96f, 0.96f, 0.96f, 1});
        else if (tag == "TrafficCar") {
            CarLook c;
            c.body = s.color;
            c.seed = static_cast<uint32_t>(s.obj().id());
            drawCar(pen, f, hx, hz, c);
        } else
            drawBlock(pen, f, hx, hz, s.color, 1.2f);
    } else {
        return false;
    }
    return true;
}
}  // namespace

bool insideConvex(const std::vector<Vec2>& pts, Vec2 p) {
    int sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        // The sign tells on which side of the edge p lies. For a convex outline in either winding,
        // p is inside when no two edges disagree. Zero means on the edge's line and is ignored, so
        // points on the border count as inside; an empty outline accepts every point.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int sg = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (sg != 0 && sign != 0 && sg != sign) return false;
        if (sg != 0) sign = sg;
    }
    return true;
}

// Converts each corner separately and in order round the rectangle, so a turned frame gives a
// turned rectangle.
void lookRect(LookPen& pen, const LookFrame& f, float x0, float z0, float x1, float z1, Color c) {
    pen.poly({f.at(x0, z0), f.at(x1, z0), f.at(x1, z1), f.at(x0, z1)}, c);
}

void lookLightPool(LookPen& pen, const LookFrame& f, float cx, float cz, float r, Color c) {
    // Skips pools wholly outside the view. A viewRadius of zero turns the test off.
    if (f.viewRadius > 0 && (Vec2{cx, cz} - f.viewLocal).length() > f.viewRadius + r) return;
    const float px = r * f.ppm;
    if (px < 2) return;
    // A few faint rings read as a soft pool from above and stay cheap: each costs its area once.
    for (float share : {1.0f, 0.76f, 0.52f, 0.3f}) {
        // Corners follow the ring's size on screen: a radius of 90 pixels gives 28 for the outer
        // ring, capped from 45, and 13 for the innermost.
        const int n = std::clamp(static_cast<int>(px * share * 0.5f), 8, 28);
        std::vector<Vec2> pts(n);
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * i / n;
            pts[i] = f.at(cx + std::cos(a) * r * share, cz + std::sin(a) * r * share);
        }
        // The rings share one colour and are filled to the centre, so the middle is covered four
        // times and the rim once, which makes the light fade outwards.
        pen.shine(pts, c, true);
    }
}

bool throwsLightPool(const Shape& s) {
    return s.look == "decor.lamp";
}

// Does nothing for shapes that throw no pool, so it can be called on any shape.
void drawLightPool(LookPen& pen, const Shape& s, const LookFrame& f) {
    if (throwsLightPool(s)) lampPool(pen, f);
}

void lookDisc(LookPen& pen, const LookFrame& f, float cx, float cz, float rx, float rz, Color c,
              int n) {
    // Small on screen, few corners: the rasteriser pays per edge on every row.
    float px = std::max(rx, rz) * f.ppm;
    // n is the most corners allowed and must be at least 6, since std::clamp needs its lower bound
    // not to exceed the upper. A radius of 10 pixels gives 8 corners.
    n = std::clamp(static_cast<int>(px * 0.8f), 6, n);
    std::vector<Vec2> pts(n);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        pts[i] = f.at(cx + std::cos(a) * rx, cz + std::sin(a) * rz);
    }
    pen.poly(pts, c);
}

void lookShadow(LookPen& pen, const LookFrame& f, const std::vector<Vec2>& outline, float height,
                int layers) {
    // Finds the edges on the side where the shadow falls and paints the strip between them and a
    // copy moved along f.sun. The outline must be convex, so that these edges form a single run;
    // its winding does not matter.
    const size_t n = outline.size();
    if (n < 3 || height <= 0) return;
    std::vector<Vec2> o(n);
    float area = 0;
    for (size_t i = 0; i < n; ++i) o[i] = f.at(outline[i]);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = o[i], b = o[(i + 1) % n];
        // Adds up to twice the signed area. The sign gives the winding after conversion to output
        // points, which decides which perpendicular points outwards below.
        area += a.x * b.y - b.x * a.y;
    }
    // The edges that face the sun's way, as one run round the outline.
    const Vec2 d = f.sun;
    std::vector<bool> front(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 e = o[(i + 1) % n] - o[i];
        Vec2 out = area > 0 ? Vec2{e.y, -e.x} : Vec2{-e.y, e.x};
        front[i] = out.x * d.x + out.y * d.y > 0;
    }
    size_t start = n;
    for (size_t i = 0; i < n; ++i)
        if (front[i] && !front[(i + n - 1) % n]) {
            start = i;
            break;
        }
    if (start == n) return;  // no sun, or a sliver
    std::vector<Vec2> chain{o[start]};
    // Collects one point more than there are edges. k stops the walk after one full round.
    for (size_t k = 0, i = start; k < n && front[i]; ++k, i = (i + 1) % n)
        chain.push_back(o[(i + 1) % n]);
    // Two layers, the longer one fainter: a soft edge for the price of two rims.
    for (int layer = layers > 1 ? 0 : 1; layer < 2; ++layer) {
        float reach = height * (layer == 0 ? 0.55f : 0.45f);
        std::vector<Vec2> far(chain.size());
        // f.sun is the offset in pixels per metre of height, so the shadow grows with both height
        // and zoom.
        for (size_t i = 0; i < chain.size(); ++i) far[i] = chain[i] + d * reach;
        float a = layers > 1 ? (layer == 0 ? 0.13f : 0.17f) : 0.24f;
        pen.strip(far, chain, {0.02f, 0.03f, 0.02f, a});
    }
}

// Adds specks without filling the base colour. The extent of 1000 m each way costs little, since
// grain visits just the cells in view; the fixed seed stands in for an object id.
void drawOpenGrass(LookPen& pen, const LookFrame& f, Color base) {
    const float reach = 1000;
    grain(pen, f, reach, reach, nullptr, {shade(base, 1.2f), shade(base, 0.78f), 5, 0.08f}, 77u);
}

void drawPlaceholder(LookPen& pen, const LookFrame& f, float hx, float hz) {
    const Color grey{0.75f, 0.75f, 0.75f, 1}, mark{0.85f, 0.1f, 0.75f, 1};
    lookRect(pen, f, -hx, -hz, hx, hz, grey);
    // The frame and cross are at least one pixel thick, so the placeholder stays noticeable from
    // afar.
    float t = std::max(std::min(hx, hz) * 0.12f, 1.0f / f.ppm);
    pen.band({f.at(-hx, -hz), f.at(hx, -hz), f.at(hx, hz), f.at(-hx, hz)},
             {f.at(-hx + t, -hz + t), f.at(hx - t, -hz + t), f.at(hx - t, hz - t),
              f.at(-hx + t, hz - t)},
             mark);
    // Two thin six-sided figures would be excessive here: each diagonal is a quad whose ends cut
    // the corners by t.
    pen.poly({f.at(-hx, -hz + t), f.at(-hx + t, -hz), f.at(hx, hz - t), f.at(hx - t, hz)}, mark);
    pen.poly({f.at(hx - t, -hz), f.at(hx, -hz + t), f.at(-hx + t, hz), f.at(-hx, hz - t)}, mark);
}

bool drawWorldLook(LookPen& pen, const Shape& s, const LookFrame& f) {
    const std::string& look = s.look;
    // Gives the rest of the look after the prefix, or null when it does not match. The pointer
    // leads into s.look itself, so it is valid while that string is unchanged.
    auto after = [&](const char* prefix) -> const char* {
        size_t n = std::char_traits<char>::length(prefix);
        return look.compare(0, n, prefix) == 0 ? look.c_str() + n : nullptr;
    };
    bool known = false;
    if (const char* k = after("surface.")) {
        std::string kind = k;
        // The kinds are checked here because drawSurface returns nothing and would paint an
        // unknown kind as flat colour. A new ground must be added in both places.
        known = kind == "asphalt" || kind == "road" || kind == "pavement" || kind == "grass" ||
                kind == "gravel" || kind == "concrete";
        if (known) drawSurface(pen, s, f, kind);
    } else if (const char* m = after("mark.")) {
        known = drawMarking(pen, s, f, m);
    } else if (const char* d = after("decor.")) {
        known = drawDecoration(pen, s, f, d);
    } else if (const char* p = after("prop.")) {
        known = drawProp(pen, s, f, p);
    } else if (look == "bay") {
        float hx = s.size.x * 0.5f, hz = s.size.y * 0.5f;
        const float w = 0.12f;
        paintBox(pen, f, -hx, -hz, -hx + w, hz, s.color);
        paintBox(pen, f, hx - w, -hz, hx, hz, s.color);
        paintBox(pen, f, -hx, hz - w, hx, hz, s.color);
        known = true;
    } else if (look == "car") {
        CarLook c;
        c.body = s.color;
        c.lightsOn = pen.dark() > 0;  // a moving car; parked ones stand dark
        c.seed = static_cast<uint32_t>(s.obj().id());
        drawCar(pen, f, s.size.x * 0.5f, s.size.y * 0.5f, c);
        known = true;
    }
    // An unknown look is still painted, so false tells the caller that a substitute was used, not
    // that the space is empty.
    if (!known) {
        pen.problem("no drawing for look \"" + look + "\" (object " + s.obj().name +
                    "); drawn as a placeholder");
        drawPlaceholder(pen, f, s.size.x * 0.5f, s.size.y * 0.5f);
    }
    return known;
}
