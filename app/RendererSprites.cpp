/*
 * Turns a sprite name into filled shapes. drawSprite searches a table in order, and the first
 * entry whose key fits gets a Pen and paints through it. Painters lay their picture out in a unit
 * box; Frame converts that to output pixels with the roll applied, Pen multiplies in the tint, and
 * the caller's SpritePainter does the drawing. Shapes go down back to front, so the order of calls
 * inside a painter is part of the picture.
 */
#include "app/RendererSprites.hpp"

#include "app/RendererCars.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr float kPi = 3.14159265358979f;

// Alpha is multiplied too, so a white tint with alpha 0.5 keeps the hue and halves the opacity.
Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool startsWith(const std::string& s, const char* p) {
    // Searching backwards from position 0 can only find a match at the very start, which makes
    // this a prefix test.
    return s.rfind(p, 0) == 0;
}

// Sprite drawing in a unit box: (-1,-1) top left .. (1,1) bottom right, turned and placed.
struct Frame {
    // Centre and half sizes in output pixels, then the cosine and sine of the roll. Since v grows
    // downwards, a positive roll turns clockwise on screen: at 90 degrees (c = 0, s = 1) the point
    // (1, 0) lands at (cx, cy + hw), straight below the centre.
    float cx, cy, hw, hh, c, s;
    Vec2 at(float u, float v) const {
        float x = u * hw, y = v * hh;
        return {cx + x * c - y * s, cy + x * s + y * c};
    }
    std::vector<Vec2> poly(std::initializer_list<Vec2> uv) const {
        std::vector<Vec2> out;
        for (Vec2 p : uv) out.push_back(at(p.x, p.y));
        return out;
    }
    // Angles start at the top and run clockwise. The radius is a share of the shorter half side,
    // so the outline stays round in an oblong box: with hw 100 and hh 50, r = 1 gives 50 pixels
    // both ways. The centre (u, v) still stretches with the box.
    std::vector<Vec2> circle(float u, float v, float r, int n = 36, float from = 0,
                             float sweep = 2 * kPi) const {
        std::vector<Vec2> out;
        float m = std::min(hw, hh);
        // A full turn must not repeat its first point, so it has n points; a partial arc has n +
        // 1, so that both its ends are there. The small tolerance absorbs float rounding in the
        // sweep.
        bool closed = sweep >= 2 * kPi - 1e-4f;
        int count = closed ? n : n + 1;
        for (int i = 0; i < count; ++i) {
            float a = from + sweep * i / n;
            out.push_back(at(u + std::sin(a) * r * m / hw, v - std::cos(a) * r * m / hh));
        }
        return out;
    }
};
}  // namespace

std::vector<Vec2> roundedRect(float x, float y, float w, float h, float radius) {
    // More than half the shorter side would make the corner centres cross: a 100 by 40 box asked
    // for radius 30 gets 20. A negative radius becomes 0.
    float r = std::max(0.0f, std::min(radius, std::min(w, h) * 0.5f));
    std::vector<Vec2> pts;
    const Vec2 corners[4] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 4; ++i) {
            // Corner k sweeps a quarter turn from k * 90 - 90 degrees, in the order of the array:
            // the top right one runs from straight up to straight right. Five points a corner make
            // 20 in all, and the straight sides are simply the jumps between corners. Reordering
            // the array without the angles would twist the outline.
            float a = -kPi / 2 + k * kPi / 2 + (kPi / 2) * i / 4;
            pts.push_back({corners[k].x + std::cos(a) * r, corners[k].y + std::sin(a) * r});
        }
    return pts;
}

