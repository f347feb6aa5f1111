#include "app/RendererSprites.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;

Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool startsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

// Sprite drawing in a unit box: (-1,-1) top left .. (1,1) bottom right, turned and placed.
struct Frame {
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
    std::vector<Vec2> circle(float u, float v, float r, int n = 36, float from = 0,
                             float sweep = 2 * kPi) const {
        std::vector<Vec2> out;
        float m = std::min(hw, hh);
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
    float r = std::max(0.0f, std::min(radius, std::min(w, h) * 0.5f));
    std::vector<Vec2> pts;
    const Vec2 corners[4] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 4; ++i) {
            float a = -kPi / 2 + k * kPi / 2 + (kPi / 2) * i / 4;
            pts.push_back({corners[k].x + std::cos(a) * r, corners[k].y + std::sin(a) * r});
        }
    return pts;
}

bool drawSprite(const SpritePainter& p, const std::string& name, float x, float y, float w, float h,
                float rollDeg, Color tint) {
    float a = rollDeg * kPi / 180.0f;
    Frame f{x + w / 2, y + h / 2, w / 2, h / 2, std::cos(a), std::sin(a)};
    auto fill = [&](const std::vector<Vec2>& pts, Color c) { p.polygon(pts, mul(c, tint)); };
    auto ring = [&](float r0, float r1, Color c) {
        p.band(f.circle(0, 0, r0), f.circle(0, 0, r1), mul(c, tint));
    };
    auto panel = [&](Color c) { fill(roundedRect(x, y, w, h, std::min(w, h) * 0.18f), c); };
    const Color glass{0.08f, 0.09f, 0.11f, 0.55f}, white{1, 1, 1, 0.95f};
    const Color amber{1.0f, 0.72f, 0.1f, 1}, green{0.25f, 0.85f, 0.35f, 1},
        red{0.9f, 0.2f, 0.2f, 1}, grey{0.55f, 0.57f, 0.6f, 1};

    if (name == "btnLeft" || name == "btnRight") {
        float d = name == "btnLeft" ? -1.0f : 1.0f;
        panel(glass);
        fill(f.poly({{0.5f * d, 0}, {-0.35f * d, -0.5f}, {-0.35f * d, 0.5f}}), white);
        return true;
    }
    if (name == "btnGas" || name == "btnBrake") {
        bool gas = name == "btnGas";
        panel({0.16f, 0.17f, 0.19f, 0.85f});
        for (int i = 0; i < 4; ++i) {
            float v = -0.6f + i * 0.4f;
            fill(
                f.poly(
                    {{-0.6f, v - 0.08f}, {0.6f, v - 0.08f}, {0.6f, v + 0.08f}, {-0.6f, v + 0.08f}}),
                {0.35f, 0.36f, 0.4f, 1});
        }
        fill(gas ? f.poly({{0, -0.85f}, {0.45f, -0.45f}, {-0.45f, -0.45f}})
                 : f.poly({{-0.7f, 0.62f}, {0.7f, 0.62f}, {0.7f, 0.85f}, {-0.7f, 0.85f}}),
             gas ? green : red);
        return true;
    }
    if (name == "btnHandBrake") {
        fill(f.circle(0, 0, 1), glass);
        ring(1, 0.8f, red);
        p.text("P", x, y, w, h, static_cast<int>(h * 0.5f), mul(white, tint));
        return true;
    }
    if (name == "steeringWheel") {
        const Color rim{0.12f, 0.12f, 0.14f, 0.92f};
        ring(1, 0.78f, rim);
        fill(f.circle(0, 0, 0.24f), rim);
        for (float ang : {-kPi / 2, kPi / 2, kPi}) {
            float c = std::cos(ang), s = std::sin(ang), t = 0.09f;
            fill(f.poly({{c * 0.2f - s * t, s * 0.2f + c * t},
                         {c * 0.85f - s * t, s * 0.85f + c * t},
                         {c * 0.85f + s * t, s * 0.85f - c * t},
                         {c * 0.2f + s * t, s * 0.2f - c * t}}),
                 rim);
        }
        fill(f.poly({{-0.08f, -1.0f}, {0.08f, -1.0f}, {0.08f, -0.78f}, {-0.08f, -0.78f}}), amber);
        return true;
    }
    if (name == "joystickBase") {
        fill(f.circle(0, 0, 1), glass);
        ring(1, 0.9f, {1, 1, 1, 0.5f});
        return true;
    }
    if (name == "joystickKnob") {
        fill(f.circle(0, 0, 1), {0.85f, 0.86f, 0.9f, 0.95f});
        return true;
    }
    if (startsWith(name, "indicatorLeft") || startsWith(name, "indicatorRight")) {
        bool on = name.size() > 2 && name.compare(name.size() - 2, 2, "On") == 0;
        float d = startsWith(name, "indicatorLeft") ? -1.0f : 1.0f;
        fill(f.circle(0, 0, 1), glass);
        Color c = on ? amber : grey;
        fill(f.poly({{0.7f * d, 0}, {0.05f * d, -0.55f}, {0.05f * d, 0.55f}}), c);
        fill(f.poly(
                 {{0.1f * d, -0.22f}, {-0.6f * d, -0.22f}, {-0.6f * d, 0.22f}, {0.1f * d, 0.22f}}),
             c);
        return true;
    }
    if (startsWith(name, "ignition") || startsWith(name, "seatBelt")) {
        bool background = name.find("Background") != std::string::npos;
        if (background) {
            ring(1, 0.82f, {1, 0.85f, 0.2f, 0.8f});  // draws the eye to the prompt
            return true;
        }
        bool on = name.compare(name.size() - 2, 2, "On") == 0;
        Color c = on ? green : red;
        fill(f.circle(0, 0, 1), {0.12f, 0.13f, 0.15f, 0.92f});
        ring(1, 0.86f, c);
        if (startsWith(name, "ignition")) {
            // A key: a round bow and a blade.
            p.band(f.circle(-0.3f, 0, 0.3f), f.circle(-0.3f, 0, 0.16f), mul(white, tint));
            fill(f.poly({{-0.02f, -0.08f}, {0.55f, -0.08f}, {0.55f, 0.08f}, {-0.02f, 0.08f}}),
                 white);
            fill(f.poly({{0.35f, 0.08f}, {0.45f, 0.08f}, {0.45f, 0.25f}, {0.35f, 0.25f}}), white);
        } else {
            // A belt across a seated figure.
            fill(f.circle(0, -0.45f, 0.18f), white);
            fill(f.poly({{-0.3f, -0.2f}, {0.3f, -0.2f}, {0.35f, 0.55f}, {-0.35f, 0.55f}}), white);
            fill(f.poly({{-0.45f, -0.25f}, {-0.3f, -0.35f}, {0.45f, 0.45f}, {0.3f, 0.55f}}), c);
        }
        return true;
    }
    if (name == "tabPressed" || name == "tabUnpressed") {
        // A garage tab: the open one lights up amber.
        panel(name == "tabPressed" ? amber : Color{0.2f, 0.24f, 0.32f, 1});
        return true;
    }
    if (name == "dashboard") {
        panel({0.06f, 0.07f, 0.09f, 0.78f});
        return true;
    }
    if (name == "coin") {
        fill(f.circle(0, 0, 1), {1.0f, 0.78f, 0.15f, 1});
        ring(0.78f, 0.64f, {0.8f, 0.55f, 0.05f, 1});
        return true;
    }
    if (startsWith(name, "car") && name.size() > 3 &&
        std::isdigit(static_cast<unsigned char>(name[3]))) {
        // A car from above, nose up, car-shaped whatever the box: the picture's colour is the
        // paint (an untinted picture is red), so a tinted car does not come out muddy.
        bool untinted = tint.r > 0.99f && tint.g > 0.99f && tint.b > 0.99f;
        Color paint = untinted ? Color{0.85f, 0.2f, 0.18f, tint.a} : tint;
        float bh = h * 0.95f, bw = std::min(w * 0.9f, bh * 0.46f);
        float bx = x + (w - bw) * 0.5f, by = y + (h - bh) * 0.5f;
        p.polygon(roundedRect(bx, by, bw, bh, bw * 0.25f), paint);
        const Color glassDark{0.15f, 0.2f, 0.28f, tint.a};
        float u = bw / w;  // the body's half width in the unit box
        p.polygon(
            f.poly(
                {{-u * 0.8f, -0.45f}, {u * 0.8f, -0.45f}, {u * 0.68f, -0.2f}, {-u * 0.68f, -0.2f}}),
            glassDark);
        p.polygon(
            f.poly({{-u * 0.7f, 0.45f}, {u * 0.7f, 0.45f}, {u * 0.8f, 0.65f}, {-u * 0.8f, 0.65f}}),
            glassDark);
        return true;
    }
    if (startsWith(name, "controlsPreview") && name.size() > 15) {
        // The control scheme in miniature, above the scheme's name along the foot of the box.
        panel({0.25f, 0.3f, 0.4f, 1});
        char k = name[15];
        const float v = -0.3f;  // the picture's centre line
        if (k == '1') {
            p.band(f.circle(0, v, 0.5f), f.circle(0, v, 0.38f), mul(white, tint));
            fill(f.circle(0, v, 0.12f), white);
            fill(
                f.poly(
                    {{-0.2f, v - 0.04f}, {0.2f, v - 0.04f}, {0.2f, v + 0.04f}, {-0.2f, v + 0.04f}}),
                white);
            fill(f.poly({{-0.025f, v}, {0.025f, v}, {0.025f, v + 0.4f}, {-0.025f, v + 0.4f}}),
                 white);
        } else if (k == '2') {
            p.band(f.circle(0, v, 0.5f), f.circle(0, v, 0.42f), mul(white, tint));
            fill(f.circle(0.12f, v - 0.12f, 0.22f), white);
        } else {
            fill(f.poly({{-0.7f, v}, {-0.35f, v - 0.35f}, {-0.35f, v + 0.35f}}), white);
            fill(f.poly({{-0.1f, v}, {0.25f, v - 0.35f}, {0.25f, v + 0.35f}}), white);
            fill(
                f.poly(
                    {{0.45f, v + 0.35f}, {0.7f, v + 0.35f}, {0.7f, v - 0.45f}, {0.45f, v - 0.45f}}),
                green);
        }
        return true;
    }
    if (name == "cup") {
        // A trophy: bowl, stem and foot.
        fill(f.circle(0, -0.35f, 0.62f, 24, kPi / 2, kPi), amber);
        fill(f.poly({{-0.62f, -0.75f}, {0.62f, -0.75f}, {0.62f, -0.35f}, {-0.62f, -0.35f}}), amber);
        fill(f.poly({{-0.12f, 0.2f}, {0.12f, 0.2f}, {0.12f, 0.6f}, {-0.12f, 0.6f}}), amber);
        fill(f.poly({{-0.5f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.85f}, {-0.5f, 0.85f}}), amber);
        return true;
    }
    if (startsWith(name, "avatar") && name.size() > 6) {
        // A head and shoulders on a coloured card, one colour per avatar.
        static const Color cards[] = {{0.25f, 0.55f, 0.9f, 1},
                                      {0.9f, 0.45f, 0.25f, 1},
                                      {0.3f, 0.75f, 0.45f, 1},
                                      {0.65f, 0.4f, 0.85f, 1},
                                      {0.9f, 0.75f, 0.2f, 1}};
        int k = std::isdigit(static_cast<unsigned char>(name[6])) ? (name[6] - '0') % 5 : 0;
        panel(cards[k]);
        const Color skin{0.96f, 0.84f, 0.7f, 1}, shirt{0.15f, 0.17f, 0.22f, 1};
        fill(f.circle(0, 0.95f, 0.75f, 32, -kPi / 2, kPi), shirt);
        fill(f.circle(0, -0.2f, 0.38f), skin);
        return true;
    }
    if (startsWith(name, "flag")) {
        auto band = [&](float u0, float v0, float u1, float v1, Color c) {
            fill(f.poly({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}), c);
        };
        const Color fw{1, 1, 1, 1}, fr{0.8f, 0.1f, 0.15f, 1}, fb{0.1f, 0.2f, 0.55f, 1};
        std::string c = name.substr(4);
        if (c == "Pakistan") {
            band(-1, -1, -0.5f, 1, fw);
            band(-0.5f, -1, 1, 1, {0.0f, 0.4f, 0.2f, 1});
            fill(f.circle(0.25f, 0, 0.55f), fw);
            fill(f.circle(0.4f, -0.12f, 0.48f), {0.0f, 0.4f, 0.2f, 1});
        } else if (c == "UnitedStates") {
            for (int i = 0; i < 7; ++i) {
                float v0 = -1 + i * 2.0f / 7;
                band(-1, v0, 1, v0 + 2.0f / 7, i % 2 ? fw : fr);
            }
            band(-1, -1, -0.2f, 0.08f, fb);
        } else if (c == "UnitedKingdom") {
            band(-1, -1, 1, 1, fb);
            fill(f.poly({{-1, -1}, {-0.8f, -1}, {1, 0.85f}, {1, 1}, {0.8f, 1}, {-1, -0.85f}}), fw);
            fill(f.poly({{1, -1}, {1, -0.85f}, {-0.8f, 1}, {-1, 1}, {-1, 0.85f}, {0.8f, -1}}), fw);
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
            fill(f.poly({{0, -0.8f}, {0.85f, 0}, {0, 0.8f}, {-0.85f, 0}}), {1.0f, 0.85f, 0.0f, 1});
            fill(f.circle(0, 0, 0.42f), fb);
        } else if (c == "India") {
            band(-1, -1, 1, -1.0f / 3, {1.0f, 0.6f, 0.2f, 1});
            band(-1, -1.0f / 3, 1, 1.0f / 3, fw);
            band(-1, 1.0f / 3, 1, 1, {0.07f, 0.53f, 0.03f, 1});
            p.band(f.circle(0, 0, 0.28f), f.circle(0, 0, 0.2f), mul(fb, tint));
        } else if (c == "Turkey") {
            band(-1, -1, 1, 1, fr);
            fill(f.circle(-0.2f, 0, 0.55f), fw);
            fill(f.circle(-0.05f, 0, 0.45f), fr);
        } else if (c == "Japan") {
            band(-1, -1, 1, 1, fw);
            fill(f.circle(0, 0, 0.5f), fr);
        } else {
            // No country chosen yet.
            band(-1, -1, 1, 1, grey);
            p.text("?", x, y, w, h, static_cast<int>(h * 0.7f), mul(white, tint));
        }
        return true;
    }
    return false;
}
