/*
 * Draws road signs as layered flat shapes and short texts, looked up by name. A picture name is
 * stripped of its prefix, respelled where needed and looked up in a fixed table of functions; the
 * function found then paints through a Pen that turns unit coordinates into output pixels. Each
 * painter works back to front, plate first and symbol after, so the order of its calls decides
 * what stays visible. The Pen lives for one picture, and the only lasting data are two constant
 * tables built on first use.
 */
#include "app/RendererGuides.hpp"

#include <cmath>
#include <map>

namespace {
constexpr float kPi = 3.14159265358979f;

// Each of these is multiplied by the caller's tint before drawing, so a tint of all ones shows
// them as written.
constexpr Color kRed{0.82f, 0.1f, 0.12f, 1}, kWhite{1, 1, 1, 1}, kBlack{0.08f, 0.08f, 0.08f, 1},
    kYellow{1.0f, 0.82f, 0.05f, 1}, kBlue{0.1f, 0.35f, 0.75f, 1}, kOrange{1.0f, 0.5f, 0.05f, 1},
    kGreen{0.15f, 0.7f, 0.25f, 1}, kSchool{0.75f, 0.9f, 0.1f, 1};

// A sign drawn in a unit box: (-1,-1) top left to (1,1) bottom right, optionally mirrored.
struct Pen {
    // Held by reference, so a Pen must not outlive the painter it was built from.
    const SpritePainter& p;
    // Centre and half extents in output pixels. Width and height scale separately, so a box that
    // is not square stretches the sign and turns its circles into ellipses.
    float cx, cy, hw, hh;
    // 1, or -1 for a mirrored sign; it multiplies u only, so up and down never change.
    float flip;
    Color tint;

