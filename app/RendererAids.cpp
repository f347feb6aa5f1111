/*
 * Draws the driver's parking help over the frame: an outline round the bay, arcs at the car's
 * bumpers and a small text plate. Each call reads the current ParkingAids and active Vehicle
 * afresh and keeps nothing between frames. Bay and arcs are worked out in ground metres and pass
 * through the WorldView, while the plate is laid out in reference canvas units and placed with the
 * scale and offset from the caller. A negative gap means no reading throughout.
 */
#include "app/RendererAids.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "game/play/ParkingAids.hpp"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr Color kWhite{1, 1, 1, 0.9f};
constexpr Color kGreen{0.25f, 0.95f, 0.35f, 0.95f};
constexpr Color kAmber{1.0f, 0.75f, 0.1f, 0.95f};
constexpr Color kRed{0.95f, 0.2f, 0.15f, 0.95f};

Color withAlphaOf(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

// Corners of a ground rectangle grown by `grow` metres on every side.
void corners(const GroundRect& r, float grow, Vec2 out[4]) {
    // Yaw is in degrees and turns from +z towards +x: at yaw 90, local (0, 1) lands on (1, 0). The
    // Vec2 y of the ground rectangle is world z.
    const float a = r.yaw * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
    const float hx = r.size.x * 0.5f + grow, hy = r.size.y * 0.5f + grow;
    // The corners run round the perimeter, so equal indexes of two grown rectangles face each
    // other, which the band in bayOutline relies on.
    const Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i)
        out[i] = {r.centre.x + local[i].x * c + local[i].y * s,
                  r.centre.y - local[i].x * s + local[i].y * c};
}

void bayOutline(const SpritePainter& p, const WorldView& v, const ParkingAids& aids) {
    // A line a little outside the painted one, so the bay's own marking still shows.
    const float t = std::max(0.12f, 3.0f / v.ppm);
    Vec2 outer[4], inner[4];
    corners(aids.bayRect, t + 0.05f, outer);
    corners(aids.bayRect, 0.05f, inner);
    std::vector<Vec2> o(4), i(4);
    for (int k = 0; k < 4; ++k) {
        o[k] = v.toOut(outer[k].x, outer[k].y);
        i[k] = v.toOut(inner[k].x, inner[k].y);
    }
    p.band(o, i, aids.wouldCount ? kGreen : kWhite);
}

Color gapColour(float gap) {
    return gap < 0.6f ? kRed : (gap < 1.4f ? kAmber : kGreen);
}

// Arcs fanned round a bumper: one ring per step of closeness, the nearest drawn in the gap's
// colour, so the eye reads the gap without reading a number.
void sensorArcs(const SpritePainter& p, const WorldView& v, const Vehicle& car, int dir, float gap,
                float range) {
    if (gap < 0) return;
    const Object& o = car.obj();
    const Vec3 fwd = o.forward() * static_cast<float>(dir);
    // The arcs' centre lies inside the car, 0.35 widths behind the bumper, so the rings curve
    // round the nose or tail.
    const Vec3 at = o.position() + fwd * (car.length * 0.5f - car.width * 0.35f);
    // Measured from +z towards +x, hence sine goes with x and cosine with z below.
    const float heading = std::atan2(fwd.x, fwd.z);
    const int rings = 4;
    // A smaller gap lights more rings: at 0.4 of the range, 0.6 * 4 = 2.4 rounds up to 3. The
    // clamp keeps one ring lit at or beyond the range.
    const int lit = std::clamp(static_cast<int>(std::ceil((1.0f - gap / range) * rings)), 1, rings);
    const Color c = gapColour(gap);
    for (int k = 0; k < lit; ++k) {
        float r0 = car.width * 0.45f + 0.25f + k * 0.32f, r1 = r0 + 0.16f;
        const int n = 12;
        std::vector<Vec2> outer(n + 1), inner(n + 1);
        for (int i = 0; i <= n; ++i) {
            float a = heading - 0.7f + 1.4f * i / n;
            outer[i] = v.toOut(at.x + std::sin(a) * r1, at.z + std::cos(a) * r1);
            inner[i] = v.toOut(at.x + std::sin(a) * r0, at.z + std::cos(a) * r0);
        }
        // The band closes its outline: draw each segment as its own quad instead.
        for (int i = 0; i < n; ++i)
            p.polygon({outer[i], outer[i + 1], inner[i + 1], inner[i]},
                      withAlphaOf(c, 0.55f + 0.45f * (k + 1) / lit));
    }
}
}  // namespace