namespace {
const Color glass{0.08f, 0.09f, 0.11f, 0.55f}, white{1, 1, 1, 0.95f};
const Color amber{1.0f, 0.72f, 0.1f, 1}, green{0.25f, 0.85f, 0.35f, 1}, red{0.9f, 0.2f, 0.2f, 1},
    grey{0.55f, 0.57f, 0.6f, 1};

// One sprite being drawn: its box, its unit frame and the tinted drawing helpers.
struct Pen {
    const SpritePainter& p;
    const std::string& name;
    float x, y, w, h;
    Color tint;
    Frame f;
    void fill(const std::vector<Vec2>& pts, Color c) const { p.polygon(pts, mul(c, tint)); }
    // r0 is the outer edge and r1 the inner one, the order in which the band primitive is given
    // its outlines throughout.
    void ring(float r0, float r1, Color c) const {
        p.band(f.circle(0, 0, r0), f.circle(0, 0, r1), mul(c, tint));
    }
    // Works from the plain box rather than the frame, so a panel stays level whatever the roll.
    void panel(Color c) const { fill(roundedRect(x, y, w, h, std::min(w, h) * 0.18f), c); }
};

void paintSideButton(const Pen& s) {
    const auto& f = s.f;
    // Mirrors the arrow by its u coordinates: the tip at 0.5 * d lies at -0.5 for the left button
    // and 0.5 for the right.
    float d = s.name == "btnLeft" ? -1.0f : 1.0f;
    s.panel(glass);
    s.fill(f.poly({{0.5f * d, 0}, {-0.35f * d, -0.5f}, {-0.35f * d, 0.5f}}), white);
}

void paintPedal(const Pen& s) {
    const auto& f = s.f;
    bool gas = s.name == "btnGas";
    s.panel({0.16f, 0.17f, 0.19f, 0.85f});
    // Four treads centred at v = -0.6, -0.2, 0.2 and 0.6. The marker comes after them because it
    // overlaps: an upward triangle for gas, a bar along the foot for the brake.
    for (int i = 0; i < 4; ++i) {
        float v = -0.6f + i * 0.4f;
        s.fill(
            f.poly({{-0.6f, v - 0.08f}, {0.6f, v - 0.08f}, {0.6f, v + 0.08f}, {-0.6f, v + 0.08f}}),
            {0.35f, 0.36f, 0.4f, 1});
    }
    s.fill(gas ? f.poly({{0, -0.85f}, {0.45f, -0.45f}, {-0.45f, -0.45f}})
               : f.poly({{-0.7f, 0.62f}, {0.7f, 0.62f}, {0.7f, 0.85f}, {-0.7f, 0.85f}}),
           gas ? green : red);
}

void paintHandBrake(const Pen& s) {
    s.fill(s.f.circle(0, 0, 1), glass);
    s.ring(1, 0.8f, red);
    // Text goes straight to the painter, past fill and ring, so the tint has to be multiplied in
    // here.
    s.p.text("P", s.x, s.y, s.w, s.h, static_cast<int>(s.h * 0.5f), mul(white, s.tint));
}

void paintSteeringWheel(const Pen& s) {
    const auto& f = s.f;
    const Color rim{0.12f, 0.12f, 0.14f, 0.92f};
    s.ring(1, 0.78f, rim);
    s.fill(f.circle(0, 0, 0.24f), rim);
    // Each spoke is a quad along its angle from 0.2 to 0.85, t wide on either side. The hub
    // reaches out to 0.24 and the rim begins at 0.78, so both ends overlap their neighbours and
    // leave no gap.
    for (float ang : {-kPi / 2, kPi / 2, kPi}) {
        float c = std::cos(ang), sn = std::sin(ang), t = 0.09f;
        s.fill(f.poly({{c * 0.2f - sn * t, sn * 0.2f + c * t},
                       {c * 0.85f - sn * t, sn * 0.85f + c * t},
                       {c * 0.85f + sn * t, sn * 0.85f - c * t},
                       {c * 0.2f + sn * t, sn * 0.2f - c * t}}),
               rim);
    }
    // Spans exactly the rim's thickness, 0.78 to 1, and turns with the frame, so it shows how far
    // the wheel has been turned.
    s.fill(f.poly({{-0.08f, -1.0f}, {0.08f, -1.0f}, {0.08f, -0.78f}, {-0.08f, -0.78f}}), amber);
}

void paintJoystickBase(const Pen& s) {
    s.fill(s.f.circle(0, 0, 1), glass);
    s.ring(1, 0.9f, {1, 1, 1, 0.5f});
}

void paintJoystickKnob(const Pen& s) {
    s.fill(s.f.circle(0, 0, 1), {0.85f, 0.86f, 0.9f, 0.95f});
}

void paintIndicator(const Pen& s) {
    const auto& f = s.f;
    const std::string& name = s.name;
    // The size test comes first because compare throws when its start lies past the end of the
    // string.
    bool on = name.size() > 2 && name.compare(name.size() - 2, 2, "On") == 0;
    float d = startsWith(name, "indicatorLeft") ? -1.0f : 1.0f;
    s.fill(f.circle(0, 0, 1), glass);
    Color c = on ? amber : grey;
    // Head and shaft overlap between 0.05 and 0.1, so no seam shows where they meet; d mirrors
    // both.
    s.fill(f.poly({{0.7f * d, 0}, {0.05f * d, -0.55f}, {0.05f * d, 0.55f}}), c);
    s.fill(f.poly({{0.1f * d, -0.22f}, {-0.6f * d, -0.22f}, {-0.6f * d, 0.22f}, {0.1f * d, 0.22f}}),
           c);
}

void paintIgnitionOrBelt(const Pen& s) {
    const auto& f = s.f;
    const std::string& name = s.name;
    bool background = name.find("Background") != std::string::npos;
    if (background) {
        s.ring(1, 0.82f, {1, 0.85f, 0.2f, 0.8f});  // draws the eye to the prompt
        return;
    }
    // No size test is needed: the table sends only names starting with "ignition" or "seatBelt"
    // here, so there are at least two characters to compare.
    bool on = name.compare(name.size() - 2, 2, "On") == 0;
    Color c = on ? green : red;
    s.fill(f.circle(0, 0, 1), {0.12f, 0.13f, 0.15f, 0.92f});
    s.ring(1, 0.86f, c);
    if (startsWith(name, "ignition")) {
        // A key: a round bow and a blade.
        s.p.band(f.circle(-0.3f, 0, 0.3f), f.circle(-0.3f, 0, 0.16f), mul(white, s.tint));
        s.fill(f.poly({{-0.02f, -0.08f}, {0.55f, -0.08f}, {0.55f, 0.08f}, {-0.02f, 0.08f}}), white);
        s.fill(f.poly({{0.35f, 0.08f}, {0.45f, 0.08f}, {0.45f, 0.25f}, {0.35f, 0.25f}}), white);
    } else {
        // A belt across a seated figure.
        s.fill(f.circle(0, -0.45f, 0.18f), white);
        s.fill(f.poly({{-0.3f, -0.2f}, {0.3f, -0.2f}, {0.35f, 0.55f}, {-0.35f, 0.55f}}), white);
        // The strap takes the on or off colour and is drawn last, so it lies over the white
        // figure. The key sprite shows its state in the ring alone.
        s.fill(f.poly({{-0.45f, -0.25f}, {-0.3f, -0.35f}, {0.45f, 0.45f}, {0.3f, 0.55f}}), c);
    }
}

// A garage tab: the open one lights up amber.
void paintTab(const Pen& s) {
    s.panel(s.name == "tabPressed" ? amber : Color{0.2f, 0.24f, 0.32f, 1});
}

void paintDashboard(const Pen& s) {
    s.panel({0.06f, 0.07f, 0.09f, 0.78f});
}

void paintCoin(const Pen& s) {
    s.fill(s.f.circle(0, 0, 1), {1.0f, 0.78f, 0.15f, 1});
    s.ring(0.78f, 0.64f, {0.8f, 0.55f, 0.05f, 1});
}

// The game's own car drawings through a sprite's primitives, every colour faded with the
// picture (a dimmed button dims its car).
class SpriteLookPen : public LookPen {
  public:
    // Only the tint's alpha comes in here. Its red, green and blue serve as the car's paint in
    // paintCar, and multiplying them in again would darken glass, tyres and lights as well.
    SpriteLookPen(const SpritePainter& p, float alpha) : p_(p), alpha_(alpha) {}
    void poly(const std::vector<Vec2>& pts, Color c) override { p_.polygon(pts, fade(c)); }
    void band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c) override {
        p_.band(outer, inner, fade(c));
    }
    // Joins the two lines point by point into quads, with quad i between points i and i + 1. The
    // ends stay open, spare points on the longer line are ignored, and fewer than two points on
    // either side draw nothing.
    void strip(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c) override {
        for (size_t i = 0; i + 1 < outer.size() && i + 1 < inner.size(); ++i)
            p_.polygon({inner[i], inner[i + 1], outer[i + 1], outer[i]}, fade(c));
    }
    // This pen draws plain shapes: specks, labels and problem reports are dropped, and both art
    // calls answer false.
    void specks(const std::vector<Vec2>&, float, Color) override {}
    bool art(const std::string&, const LookFrame&, float, float, Color) override { return false; }
    bool hasArt(const std::string&, const LookFrame&, float, float) override { return false; }
    void label(const std::string&, Vec2, float, int, Color) override {}
    void problem(const std::string&) override {}