    // For a box at (100, 50) of 80 by 40 pixels the centre is (140, 70) and the half extents are
    // 40 and 20, so (0.5, -1) lands on (160, 50), or on (120, 50) when mirrored.
    Vec2 at(float u, float v) const { return {cx + u * flip * hw, cy + v * hh}; }
    Color c(Color k) const { return {k.r * tint.r, k.g * tint.g, k.b * tint.b, k.a * tint.a}; }
    // Takes unit coordinates and maps them itself; points that already went through at() must go
    // to p.polygon directly, or they would be scaled twice.
    void poly(std::initializer_list<Vec2> uv, Color k) const {
        std::vector<Vec2> pts;
        for (Vec2 q : uv) pts.push_back(at(q.x, q.y));
        p.polygon(pts, c(k));
    }
    // Starts at the top and runs clockwise while unmirrored, because v grows downwards. The points
    // are already in pixels and the first is not repeated at the end: the default 40 lie 9 degrees
    // apart.
    std::vector<Vec2> ring(float u, float v, float r, int n = 40) const {
        std::vector<Vec2> pts;
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * i / n;
            pts.push_back(at(u + std::sin(a) * r, v - std::cos(a) * r));
        }
        return pts;
    }
    void disc(float u, float v, float r, Color k) const { p.polygon(ring(u, v, r), c(k)); }
    void band(float r0, float r1, Color k) const { p.band(ring(0, 0, r0), ring(0, 0, r1), c(k)); }
    // A thick straight stroke.
    void line(float u0, float v0, float u1, float v1, float t, Color k) const {
        // Length and thickness are measured in unit coordinates, before the box's scaling.
        float du = u1 - u0, dv = v1 - v0, len = std::sqrt(du * du + dv * dv);
        // A stroke without length has no direction, and the division below would give coordinates
        // that are not numbers.
        if (len <= 0) return;
        // The direction turned a quarter and cut to half the thickness. From (0, 0.6) to (0, -0.3)
        // with t = 0.2 this is (0.1, 0), so the stroke covers u from -0.1 to 0.1. The ends are cut
        // square at the two points, which is why some bends below add a disc at the joint.
        float nu = -dv / len * t * 0.5f, nv = du / len * t * 0.5f;
        poly({{u0 + nu, v0 + nv}, {u1 + nu, v1 + nv}, {u1 - nu, v1 - nv}, {u0 - nu, v0 - nv}}, k);
    }
    // An arrow head with its tip at (u, v), pointing along the angle (0 up, clockwise).
    void head(float u, float v, float angle, float size, Color k) const {
        // Angle 0 gives (0, -1), up on the screen; a quarter turn gives (1, 0), right; half a turn
        // points down.
        float du = std::sin(angle), dv = -std::cos(angle);
        // The middle of the base lies one size behind the tip, and the base is 1.4 sizes wide. A
        // stroke meant to meet the head has to reach this point.
        float bu = u - du * size, bv = v - dv * size;
        poly({{u, v},
              {bu - dv * size * 0.7f, bv + du * size * 0.7f},
              {bu + dv * size * 0.7f, bv - du * size * 0.7f}},
             k);
    }
    // (u, v) is the centre of the text's box, wu and hv its full width and height in units, so 2
    // spans the whole sign. px is the letter size as a share of half the sign's height.
    void words(const std::string& s, float u, float v, float wu, float hv, float px,
               Color k) const {
        // Letters are never mirrored: only the symbols turn.
        float x = cx + (u - wu * 0.5f) * hw, y = cy + (v - hv * 0.5f) * hh;
        // Rounds down but never below 1: 0.55 of a half height of 50 gives 27, while a tiny sign
        // would otherwise ask for size 0. The box's position ignores flip too, so text off the
        // centre stays on its side in a mirrored sign.
        p.text(s, x, y, wu * hw, hv * hh, std::max(1, static_cast<int>(px * hh)), c(k));
    }
    void rect(float u0, float v0, float u1, float v1, Color k) const {
        poly({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, k);
    }
};

// ---- sign faces

void warningDiamond(const Pen& g, Color face = kYellow) {
    // The face drawn over this is 0.1 smaller at each corner, and what still shows of the black is
    // the border.
    g.poly({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, kBlack);
    g.poly({{0, -0.9f}, {0.9f, 0}, {0, 0.9f}, {-0.9f, 0}}, face);
}

// The red rim is what the smaller white disc leaves uncovered. The bar is not part of it, since it
// has to go over the symbol: painters call this first, then draw the symbol, then slash() where
// the sign has a bar.
void prohibitionDisc(const Pen& g) {
    g.disc(0, 0, 1, kRed);
    g.disc(0, 0, 0.78f, kWhite);
}

// Runs from upper left to lower right, the other way when mirrored. Its ends lie about 0.78 from
// the centre, just where the red rim of prohibitionDisc begins, so changing one radius means
// changing the other.
void slash(const Pen& g) {
    g.line(-0.55f, -0.55f, 0.55f, 0.55f, 0.2f, kRed);
}

void mandatoryDisc(const Pen& g) {
    g.disc(0, 0, 1, kWhite);
    g.disc(0, 0, 0.92f, kBlue);
}

// A turning arrow: up the stem, then round to the right (mirror for left).
void turnArrow(const Pen& g, float dir, Color k, float scale = 1) {
    // dir is 1 or -1 and is multiplied into each u, so a left arrow needs no mirrored Pen; a
    // mirrored Pen turns the arrow once more.
    float s = scale;
    g.line(-0.15f * dir * s, 0.5f * s, -0.15f * dir * s, -0.1f * s, 0.2f * s, k);
    g.line(-0.15f * dir * s, -0.1f * s, 0.3f * dir * s, -0.1f * s, 0.2f * s, k);
    // The tip at 0.55 less the size of 0.25 puts the base at 0.3, exactly where the stroke above
    // ends. Moving one without the other opens a gap or an overlap.
    g.head(0.55f * dir * s, -0.1f * s, dir > 0 ? kPi / 2 : -kPi / 2, 0.25f * s, k);
}

void drawStop(const Pen& g) {
    auto oct = [&](float r, Color k) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 8; ++i) {
            // Starting half a step, 22.5 degrees, off the top lays a flat side upwards instead of
            // a corner.
            float a = kPi / 8 + i * kPi / 4;
            pts.push_back(g.at(std::sin(a) * r, -std::cos(a) * r));
        }
        // The points went through at() above, so they skip Pen's poly.
        g.p.polygon(pts, g.c(k));
    };
    oct(1.0f, kWhite);
    oct(0.92f, kRed);
    g.words("STOP", 0, 0, 1.8f, 0.8f, 0.55f, kWhite);
}

