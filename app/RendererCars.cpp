#include "app/RendererCars.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/Shape.hpp"
#include "engine/Vehicle.hpp"
#include "game/customization/CarPart.hpp"
#include "game/play/TriggeringManager.hpp"

namespace {
constexpr float kPi = 3.14159265358979f;

Color shade(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

enum class Extra { None, Hatch, Rails, Bed, Spare, Bus, Sports, Van };

// A body from above, in shares of its half length (+1 the nose, -1 the tail) and half width.
struct Plan {
    float corner;           // metres of rounding at the corners
    float noseTaper;        // how much narrower the nose is than the cabin (share of half width)
    float wsFront, wsBack;  // windscreen
    float rwFront, rwBack;  // rear window (rwFront == rwBack: none)
    float axleFront, axleRear;
    Extra extra;
};

// One per garage vehicle, in garage order.
constexpr Plan kPlans[] = {
    {0.42f, 0.12f, 0.40f, 0.10f, -0.60f, -0.80f, 0.66f, -0.68f, Extra::Hatch},    // Compact
    {0.38f, 0.10f, 0.44f, 0.14f, -0.58f, -0.82f, 0.68f, -0.68f, Extra::Hatch},    // Hatchback
    {0.34f, 0.08f, 0.36f, 0.10f, -0.40f, -0.58f, 0.64f, -0.64f, Extra::None},     // Sedan
    {0.40f, 0.16f, 0.26f, -0.02f, -0.34f, -0.56f, 0.64f, -0.64f, Extra::None},    // Coupe
    {0.30f, 0.08f, 0.40f, 0.14f, -0.82f, -0.93f, 0.66f, -0.66f, Extra::Rails},    // Estate
    {0.30f, 0.04f, 0.46f, 0.22f, -0.84f, -0.94f, 0.66f, -0.66f, Extra::Rails},    // SUV
    {0.24f, 0.04f, 0.46f, 0.26f, -0.06f, -0.14f, 0.70f, -0.66f, Extra::Bed},      // Pickup
    {0.50f, 0.22f, 0.22f, -0.08f, -0.30f, -0.50f, 0.62f, -0.62f, Extra::Sports},  // Sports
    {0.34f, 0.06f, 0.68f, 0.44f, -0.86f, -0.95f, 0.70f, -0.70f, Extra::Van},      // Minivan
    {0.12f, 0.00f, 0.42f, 0.32f, -0.86f, -0.93f, 0.68f, -0.68f, Extra::Spare},    // Jeep
    {0.30f, 0.00f, 0.99f, 0.93f, -0.99f, -0.99f, 0.70f, -0.52f, Extra::Bus},      // City Bus
};
constexpr int kPlanCount = static_cast<int>(sizeof(kPlans) / sizeof(kPlans[0]));

const Plan& planOf(const CarLook& c, float hw, float hl) {
    int p = c.plan >= 0 && c.plan < kPlanCount ? c.plan : carPlanForSize(hw * 2, hl * 2);
    return kPlans[p];
}

// The body's outline: a rounded box whose nose narrows a little.
std::vector<Vec2> outline(const Plan& p, float hw, float hl, float inset) {
    float r = std::min({p.corner, hw * 0.9f, hl * 0.5f});
    std::vector<Vec2> pts;
    auto corner = [&](float cx, float cz, float a0, float widthShare) {
        for (int k = 0; k <= 3; ++k) {
            float a = a0 + (kPi * 0.5f) * k / 3;
            pts.push_back({(cx + std::cos(a) * r) * widthShare, cz + std::sin(a) * r});
        }
    };
    float w = hw - inset, l = hl - inset;
    float nose = 1 - p.noseTaper;
    corner(w - r, l - r, 0, nose);              // front right
    corner(-(w - r), l - r, kPi * 0.5f, nose);  // front left
    corner(-(w - r), -(l - r), kPi, 1);         // rear left
    corner(w - r, -(l - r), kPi * 1.5f, 1);     // rear right
    return pts;
}

std::vector<Vec2> mapped(const LookFrame& f, const std::vector<Vec2>& local) {
    std::vector<Vec2> out(local.size());
    for (size_t i = 0; i < local.size(); ++i) out[i] = f.at(local[i]);
    return out;
}

void quad(LookPen& pen, const LookFrame& f, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color col) {
    pen.poly({f.at(a), f.at(b), f.at(c), f.at(d)}, col);
}

// A tyre turned by deg (positive to the right) about its middle.
void tyre(LookPen& pen, const LookFrame& f, Vec2 at, float w, float l, float deg,
          const CarLook& c) {
    float a = deg * kPi / 180.0f;
    Vec2 d{std::sin(a) * l, std::cos(a) * l}, n{std::cos(a) * w, -std::sin(a) * w};
    quad(pen, f, at - d - n, at - d + n, at + d + n, at + d - n, {0.07f, 0.07f, 0.08f, 1});
    Vec2 d2 = d * c.rimShare, n2 = n * std::min(0.9f, c.rimShare + 0.1f);
    quad(pen, f, at - d2 - n2, at - d2 + n2, at + d2 + n2, at + d2 - n2, c.rim);
}

uint32_t mixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The haze round a lit lamp: a light source, so the world's light does not dim it.
void glow(LookPen& pen, const LookFrame& f, float x, float z, float r, Color c) {
    const float px = r * f.ppm;
    const int n = std::clamp(static_cast<int>(px * 0.8f), 6, 14);
    std::vector<Vec2> pts(n);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        pts[i] = f.at(x + std::cos(a) * r, z + std::sin(a) * r);
    }
    pen.shine(pts, c);
}

// A lamp's glass: shining in its own colour when on, else the darker glass seen in the light.
void lampGlass(LookPen& pen, const LookFrame& f, float x0, float z0, float x1, float z1, bool on,
               Color onColour, Color offColour) {
    if (!on) {
        lookRect(pen, f, x0, z0, x1, z1, offColour);
        return;
    }
    pen.shine({f.at(x0, z0), f.at(x1, z0), f.at(x1, z1), f.at(x0, z1)}, onColour);
}

// Dipped beams on the ground ahead: added cones, each shorter and narrower than the last, so
// the light is strongest just ahead of the nose and fades to the sides and the far end.
void headlightBeams(LookPen& pen, const LookFrame& f, float hw, float hl) {
    const Color beam{1.0f, 0.95f, 0.8f, 0.015f + 0.035f * pen.dark()};
    const float reach = 8.0f;
    for (float k : {1.0f, 0.7f, 0.42f}) {
        const float spread = hw + 2.2f * k, far = hl + reach * k;
        pen.shine(
            {f.at(-hw * 0.7f, hl), f.at(hw * 0.7f, hl), f.at(spread, far - 1.2f * k),
             f.at(spread * 0.5f, far), f.at(-spread * 0.5f, far), f.at(-spread, far - 1.2f * k)},
            beam, true);
    }
}
}  // namespace