  private:
    Color fade(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }
    const SpritePainter& p_;
    float alpha_;
};

void paintCar(const Pen& s) {
    // Vehicle N of the garage from above, nose up, drawn as the game draws it on the road: the
    // picture's colour is the paint (an untinted picture is red), so a tinted car is not muddy.
    const Color tint = s.tint;
    // Alpha is left out of the test, so a dimmed but otherwise white tint still gives a red car.
    bool untinted = tint.r > 0.99f && tint.g > 0.99f && tint.b > 0.99f;
    CarLook car;
    // The table entry demands a digit after "car", so atoi starts on a number and stops at the
    // first other character. The remainder wraps numbers past the last plan back to the first
    // ones.
    car.plan = std::atoi(s.name.c_str() + 3) % carPlanCount();
    car.body = untinted ? Color{0.85f, 0.2f, 0.18f, 1} : Color{tint.r, tint.g, tint.b, 1};
    // The car fits both ways while keeping its proportions. In a 100 by 100 box bh is 88 and bw is
    // min(84, 38.72) = 38.72; px is then 88 / 4.4 = 20, and drawCar gets half sizes of 0.968 and
    // 2.2 metres.
    float bh = s.h * 0.88f, bw = std::min(s.w * 0.84f, bh * 0.44f);
    const float length = 4.4f, px = bh / length;  // pixels per metre of the picture
    LookFrame f;
    f.o = s.f.at(0, 0);
    // at(1, 0) lies hw pixels from the centre, so dividing by hw leaves a unit direction and px
    // stretches it to one metre. ez is taken from (0, -1), which points the nose to the top of the
    // box; both axes carry the roll.
    f.ex = (s.f.at(1, 0) - f.o) * (px / s.f.hw);
    f.ez = (s.f.at(0, -1) - f.o) * (px / s.f.hh);
    f.ppm = px;
    // Built from the car's own axes, so the light keeps its side of the car when the picture
    // turns.
    f.sun = (f.ez * 0.35f - f.ex * 0.55f) * 0.6f;
    SpriteLookPen pen(s.p, tint.a);
    drawCar(pen, f, bw * 0.5f / px, length * 0.5f, car);
}