void drawYield(const Pen& g) {
    g.poly({{-1, -0.8f}, {1, -0.8f}, {0, 0.95f}}, kRed);
    g.poly({{-0.62f, -0.58f}, {0.62f, -0.58f}, {0, 0.5f}}, kWhite);
    g.words("YIELD", 0, -0.3f, 1.0f, 0.3f, 0.2f, kRed);
}

void drawRightTurn(const Pen& g) {
    warningDiamond(g);
    turnArrow(g, 1, kBlack);
}

void drawLeftTurn(const Pen& g) {
    warningDiamond(g);
    turnArrow(g, -1, kBlack);
}

void drawOneWay(const Pen& g) {
    g.rect(-1, -0.45f, 1, 0.45f, kBlack);
    g.rect(-0.94f, -0.39f, 0.94f, 0.39f, kWhite);
    g.line(-0.8f, 0.15f, 0.45f, 0.15f, 0.16f, kBlack);
    g.head(0.85f, 0.15f, kPi / 2, 0.3f, kBlack);
    g.words("ONE WAY", -0.1f, -0.16f, 1.4f, 0.3f, 0.24f, kBlack);
}

// The path bends left as drawn; a mirrored Pen makes it bend right, as no text is involved.
void drawOnlyDirection(const Pen& g) {
    mandatoryDisc(g);
    // A curving path bending to the left.
    g.line(0.2f, 0.6f, 0.2f, 0.05f, 0.2f, kWhite);
    // A quarter circle from straight up to pointing left, with round joints.
    const float cu = -0.25f, cv = 0.05f, r = 0.45f;
    // The stem's upper end, which is also the arc's point at angle 0: -0.25 + 0.45 = 0.2. The
    // first piece of the bend therefore joins the stem.
    float pu = 0.2f, pv = 0.05f;
    for (int i = 1; i <= 6; ++i) {
        // The factor 0.7 stops the bend at 63 degrees instead of 90, near (-0.05, -0.35), and the
        // head is placed from there.
        float a = (kPi / 2) * i / 6 * 0.7f;
        float u = cu + std::cos(a) * r, v = cv - std::sin(a) * r;
        g.line(pu, pv, u, v, 0.2f, kWhite);
        // Half the stroke's thickness as radius fills the wedge left open between two square ends.
        g.disc(u, v, 0.1f, kWhite);
        pu = u;
        pv = v;
    }
    // 108 degrees to the left of up: the head points left and slightly down.
    g.head(pu - 0.28f, pv - 0.08f, -kPi * 0.6f, 0.3f, kWhite);
}

void drawNoParking(const Pen& g) {
    prohibitionDisc(g);
    g.words("P", 0, 0.02f, 1.0f, 1.0f, 0.95f, kBlack);
    // Last, so that the bar crosses over the letter.
    slash(g);
}

void drawDoNotEnter(const Pen& g) {
    g.disc(0, 0, 1, kWhite);
    g.disc(0, 0, 0.94f, kRed);
    g.rect(-0.65f, -0.16f, 0.65f, 0.16f, kWhite);
}

void drawNoUTurn(const Pen& g) {
    prohibitionDisc(g);
    g.line(0.25f, 0.5f, 0.25f, -0.2f, 0.18f, kBlack);
    g.line(0.25f, -0.2f, 0.0f, -0.42f, 0.18f, kBlack);
    g.line(0.0f, -0.42f, -0.25f, -0.2f, 0.18f, kBlack);
    g.line(-0.25f, -0.2f, -0.25f, 0.15f, 0.18f, kBlack);
    g.head(-0.25f, 0.45f, kPi, 0.25f, kBlack);
    slash(g);
}

// Drawn with a right arrow; the left one comes from mirroring, which turns the bar as well. The
// scale of 0.9 puts the arrow's tip at 0.495, well inside the white disc.
void drawNoTurn(const Pen& g) {
    prohibitionDisc(g);
    turnArrow(g, 1, kBlack, 0.9f);
    slash(g);
}

// A car from above, centred on u, with a white window towards its front at the top. At 0.34 wide,
// two of them at -0.25 and 0.25 keep a gap of 0.16.
void car(const Pen& g, float u, Color k) {
    g.rect(u - 0.17f, -0.35f, u + 0.17f, 0.35f, k);
    g.rect(u - 0.13f, -0.2f, u + 0.13f, -0.05f, kWhite);
}