int carPlanCount() {
    return kPlanCount;
}

int carPlanForSize(float width, float length) {
    if (length >= 7) return 10;
    if (length < 3.9f) return 0;
    if (length < 4.25f) return width > 1.85f ? 9 : 1;
    if (length < 4.65f) return 2;
    if (length < 4.9f) return width > 1.9f ? 5 : 4;
    return width > 1.9f ? 8 : 6;
}

void drawCarUnderBody(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c) {
    const Plan& p = planOf(c, hw, hl);
    lookShadow(pen, f, outline(p, hw, hl, 0), p.extra == Extra::Bus ? 3.0f : 1.5f);
    // The tyres stand a little proud of the body, so they show from above and turn with the
    // steering at the front.
    float tw = std::min(0.14f, hw * 0.14f), tl = std::min(0.34f, hl * 0.16f);
    float x = hw - tw * 0.1f;
    for (float side : {-1.0f, 1.0f}) {
        tyre(pen, f, {side * x, hl * p.axleFront}, tw, tl, c.steerDeg, c);
        tyre(pen, f, {side * x, hl * p.axleRear}, tw, tl, 0, c);
    }
}

void drawCarBody(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c) {
    const Plan& p = planOf(c, hw, hl);
    Color body = c.body;
    body.a = 1;
    pen.poly(mapped(f, outline(p, hw, hl, 0)), shade(body, 0.62f));
    pen.poly(mapped(f, outline(p, hw, hl, std::min(0.07f, hw * 0.06f))), body);
    // The light catches the middle of the bonnet.
    float hoodFront = hl * 0.9f, hoodBack = hl * p.wsFront;
    if (hoodFront - hoodBack > 0.2f)
        lookRect(pen, f, -hw * 0.32f, hoodBack, hw * 0.32f, hoodFront, shade(body, 1.1f));
}