void paintControlsPreview(const Pen& s) {
    // The control scheme in miniature, above the scheme's name along the foot of the box.
    const auto& f = s.f;
    s.panel({0.25f, 0.3f, 0.4f, 1});
    // "controlsPreview" is 15 characters long and the table asks for at least one more, so this
    // index exists. '1' draws a wheel and '2' a joystick; any other character draws arrows and a
    // pedal.
    char k = s.name[15];
    const float v = -0.3f;  // the picture's centre line
    if (k == '1') {
        s.p.band(f.circle(0, v, 0.5f), f.circle(0, v, 0.38f), mul(white, s.tint));
        s.fill(f.circle(0, v, 0.12f), white);
        s.fill(
            f.poly({{-0.2f, v - 0.04f}, {0.2f, v - 0.04f}, {0.2f, v + 0.04f}, {-0.2f, v + 0.04f}}),
            white);
        s.fill(f.poly({{-0.025f, v}, {0.025f, v}, {0.025f, v + 0.4f}, {-0.025f, v + 0.4f}}), white);
    } else if (k == '2') {
        s.p.band(f.circle(0, v, 0.5f), f.circle(0, v, 0.42f), mul(white, s.tint));
        // Off centre, up and to the right, so the stick looks pushed.
        s.fill(f.circle(0.12f, v - 0.12f, 0.22f), white);
    } else {
        s.fill(f.poly({{-0.7f, v}, {-0.35f, v - 0.35f}, {-0.35f, v + 0.35f}}), white);
        s.fill(f.poly({{-0.1f, v}, {0.25f, v - 0.35f}, {0.25f, v + 0.35f}}), white);
        s.fill(
            f.poly({{0.45f, v + 0.35f}, {0.7f, v + 0.35f}, {0.7f, v - 0.45f}, {0.45f, v - 0.45f}}),
            green);
    }
}