void drawDonotPass(const Pen& g) {
    prohibitionDisc(g);
    car(g, -0.25f, kRed);
    car(g, 0.25f, kBlack);
}

void drawLaneSplitting(const Pen& g) {
    warningDiamond(g);
    g.line(0, 0.55f, 0, 0.05f, 0.16f, kBlack);
    g.line(0, 0.05f, -0.3f, -0.35f, 0.16f, kBlack);
    g.line(0, 0.05f, 0.3f, -0.35f, 0.16f, kBlack);
    g.head(-0.42f, -0.52f, -kPi / 5, 0.2f, kBlack);
    g.head(0.42f, -0.52f, kPi / 5, 0.2f, kBlack);
}

void drawRoadWorkAhead(const Pen& g) {
    warningDiamond(g, kOrange);
    g.words("ROAD", 0, -0.3f, 1.0f, 0.3f, 0.26f, kBlack);
    g.words("WORK", 0, 0.0f, 1.0f, 0.3f, 0.26f, kBlack);
    // AHEAD has the most letters and gets a smaller size in the same box width.
    g.words("AHEAD", 0, 0.3f, 1.0f, 0.3f, 0.22f, kBlack);
}

void drawYJunction(const Pen& g) {
    warningDiamond(g);
    g.line(0, 0.6f, 0, 0.05f, 0.2f, kBlack);
    // Both arms begin at 0.1, below the stem's end at 0.05, so the three strokes overlap and the
    // fork has no gap.
    g.line(0, 0.1f, -0.35f, -0.5f, 0.2f, kBlack);
    g.line(0, 0.1f, 0.35f, -0.5f, 0.2f, kBlack);
}

void drawTwoWayTraffic(const Pen& g) {
    warningDiamond(g);
    g.line(-0.2f, 0.55f, -0.2f, -0.25f, 0.14f, kBlack);
    g.head(-0.2f, -0.5f, 0, 0.22f, kBlack);
    g.line(0.2f, -0.55f, 0.2f, 0.25f, 0.14f, kBlack);
    g.head(0.2f, 0.5f, kPi, 0.22f, kBlack);
}

void drawIntersection(const Pen& g) {
    warningDiamond(g);
    g.line(0, -0.6f, 0, 0.6f, 0.2f, kBlack);
    g.line(-0.6f, 0, 0.6f, 0, 0.2f, kBlack);
}

// Each offset and thickness is multiplied by s, so the figure keeps its proportions about (u, v).
// It reaches from 0.62 s above v to about 0.55 s below. Legs and body share one hip point and both
// arms one shoulder point; move such a point in all its lines together.
void walker(const Pen& g, float u, float v, float s, Color k) {
    g.disc(u + 0.05f * s, v - 0.5f * s, 0.12f * s, k);
    g.line(u, v - 0.32f * s, u - 0.05f * s, v + 0.12f * s, 0.16f * s, k);              // body
    g.line(u - 0.05f * s, v + 0.12f * s, u - 0.3f * s, v + 0.55f * s, 0.13f * s, k);   // leg
    g.line(u - 0.05f * s, v + 0.12f * s, u + 0.22f * s, v + 0.55f * s, 0.13f * s, k);  // leg
    g.line(u - 0.02f * s, v - 0.2f * s, u - 0.3f * s, v + 0.02f * s, 0.1f * s, k);     // arm
    g.line(u - 0.02f * s, v - 0.2f * s, u + 0.25f * s, v - 0.02f * s, 0.1f * s, k);    // arm
}

void drawPedestrian(const Pen& g) {
    warningDiamond(g, kSchool);
    walker(g, 0, 0, 0.95f, kBlack);
}

void drawBump(const Pen& g) {
    warningDiamond(g);
    g.words("BUMP", 0, -0.25f, 1.0f, 0.35f, 0.3f, kBlack);
    // The hump: a low arch over the road line.
    g.rect(-0.55f, 0.32f, 0.55f, 0.4f, kBlack);
    // Its foot lies at 0.32, the top edge of the road line, so both read as one shape.
    g.poly({{-0.35f, 0.32f}, {-0.15f, 0.12f}, {0.15f, 0.12f}, {0.35f, 0.32f}}, kBlack);
}