void drawParkingAids(Runtime& rt, const SpritePainter& p, const WorldView& v, float s, Vec2 off) {
    (void)rt;
    ParkingAids* aids = ParkingAids::instance();
    Vehicle* car = Vehicle::active();
    if (!aids || !aids->obj().activeInHierarchy() || !car || !car->obj().activeInHierarchy())
        return;
    if (aids->spotNear) bayOutline(p, v, *aids);
    if (aids->sensorsAwake) {
        sensorArcs(p, v, *car, 1, aids->frontDistance, aids->sensorRange);
        sensorArcs(p, v, *car, -1, aids->rearDistance, aids->sensorRange);
    }

    // The readout: a plate at the right edge under the pause button, clear of the parking bar
    // and the spot counter.
    auto box = [&](float x, float y, float w, float h) {
        return std::vector<float>{off.x + x * s, off.y + y * s, w * s, h * s};
    };
    const float px0 = 1280 - 16 - 230, py0 = 96;
    bool sensorLine = aids->sensorsAwake && (aids->frontDistance >= 0 || aids->rearDistance >= 0);
    // Without a row to show, no empty plate is drawn.
    if (!aids->spotNear && !sensorLine) return;
    float rows = (aids->spotNear ? 2.0f : 0.0f) + (sensorLine ? 1.0f : 0.0f);
    // Each row takes 34 units: two bay rows and a sensor row give 18 + 102 = 120.
    auto b = box(px0, py0, 230, 18 + rows * 34);
    p.polygon(roundedRect(b[0], b[1], b[2], b[3], 12 * s), {0.06f, 0.08f, 0.11f, 0.78f});
    float y = py0 + 10;
    char line[64];
    int fontPx = std::max(1, static_cast<int>(std::lround(20 * s)));
    if (aids->spotNear) {
        std::snprintf(line, sizeof line, "IN BAY %d%%", aids->percentInside);
        auto t = box(px0 + 12, y, 206, 30);
        p.text(line, t[0], t[1], t[2] * 0.68f, t[3], fontPx,
               aids->wouldCount ? kGreen : Color{1, 1, 1, 1});
        // A small gauge beside the number.
        auto g = box(px0 + 158, y + 10, 60, 10);
        p.polygon(roundedRect(g[0], g[1], g[2], g[3], 5 * s), {1, 1, 1, 0.2f});
        // At 45 percent the fill is 27 of the gauge's 60 units; at zero it is skipped.
        if (aids->percentInside > 0)
            p.polygon(roundedRect(g[0], g[1], g[2] * aids->percentInside / 100.0f, g[3], 5 * s),
                      aids->wouldCount ? kGreen : kAmber);
        y += 34;
        if (aids->bayTouched)
            std::snprintf(line, sizeof line, "ANGLE %.0f\xC2\xB0", aids->angleOff);
        else
            std::snprintf(line, sizeof line, "ANGLE --");
        t = box(px0 + 12, y, 206, 30);
        p.text(line, t[0], t[1], t[2] * 0.6f, t[3], fontPx, {1, 1, 1, 1});
        y += 34;
    }
    if (sensorLine) {
        float gap = aids->frontDistance;
        const char* side = "FRONT";
        // The smaller valid gap wins: front -1 and rear 0.8 shows REAR, and a tie stays FRONT. The
        // sensorLine test ensures one of them is valid.
        if (aids->rearDistance >= 0 && (gap < 0 || aids->rearDistance < gap)) {
            gap = aids->rearDistance;
            side = "REAR";
        }
        std::snprintf(line, sizeof line, "%s %.1f m", side, gap);
        auto t = box(px0 + 12, y, 206, 30);
        p.text(line, t[0], t[1], t[2] * 0.75f, t[3], fontPx, gapColour(gap));
    }
}