void paintCup(const Pen& s) {
    // A trophy: bowl, stem and foot.
    const auto& f = s.f;
    // Half a disc: from the right (a quarter turn past the top) clockwise through the bottom to
    // the left. Its lowest point is -0.35 + 0.62 = 0.27 in a square box, so the stem starting at
    // 0.2 tucks into it.
    s.fill(f.circle(0, -0.35f, 0.62f, 24, kPi / 2, kPi), amber);
    s.fill(f.poly({{-0.62f, -0.75f}, {0.62f, -0.75f}, {0.62f, -0.35f}, {-0.62f, -0.35f}}), amber);
    s.fill(f.poly({{-0.12f, 0.2f}, {0.12f, 0.2f}, {0.12f, 0.6f}, {-0.12f, 0.6f}}), amber);
    s.fill(f.poly({{-0.5f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.85f}, {-0.5f, 0.85f}}), amber);
}

void paintAvatar(const Pen& s) {
    // A head and shoulders on a coloured card, one colour per avatar.
    static const Color cards[] = {{0.25f, 0.55f, 0.9f, 1},
                                  {0.9f, 0.45f, 0.25f, 1},
                                  {0.3f, 0.75f, 0.45f, 1},
                                  {0.65f, 0.4f, 0.85f, 1},
                                  {0.9f, 0.75f, 0.2f, 1}};
    const std::string& name = s.name;
    // The table guarantees a character after "avatar". Only that one counts: "avatar7" gets card 7
    // % 5 = 2, "avatar12" card 1, and a character that is no digit card 0.
    int k = std::isdigit(static_cast<unsigned char>(name[6])) ? (name[6] - '0') % 5 : 0;
    s.panel(cards[k]);
    const Color skin{0.96f, 0.84f, 0.7f, 1}, shirt{0.15f, 0.17f, 0.22f, 1};
    // The arc runs from the left over the top to the right, giving shoulders with a flat lower
    // edge at v = 0.95.
    s.fill(s.f.circle(0, 0.95f, 0.75f, 32, -kPi / 2, kPi), shirt);
    s.fill(s.f.circle(0, -0.2f, 0.38f), skin);
}