void drawCarTop(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c) {
    const Plan& p = planOf(c, hw, hl);
    Color body = c.body;
    body.a = 1;
    const Color glass{0.13f, 0.17f, 0.23f, 1}, shine{0.55f, 0.65f, 0.75f, 0.35f};
    const float wf = hl * p.wsFront, wb = hl * p.wsBack;
    const float rf = hl * p.rwFront, rb = hl * p.rwBack;
    const float gw = hw * 0.80f, roofW = hw * 0.70f;

    if (p.extra == Extra::Bus) {
        // Windows down both sides, the roof between with its air units.
        lookRect(pen, f, -hw * 0.92f, -hl * 0.92f, -hw * 0.72f, hl * 0.9f, glass);
        lookRect(pen, f, hw * 0.72f, -hl * 0.92f, hw * 0.92f, hl * 0.9f, glass);
        lookRect(pen, f, -hw * 0.72f, -hl * 0.94f, hw * 0.72f, hl * 0.9f, shade(body, 1.08f));
        lookRect(pen, f, -hw * 0.45f, hl * 0.1f, hw * 0.45f, hl * 0.45f, {0.82f, 0.83f, 0.84f, 1});
        lookRect(pen, f, -hw * 0.3f, -hl * 0.6f, hw * 0.3f, -hl * 0.35f, {0.78f, 0.79f, 0.8f, 1});
        lookRect(pen, f, -hw * 0.8f, wb, hw * 0.8f, wf, glass);
        lookRect(pen, f, -hw * 0.6f, wb + (wf - wb) * 0.3f, hw * 0.6f, wb + (wf - wb) * 0.6f,
                 shine);
    } else {
        // Windscreen, roof, rear window, side glass.
        pen.poly(mapped(f, {{-gw, wf}, {gw, wf}, {roofW, wb}, {-roofW, wb}}), glass);
        pen.poly(mapped(f, {{-gw * 0.5f, wf - (wf - wb) * 0.15f},
                            {-gw * 0.2f, wf - (wf - wb) * 0.15f},
                            {-roofW * 0.45f, wb + (wf - wb) * 0.2f},
                            {-roofW * 0.75f, wb + (wf - wb) * 0.2f}}),
                 shine);
        if (p.extra != Extra::Bed) {
            lookRect(pen, f, -roofW, rf, roofW, wb, shade(body, 1.06f));
            lookRect(pen, f, -hw * 0.9f, rf, -roofW, wb, glass);
            lookRect(pen, f, roofW, rf, hw * 0.9f, wb, glass);
        } else {
            lookRect(pen, f, -roofW, rf, roofW, wb, shade(body, 1.06f));
        }
        if (rf > rb + 0.01f)
            pen.poly(mapped(f, {{-roofW, rf}, {roofW, rf}, {gw * 0.95f, rb}, {-gw * 0.95f, rb}}),
                     glass);
        // Mirrors at the foot of the windscreen.
        for (float s : {-1.0f, 1.0f})
            quad(pen, f, {s * hw, wf - 0.05f}, {s * (hw + 0.14f), wf - 0.12f},
                 {s * (hw + 0.14f), wf - 0.28f}, {s * hw, wf - 0.3f}, shade(body, 0.8f));
    }

    switch (p.extra) {
        case Extra::Rails:
            for (float s : {-1.0f, 1.0f})
                lookRect(pen, f, s * roofW * 0.9f - 0.03f, rf + 0.1f, s * roofW * 0.9f + 0.03f,
                         wb - 0.1f, {0.15f, 0.15f, 0.16f, 1});
            break;
        case Extra::Bed: {
            float b0 = -hl * 0.2f, b1 = -hl * 0.95f;
            lookRect(pen, f, -hw * 0.86f, b1, hw * 0.86f, b0, {0.2f, 0.2f, 0.21f, 1});
            for (int k = -2; k <= 2; ++k)
                lookRect(pen, f, k * hw * 0.3f - 0.03f, b1 + 0.1f, k * hw * 0.3f + 0.03f, b0 - 0.1f,
                         {0.3f, 0.3f, 0.31f, 1});
            break;
        }
        case Extra::Spare:
            lookDisc(pen, f, 0, -hl - 0.05f, 0.34f, 0.2f, {0.08f, 0.08f, 0.09f, 1}, 12);
            for (int k = 0; k < 3; ++k) {
                float z = rf + (wb - rf) * (0.2f + 0.3f * k);
                lookRect(pen, f, -roofW, z - 0.03f, roofW, z + 0.03f, {0.12f, 0.12f, 0.13f, 1});
            }
            break;
        case Extra::Sports:
            for (float s : {-1.0f, 1.0f})
                lookRect(pen, f, s * hw * 0.15f, hl * 0.62f, s * hw * 0.42f, hl * 0.7f,
                         {0.05f, 0.05f, 0.06f, 1});
            break;
        case Extra::Van:
            for (float s : {-1.0f, 1.0f})
                lookRect(pen, f, s * hw * 0.9f - 0.02f, -hl * 0.1f, s * hw * 0.9f + 0.02f,
                         hl * 0.2f, shade(body, 0.6f));
            break;
        case Extra::Hatch:
            lookRect(pen, f, -roofW * 0.8f, rb - 0.08f, roofW * 0.8f, rb - 0.03f,
                     shade(body, 0.7f));
            break;
        default:
            break;
    }

    // Lights. Off, they still show as darker glass; on, they shine and throw a glow around.
    const float fz0 = hl - 0.14f, fz1 = hl - 0.03f, rz0 = -hl + 0.03f, rz1 = -hl + 0.15f;
    const float nose = 1 - p.noseTaper;
    if (c.lightsOn) headlightBeams(pen, f, hw * nose, hl);
    for (float s : {-1.0f, 1.0f}) {
        lampGlass(pen, f, s * hw * 0.42f * nose, fz0, s * hw * 0.8f * nose, fz1, c.lightsOn,
                  {1, 1, 0.94f, 1}, {0.93f, 0.92f, 0.82f, 1});
        // Lit tail lamps are dimmer than the brake lights, which stay the brightest red.
        lampGlass(pen, f, s * hw * 0.5f, rz0, s * hw * 0.86f, rz1, c.brake || c.lightsOn,
                  c.brake ? Color{1.0f, 0.12f, 0.1f, 1} : Color{0.78f, 0.08f, 0.07f, 1},
                  {0.42f, 0.05f, 0.06f, 1});
        lampGlass(pen, f, s * hw * 0.3f, rz0, s * hw * 0.47f, rz1, c.reversing, {1, 1, 0.96f, 1},
                  {0.5f, 0.5f, 0.52f, 1});
        bool blink = s < 0 ? c.leftBlink : c.rightBlink;
        const Color amberOn{1.0f, 0.72f, 0.1f, 1}, amberOff{0.55f, 0.36f, 0.06f, 1};
        lampGlass(pen, f, s * hw * 0.82f * nose, fz0, s * hw * 0.96f * nose, fz1, blink, amberOn,
                  amberOff);
        lampGlass(pen, f, s * hw * 0.88f, rz0, s * hw * 0.98f, rz1, blink, amberOn, amberOff);
    }
    for (float s : {-1.0f, 1.0f}) {
        if (c.brake)
            glow(pen, f, s * hw * 0.68f, -hl - 0.05f, 0.32f, {1.0f, 0.1f, 0.05f, 0.35f});
        else if (c.lightsOn)
            glow(pen, f, s * hw * 0.68f, -hl - 0.05f, 0.26f, {1.0f, 0.1f, 0.05f, 0.18f});
        if (c.reversing) glow(pen, f, s * hw * 0.38f, -hl - 0.1f, 0.3f, {1, 1, 0.9f, 0.3f});
        bool blink = s < 0 ? c.leftBlink : c.rightBlink;
        if (blink) {
            glow(pen, f, s * hw * 0.9f * nose, hl, 0.35f, {1.0f, 0.7f, 0.1f, 0.4f});
            glow(pen, f, s * hw * 0.93f, -hl, 0.35f, {1.0f, 0.7f, 0.1f, 0.4f});
        }
    }

    // A scratch and a dent for every knock this run, where the seed puts them along the sides.
    for (int k = 0; k < std::min(c.dents, 8); ++k) {
        uint32_t h = mixBits(c.seed * 31u + static_cast<uint32_t>(k) * 977u + 17u);
        float along = (static_cast<float>(h & 0xFF) / 255.0f * 1.6f - 0.8f) * hl;
        float s = (h >> 8) & 1 ? 1.0f : -1.0f;
        float x = s * hw * 0.86f;
        lookDisc(pen, f, x, along, hw * 0.14f, hl * 0.06f, shade(body, 0.68f), 10);
        Color scratch{0.85f, 0.85f, 0.86f, 0.9f};
        float w = 0.025f;
        for (int j = 0; j < 3; ++j) {
            float z0 = along - 0.25f + 0.17f * j, z1 = z0 + 0.14f;
            float x0 = x - s * 0.05f * (j % 2), x1 = x - s * 0.05f * ((j + 1) % 2);
            quad(pen, f, {x0 - w, z0}, {x0 + w, z0}, {x1 + w, z1}, {x1 - w, z1}, scratch);
        }
    }
}