void drawSchoolSpeedLimit(const Pen& g) {
    // This black panel shows through as the 0.05 border and as the 0.03 strip between the upper
    // and lower faces.
    g.rect(-0.75f, -1, 0.75f, 1, kBlack);
    g.rect(-0.7f, -0.95f, 0.7f, -0.45f, kSchool);
    g.words("SCHOOL", 0, -0.7f, 1.3f, 0.4f, 0.24f, kBlack);
    g.rect(-0.7f, -0.42f, 0.7f, 0.95f, kWhite);
    g.words("SPEED", 0, -0.25f, 1.3f, 0.25f, 0.2f, kBlack);
    g.words("LIMIT", 0, 0.0f, 1.3f, 0.25f, 0.2f, kBlack);
    g.words("20", 0, 0.5f, 1.3f, 0.7f, 0.55f, kBlack);
}

void drawBikePathOnly(const Pen& g) {
    mandatoryDisc(g);
    // The wheels go to the painter's band directly because Pen's own band is centred on (0, 0).
    // Each pair of rings shares its centre and its number of points. The frame strokes below end
    // on these two centres.
    g.p.band(g.ring(-0.38f, 0.25f, 0.24f), g.ring(-0.38f, 0.25f, 0.17f), g.c(kWhite));
    g.p.band(g.ring(0.38f, 0.25f, 0.24f), g.ring(0.38f, 0.25f, 0.17f), g.c(kWhite));
    g.line(-0.38f, 0.25f, -0.1f, -0.15f, 0.08f, kWhite);
    g.line(-0.1f, -0.15f, 0.25f, -0.15f, 0.08f, kWhite);
    g.line(0.25f, -0.15f, 0.38f, 0.25f, 0.08f, kWhite);
    g.line(-0.1f, -0.15f, 0.05f, 0.25f, 0.08f, kWhite);
    g.line(0.05f, 0.25f, 0.25f, -0.15f, 0.08f, kWhite);
    g.line(0.22f, -0.28f, 0.32f, -0.28f, 0.07f, kWhite);  // handlebar
    g.disc(-0.02f, -0.42f, 0.09f, kWhite);                // rider's head
}

void drawChevron(const Pen& g) {
    g.rect(-0.7f, -1, 0.7f, 1, kYellow);
    // The chevron points right and is split at v = 0, where both halves share an edge, because the
    // whole shape is not convex. Mirroring makes it point left.
    g.poly({{-0.45f, -0.7f}, {-0.05f, -0.7f}, {0.45f, 0}, {0.05f, 0}}, kBlack);
    g.poly({{0.05f, 0}, {0.45f, 0}, {-0.05f, 0.7f}, {-0.45f, 0.7f}}, kBlack);
}

void drawTSection(const Pen& g) {
    warningDiamond(g);
    g.line(0, 0.6f, 0, -0.3f, 0.2f, kBlack);
    g.line(-0.55f, -0.3f, 0.55f, -0.3f, 0.2f, kBlack);
}

void drawPassLeftRight(const Pen& g) {
    mandatoryDisc(g);
    g.line(0, -0.5f, -0.28f, 0.15f, 0.14f, kWhite);
    g.head(-0.42f, 0.48f, kPi + 0.4f, 0.22f, kWhite);
    g.line(0, -0.5f, 0.28f, 0.15f, 0.14f, kWhite);
    g.head(0.42f, 0.48f, kPi - 0.4f, 0.22f, kWhite);
}

void drawLaneEnds(const Pen& g) {
    warningDiamond(g);
    g.line(-0.3f, 0.6f, -0.3f, -0.6f, 0.12f, kBlack);
    // The right edge line bends in from 0.3 to 0, so the road narrows from 0.6 to 0.3 units going
    // up.
    g.line(0.3f, 0.6f, 0.3f, 0.05f, 0.12f, kBlack);
    g.line(0.3f, 0.05f, 0.0f, -0.3f, 0.12f, kBlack);
    g.line(0.0f, -0.3f, 0.0f, -0.6f, 0.12f, kBlack);
}