void paintFlag(const Pen& s) {
    const auto& f = s.f;
    auto band = [&](float u0, float v0, float u1, float v1, Color c) {
        s.fill(f.poly({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}), c);
    };
    const Color fw{1, 1, 1, 1}, fr{0.8f, 0.1f, 0.15f, 1}, fb{0.1f, 0.2f, 0.55f, 1};
    // The name starts with "flag", so cutting four characters is always in range. A bare "flag",
    // or a country not listed below, ends at the question mark.
    std::string c = s.name.substr(4);
    if (c == "Pakistan") {
        band(-1, -1, -0.5f, 1, fw);
        band(-0.5f, -1, 1, 1, {0.0f, 0.4f, 0.2f, 1});
        s.fill(f.circle(0.25f, 0, 0.55f), fw);
        // A crescent is a white disc with a smaller, shifted one in the field's colour over it, so
        // this green has to match the field above.
        s.fill(f.circle(0.4f, -0.12f, 0.48f), {0.0f, 0.4f, 0.2f, 1});
    } else if (c == "UnitedStates") {
        for (int i = 0; i < 7; ++i) {
            float v0 = -1 + i * 2.0f / 7;
            // Seven stripes of height 2/7 fill the box from -1 to 1; even ones are red, so red is
            // both first and last. The blue corner has to follow, as it covers the stripes.
            band(-1, v0, 1, v0 + 2.0f / 7, i % 2 ? fw : fr);
        }
        band(-1, -1, -0.2f, 0.08f, fb);
    } else if (c == "UnitedKingdom") {
        band(-1, -1, 1, 1, fb);
        // White diagonals first, then the white upright cross over them, then the narrower red
        // cross, which leaves white margins of 0.12 and 0.08 along its arms.
        s.fill(f.poly({{-1, -1}, {-0.8f, -1}, {1, 0.85f}, {1, 1}, {0.8f, 1}, {-1, -0.85f}}), fw);
        s.fill(f.poly({{1, -1}, {1, -0.85f}, {-0.8f, 1}, {-1, 1}, {-1, 0.85f}, {0.8f, -1}}), fw);
        band(-1, -0.3f, 1, 0.3f, fw);
        band(-0.2f, -1, 0.2f, 1, fw);
        band(-1, -0.18f, 1, 0.18f, fr);
        band(-0.12f, -1, 0.12f, 1, fr);
    } else if (c == "Germany") {
        band(-1, -1, 1, -1.0f / 3, {0.05f, 0.05f, 0.05f, 1});
        band(-1, -1.0f / 3, 1, 1.0f / 3, {0.85f, 0.0f, 0.0f, 1});
        band(-1, 1.0f / 3, 1, 1, {1.0f, 0.8f, 0.0f, 1});
    } else if (c == "France") {
        band(-1, -1, -1.0f / 3, 1, fb);
        band(-1.0f / 3, -1, 1.0f / 3, 1, fw);
        band(1.0f / 3, -1, 1, 1, fr);
    } else if (c == "Brazil") {
        band(-1, -1, 1, 1, {0.0f, 0.6f, 0.25f, 1});
        s.fill(f.poly({{0, -0.8f}, {0.85f, 0}, {0, 0.8f}, {-0.85f, 0}}), {1.0f, 0.85f, 0.0f, 1});
        s.fill(f.circle(0, 0, 0.42f), fb);
    } else if (c == "India") {
        band(-1, -1, 1, -1.0f / 3, {1.0f, 0.6f, 0.2f, 1});
        band(-1, -1.0f / 3, 1, 1.0f / 3, fw);
        band(-1, 1.0f / 3, 1, 1, {0.07f, 0.53f, 0.03f, 1});
        s.p.band(f.circle(0, 0, 0.28f), f.circle(0, 0, 0.2f), mul(fb, s.tint));
    } else if (c == "Turkey") {
        band(-1, -1, 1, 1, fr);
        s.fill(f.circle(-0.2f, 0, 0.55f), fw);
        // Shifted 0.15 to the right, the red disc sticks out past the white one (0.40 against
        // 0.35), so the crescent opens to the right.
        s.fill(f.circle(-0.05f, 0, 0.45f), fr);
    } else if (c == "Japan") {
        band(-1, -1, 1, 1, fw);
        s.fill(f.circle(0, 0, 0.5f), fr);
    } else {
        // No country chosen yet.
        band(-1, -1, 1, 1, grey);
        s.p.text("?", s.x, s.y, s.w, s.h, static_cast<int>(s.h * 0.7f), mul(white, s.tint));
    }
}