void drawCar(LookPen& pen, const LookFrame& f, float hw, float hl, const CarLook& c) {
    drawCarUnderBody(pen, f, hw, hl, c);
    drawCarBody(pen, f, hw, hl, c);
    drawCarTop(pen, f, hw, hl, c);
}

bool vehicleLook(const Shape& s, CarLook* out) {
    Object& car = s.obj();
    auto* v = car.get<Vehicle>();
    if (!v) return false;
    CarLook c;
    c.plan = v->vehicleIndex;
    c.body = s.color;
    c.steerDeg = v->steerAngle;
    c.reversing = v->reversing;
    c.brake = v->brakeLights && v->brakeLights->activeSelf();
    c.leftBlink = v->leftIndicatorLights && v->leftIndicatorLights->activeSelf();
    c.rightBlink = v->rightIndicatorLights && v->rightIndicatorLights->activeSelf();
    if (auto* tm = TriggeringManager::instance())
        c.dents = static_cast<int>(std::lround(TriggeringManager::kFullHealth - tm->carHealth));
    c.seed = static_cast<uint32_t>(v->vehicleIndex) * 7919u + 3u;
    // A fitted set of wheels shows in its hubs; a bigger rim fills more of the tyre.
    std::vector<CarPart*> parts;
    car.getAllInChildren<CarPart>(parts, false);
    for (CarPart* p : parts)
        if (p->kind == PartKind::Wheel) {
            c.rim = p->color;
            c.rim.a = 1;
            const std::string& st = p->style;
            c.rimShare = st == "stock" ? 0.45f : st == "spoke" || st == "deep" ? 0.8f : 0.68f;
            break;
        }
    *out = c;
    return true;
}

// ------------------------------------------------------------------ tyre marks

void TyreMarks::note(uint64_t carId, Vec2 leftRear, Vec2 rightRear, bool marking, double now) {
    Trail& tr = trails_[carId];
    tr.seen = now;
    if (marking && tr.had) {
        // A jump (a reset, a teleport) leaves no streak across the car park.
        if ((leftRear - tr.lastL).length() < 2.0f) {
            tr.segs.push_back({tr.lastL, leftRear, now});
            tr.segs.push_back({tr.lastR, rightRear, now});
        }
    }
    while (tr.segs.size() > kPerCar) tr.segs.pop_front();
    while (!tr.segs.empty() && now - tr.segs.front().t > kLife) tr.segs.pop_front();
    tr.lastL = leftRear;
    tr.lastR = rightRear;
    tr.had = marking;
}

void TyreMarks::forget(double now) {
    for (auto it = trails_.begin(); it != trails_.end();) {
        if (now - it->second.seen > kLife)
            it = trails_.erase(it);
        else
            ++it;
    }
}

size_t TyreMarks::size() const {
    size_t n = 0;
    for (const auto& [id, tr] : trails_) n += tr.segs.size();
    return n;
}