void drawTrafficSignal(const Pen& g) {
    warningDiamond(g);
    g.rect(-0.2f, -0.55f, 0.2f, 0.55f, kBlack);
    g.disc(0, -0.33f, 0.13f, kRed);
    g.disc(0, 0, 0.13f, kYellow);
    g.disc(0, 0.33f, 0.13f, kGreen);
}

// The signs only the rule notification shows, drawn as the course's own plates look.

void drawDoubleLine(const Pen& g) {
    // The road seen from above: two solid centre lines that may not be crossed.
    g.rect(-0.8f, -1, 0.8f, 1, {0.3f, 0.31f, 0.33f, 1});
    g.rect(-0.8f, -1, -0.7f, 1, kWhite);
    g.rect(0.7f, -1, 0.8f, 1, kWhite);
    // Two lines of 0.13 each with 0.14 of road left between them; without that gap they would read
    // as one thick line.
    g.rect(-0.2f, -1, -0.07f, 1, kYellow);
    g.rect(0.07f, -1, 0.2f, 1, kYellow);
}

// Has no bar across it, and the number stays readable when mirrored, since words() ignores flip.
void speedLimit(const Pen& g, const char* number) {
    prohibitionDisc(g);
    g.words(number, 0, 0.02f, 1.3f, 0.9f, 0.75f, kBlack);
}
void drawSpeedLimit40(const Pen& g) {
    speedLimit(g, "40");
}
void drawSpeedLimit80(const Pen& g) {
    speedLimit(g, "80");
}

void drawCurveAdvisory(const Pen& g) {
    // The bend warning over its advised-speed plate.
    g.poly({{0, -1}, {0.78f, -0.28f}, {0, 0.44f}, {-0.78f, -0.28f}}, kBlack);
    // This diamond is centred on v = -0.28 rather than 0. Its black edge ends at 0.44, which
    // leaves room for the plate that starts at 0.52.
    g.poly({{0, -0.9f}, {0.68f, -0.28f}, {0, 0.34f}, {-0.68f, -0.28f}}, kYellow);
    g.line(-0.14f, 0.08f, -0.14f, -0.28f, 0.14f, kBlack);
    // Rounds the joint: its radius is half the stroke's 0.14.
    g.disc(-0.14f, -0.28f, 0.07f, kBlack);
    g.line(-0.14f, -0.28f, 0.1f, -0.5f, 0.14f, kBlack);
    g.head(0.28f, -0.64f, kPi * 0.3f, 0.2f, kBlack);
    g.rect(-0.5f, 0.52f, 0.5f, 1, kBlack);
    g.rect(-0.44f, 0.58f, 0.44f, 0.94f, kYellow);
    g.words("40", 0, 0.76f, 0.8f, 0.36f, 0.34f, kBlack);
}

void drawDonotBlock(const Pen& g) {
    g.rect(-1, -0.8f, 1, 0.8f, kBlack);
    g.rect(-0.93f, -0.73f, 0.93f, 0.73f, kWhite);
    // The hatched box of the junction between the two lines of words.
    g.line(-0.35f, -0.1f, 0.35f, 0.1f, 0.06f, kYellow);
    g.line(-0.35f, 0.1f, 0.35f, -0.1f, 0.06f, kYellow);
    g.words("DO NOT", 0, -0.38f, 1.7f, 0.4f, 0.32f, kBlack);
    g.words("BLOCK", 0, 0.38f, 1.7f, 0.4f, 0.32f, kBlack);
}

void drawUturn(const Pen& g) {
    g.rect(-0.9f, -0.9f, 0.9f, 0.9f, kBlack);
    g.rect(-0.83f, -0.83f, 0.83f, 0.83f, kWhite);
    // Up the right, round the top, down the left: rounded joints keep the bend one stroke.
    const float pts[][2] = {
        {0.3f, 0.6f}, {0.3f, -0.2f}, {0.0f, -0.45f}, {-0.3f, -0.2f}, {-0.3f, 0.2f}};
    // Five points make four strokes, and the bound must follow the list if a point is added. Discs
    // go on the three inner points only, so both ends of the path stay square.
    for (int i = 0; i + 1 < 5; ++i) {
        g.line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 0.18f, kBlack);
        if (i > 0) g.disc(pts[i][0], pts[i][1], 0.09f, kBlack);
    }
    g.head(-0.3f, 0.55f, kPi, 0.26f, kBlack);
}