// How a table entry's key meets a sprite name.
enum class Match {
    Exact,
    Prefix,
    PrefixAndMore,   // the key and at least one character after it
    PrefixAndDigit,  // the key and a digit right after it
};

// A new sprite needs an entry here and a painter; the match kind must guarantee whatever
// characters that painter reads from the name.
struct SpriteKind {
    const char* key;
    Match match;
    void (*paint)(const Pen&);
};

// Searched in order: the first entry that matches draws the sprite.
const SpriteKind kSpriteKinds[] = {
    {"btnLeft", Match::Exact, paintSideButton},
    {"btnRight", Match::Exact, paintSideButton},
    {"btnGas", Match::Exact, paintPedal},
    {"btnBrake", Match::Exact, paintPedal},
    {"btnHandBrake", Match::Exact, paintHandBrake},
    {"steeringWheel", Match::Exact, paintSteeringWheel},
    {"joystickBase", Match::Exact, paintJoystickBase},
    {"joystickKnob", Match::Exact, paintJoystickKnob},
    {"indicatorLeft", Match::Prefix, paintIndicator},
    {"indicatorRight", Match::Prefix, paintIndicator},
    {"ignition", Match::Prefix, paintIgnitionOrBelt},
    {"seatBelt", Match::Prefix, paintIgnitionOrBelt},
    {"dashboard", Match::Exact, paintDashboard},
    {"tabPressed", Match::Exact, paintTab},
    {"tabUnpressed", Match::Exact, paintTab},
    {"coin", Match::Exact, paintCoin},
    {"car", Match::PrefixAndDigit, paintCar},
    {"controlsPreview", Match::PrefixAndMore, paintControlsPreview},
    {"cup", Match::Exact, paintCup},
    {"avatar", Match::PrefixAndMore, paintAvatar},
    {"flag", Match::Prefix, paintFlag},
};

// The stricter kinds protect the painters: PrefixAndMore makes sure the character that
// paintControlsPreview and paintAvatar index exists, and PrefixAndDigit lets "car3" through but
// not "carpet".
bool matches(const SpriteKind& k, const std::string& name) {
    if (k.match == Match::Exact) return name == k.key;
    if (!startsWith(name, k.key)) return false;
    size_t n = std::char_traits<char>::length(k.key);
    switch (k.match) {
        case Match::PrefixAndMore:
            return name.size() > n;
        case Match::PrefixAndDigit:
            // isdigit is defined only for unsigned char values and EOF, and a plain char may be
            // negative, hence the cast.
            return name.size() > n && std::isdigit(static_cast<unsigned char>(name[n]));
        default:
            return true;
    }
}
}  // namespace

bool drawSprite(const SpritePainter& p, const std::string& name, float x, float y, float w, float h,
                float rollDeg, Color tint) {
    for (const SpriteKind& k : kSpriteKinds) {
        if (!matches(k, name)) continue;
        float a = rollDeg * kPi / 180.0f;
        // The pen keeps references to the painter and the name, so it must not outlive this call.
        // Its frame is centred on the box, which makes the roll turn about the middle.
        Pen pen{p, name, x,    y,
                w, h,    tint, {x + w / 2, y + h / 2, w / 2, h / 2, std::cos(a), std::sin(a)}};
        k.paint(pen);
        return true;
    }
    return false;
}