using Painter = void (*)(const Pen&);

// One painter per sign, keyed by the sign's name. The driving guides ask for "guide" + their
// name, the rule notification for "sign" + its name; where the two lists spell a sign
// differently, the notification's spelling points at the guide's painter.
const std::map<std::string, Painter>& painters() {
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // Keys are compared exactly, capitals, underscores and odd spellings such as "Lan_Ends"
    // included, so changing one makes the names that use it fail.
    static const std::map<std::string, Painter> m = {
        {"Stop", drawStop},
        {"Yield", drawYield},
        {"RightTurn", drawRightTurn},
        {"LeftTurn", drawLeftTurn},
        {"OneWay", drawOneWay},
        {"OnlyDirection", drawOnlyDirection},
        {"NoParking", drawNoParking},
        {"DoNotEnter", drawDoNotEnter},
        {"NoUTurn", drawNoUTurn},
        {"NoTurn", drawNoTurn},
        {"DonotPass", drawDonotPass},
        {"SpeedLimit80", drawSpeedLimit80},
        {"LaneSplitting", drawLaneSplitting},
        {"RoadWorkAhead", drawRoadWorkAhead},
        {"Y_Junction", drawYJunction},
        {"Two_Way_Traffic", drawTwoWayTraffic},
        {"Intersection", drawIntersection},
        {"Pedestrian", drawPedestrian},
        {"Bump", drawBump},
        {"School_Speed_Limit_20", drawSchoolSpeedLimit},
        {"Bike_Path_Only", drawBikePathOnly},
        {"Chevron", drawChevron},
        {"T_Section", drawTSection},
        {"Pass_Left_Right_Obstacle", drawPassLeftRight},
        {"Lan_Ends", drawLaneEnds},
        {"Traffic_Signal", drawTrafficSignal},
        {"DoubleLine", drawDoubleLine},
        {"SpeedLimit40", drawSpeedLimit40},
        {"curveSpeedLimit", drawCurveAdvisory},
        {"DonotBlockBox", drawDonotBlock},
        {"Uturn", drawUturn},
    };
    return m;
}

// Maps the notification's spelling to a key of painters(). A value that is no key there would make
// its sign unknown.
const std::map<std::string, std::string>& notificationSpellings() {
    static const std::map<std::string, std::string> m = {
        {"DonotEnter", "DoNotEnter"},
        {"SchoolSpeedLimit", "School_Speed_Limit_20"},
        {"BikePathOnly", "Bike_Path_Only"},
        {"TrafficSignal", "Traffic_Signal"},
    };
    return m;
}

// Gives null for an unknown prefix and for an unknown sign. "signDonotEnter" becomes "DonotEnter",
// then "DoNotEnter", and finds its painter; "guideDonotEnter" finds none, because guide names are
// not respelled.
Painter painterFor(const std::string& picture) {
    std::string key;
    if (picture.rfind("guide", 0) == 0) {
        // 5 is the length of "guide", as 4 is that of "sign" below. A bare "guide" leaves an empty
        // key, which the table does not hold.
        key = picture.substr(5);
    } else if (picture.rfind("sign", 0) == 0) {
        key = picture.substr(4);
        auto alias = notificationSpellings().find(key);
        // Names without an entry keep their spelling: "signStop" looks up "Stop" as it is.
        if (alias != notificationSpellings().end()) key = alias->second;
    } else {
        return nullptr;
    }
    auto it = painters().find(key);
    return it == painters().end() ? nullptr : it->second;
}
}  // namespace

// Uses the same lookup as drawGuidePicture, so the two cannot disagree about a name.
bool hasSignPicture(const std::string& name) {
    return painterFor(name) != nullptr;
}

bool drawGuidePicture(const SpritePainter& p, const std::string& name, float x, float y, float w,
                      float h, Color tint, bool mirrored) {
    Painter paint = painterFor(name);
    // Leaves before anything is painted, so after a false the caller can still draw something else
    // in the box.
    if (!paint) return false;
    // The values follow the order of Pen's fields. Halving the box here is what makes -1 and 1 its
    // edges.
    Pen g{p, x + w / 2, y + h / 2, w / 2, h / 2, mirrored ? -1.0f : 1.0f, tint};
    paint(g);
    return true;
}
