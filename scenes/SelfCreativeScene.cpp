// The level editor's scene "SelfCreative": a level run with no vehicle at start, the editor's
// three tabs, its camera rig, and one object per template of content/levels/selfcreative.json,
// its road patches laid out end to end and hidden until the player lays them.
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Animator.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CamLerpSelfMode.hpp"
#include "game/editor/CustomizeLevel.hpp"
#include "game/editor/PropsSelectionPanel.hpp"
#include "game/editor/RoadBlocker.hpp"
#include "game/editor/RoadPatch.hpp"
#include "game/editor/RoadsSelectionPanel.hpp"
#include "game/editor/SelfCreativeContent.hpp"
#include "game/editor/SelfCreativeEntry.hpp"
#include "game/editor/SelfCreativeFinish.hpp"
#include "game/editor/SelfCreativeMode.hpp"
#include "game/editor/SelfCreativeModeMission.hpp"
#include "game/editor/StartSelectionPanel.hpp"
#include "game/editor/StartingPointManager.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/shell/PrefKeys.hpp"
#include "scenes/LevelScene.hpp"
#include "scenes/SceneList.hpp"
#include "scenes/UiBuild.hpp"

using namespace editor;

namespace {

constexpr float kPi = 3.14159265f;
// The ground kit's own colours: road, car-park asphalt and paint as the levels have them.
constexpr Color kRoad{0.2f, 0.2f, 0.215f, 1};
constexpr Color kPaving{0.24f, 0.245f, 0.26f, 1};
constexpr Color kPaint{0.95f, 0.95f, 0.92f, 1};
// What the editor itself shows over the world: the start the player picked and the finish.
constexpr Color kChosen{0.3f, 0.95f, 0.45f, 1};
constexpr Color kPanel{0.08f, 0.1f, 0.14f, 0.88f};
constexpr Color kArrow{0.85f, 0.87f, 0.9f, 1};
constexpr Color kEquip{0.25f, 0.75f, 0.35f, 1};
constexpr float kPitch = 160.0f;  // item buttons along a strip
constexpr float kItemW = 150.0f, kItemH = 96.0f;
constexpr float kEdgeX = kRoadWidth * 0.5f - 0.3f;  // the edge lines, just inside the asphalt

Object* shape(Runtime& rt, const std::string& name, Object* parent, Vec3 pos, float yaw,
              Shape::Kind k, Vec2 size, Color c, int order = 1) {
    return worldShape(rt, name, parent, pos, yaw, k, size, c, order);
}

// A piece of the drawing kit: the shape stays a plain box underneath, which is what a renderer
// without the kit shows.
Object* looked(Runtime& rt, const std::string& name, Object* parent, Vec3 pos, float yaw, Vec2 size,
               Color c, const std::string& look, int order) {
    Object* o = shape(rt, name, parent, pos, yaw, Shape::Kind::Box, size, c, order);
    o->get<Shape>()->look = look;
    return o;
}

Object* road(Runtime& rt, const std::string& name, Object* parent, Vec3 pos, float yaw, Vec2 size) {
    return looked(rt, name, parent, pos, yaw, size, kRoad, "surface.road", 0);
}

Object* paint(Runtime& rt, const std::string& name, Object* parent, Vec3 pos, float yaw, Vec2 size,
              const std::string& kind) {
    return looked(rt, name, parent, pos, yaw, size, kPaint, "mark." + kind, 1);
}

// ---------------------------------------------------------------- road pieces

// The centre line from z0 to z1 of a piece, left out where something else is painted across.
void centreLine(Runtime& rt, Object* piece, float z0, float z1) {
    if (z1 - z0 < 1.0f) return;
    paint(rt, "centreLine", piece, {0, 0, (z0 + z1) * 0.5f}, 0, {0.15f, z1 - z0}, "dashed");
}

// A straight run of road with its edge lines and dashed centre line, from z0 to z1 of the piece.
void straightRoad(Runtime& rt, Object* piece, float z0, float z1, bool dashes = true) {
    float len = z1 - z0, mid = (z0 + z1) * 0.5f;
    road(rt, "asphalt", piece, {0, 0, mid}, 0, {kRoadWidth, len});
    paint(rt, "edgeL", piece, {-kEdgeX, 0, mid}, 0, {0.15f, len}, "line");
    paint(rt, "edgeR", piece, {kEdgeX, 0, mid}, 0, {0.15f, len}, "line");
    if (dashes) centreLine(rt, piece, z0 + 1.5f, z1 - 1.5f);
}

void curveRoad(Runtime& rt, Object* piece, float side) {
    const int n = 12;
    const float step = 90.0f / n;
    const float seg = step * kPi / 180.0f;
    for (int k = 0; k < n; ++k) {
        float a = (k + 0.5f) * seg;
        auto at = [&](float r) {
            return Vec3{side * (kCurveRadius - r * std::cos(a)), 0, r * std::sin(a)};
        };
        float yaw = side * (k + 0.5f) * step;
        float outer = (kCurveRadius + kRoadWidth * 0.5f) * seg;
        road(rt, "asphalt", piece, at(kCurveRadius), yaw, {kRoadWidth, outer + 0.15f});
        paint(rt, "edgeO", piece, at(kCurveRadius + kEdgeX), yaw,
              {0.15f, (kCurveRadius + kEdgeX) * seg + 0.05f}, "line");
        paint(rt, "edgeI", piece, at(kCurveRadius - kEdgeX), yaw,
              {0.15f, (kCurveRadius - kEdgeX) * seg + 0.05f}, "line");
        // Every other segment painted: dashes about as long as the gaps, as on the straights.
        if (k % 2 == 0)
            paint(rt, "centreLine", piece, at(kCurveRadius), yaw, {0.15f, kCurveRadius * seg},
                  "line");
    }
}

// A give-way: two rows of short dashes across a side road where it meets the main one.
void giveWay(Runtime& rt, Object* piece, float x, float z, float facing) {
    for (int row = 0; row < 2; ++row)
        for (float t = -kEdgeX + 0.3f; t < kEdgeX; t += 1.2f)
            paint(rt, "giveWay", piece, {x + facing * row * 0.6f, 0, z + t}, 0, {0.3f, 0.6f},
                  "line");
}

void buildPiece(Runtime& rt, Object* patch, const PieceDef& p) {
    Object* piece = rt.create("piece", patch);
    switch (p.shape) {
        case PieceShape::CurveLeft:
            curveRoad(rt, piece, -1);
            break;
        case PieceShape::CurveRight:
            curveRoad(rt, piece, 1);
            break;
        case PieceShape::Junction: {
            float mid = p.length * 0.5f, arm = 15.0f, half = kRoadWidth * 0.5f;
            straightRoad(rt, piece, 0, mid - half);
            straightRoad(rt, piece, mid + half, p.length);
            road(rt, "crossing", piece, {0, 0, mid}, 0, {2 * arm + kRoadWidth, kRoadWidth});
            for (float s : {-1.0f, 1.0f}) {
                const float armMid = half + arm * 0.5f;
                paint(rt, "armEdgeA", piece, {s * armMid, 0, mid - kEdgeX}, 0, {arm, 0.15f},
                      "line");
                paint(rt, "armEdgeB", piece, {s * armMid, 0, mid + kEdgeX}, 0, {arm, 0.15f},
                      "line");
                paint(rt, "armCentre", piece, {s * (armMid + 1.5f), 0, mid}, 90, {0.15f, arm - 3},
                      "dashed");
                // The side roads give way to the one being built.
                giveWay(rt, piece, s * (half + 0.5f), mid, s);
            }
            break;
        }
        case PieceShape::Zebra: {
            const float mid = p.length * 0.5f, across = 3.0f;
            straightRoad(rt, piece, 0, p.length, false);
            centreLine(rt, piece, 1.5f, mid - across * 0.5f - 1.5f);
            centreLine(rt, piece, mid + across * 0.5f + 1.5f, p.length - 1.5f);
            paint(rt, "zebra", piece, {0, 0, mid}, 0, {kRoadWidth - 1.2f, across}, "zebra");
            break;
        }
        case PieceShape::Finish:
            // No centre line through the bay the drive ends in.
            straightRoad(rt, piece, 0, p.length, false);
            break;
        case PieceShape::Straight:
            straightRoad(rt, piece, 0, p.length);
            break;
    }
}

// ---------------------------------------------------------------- props

void buildProp(Runtime& rt, Object* set, const editor::PropDef& pd, int index) {
    const std::string name = pd.kind + std::to_string(index);
    if (pd.kind == "roadblock") {
        Object* o = rt.create(name, set);
        o->localPosition = pd.pos;
        o->localRotation = Quat::yaw(pd.yaw);
        auto* box = o->add<BoxCollider>();
        box->size = {pd.size.x, 1.0f};
        box->isTrigger = true;
        auto* rb = o->add<RoadBlocker>();
        rb->anim = o->add<Animator>();
        rb->anim->setEnabled(false);
        float half = pd.size.x * 0.5f - 0.3f;
        for (float s : {-1.0f, 1.0f})
            looked(rt, s < 0 ? "postL" : "postR", o, {s * (half + 0.15f), 0, 0}, 0, {0.5f, 0.5f},
                   {0.2f, 0.2f, 0.22f, 1}, "prop.box", 2);
        Object* hinge = rt.create("boom", o);
        hinge->localPosition = {-half, 0, 0};
        looked(rt, "boomArm", hinge, {half, 0, 0}, 0, {2 * half, 0.3f}, {0.85f, 0.1f, 0.1f, 1},
               "prop.barrier", 2);
        rb->boom = hinge;
        return;
    }
    const bool round = pd.kind == "cone";
    Color c = pd.color;
    if (pd.kind == "barrier" && c == editor::PropDef{}.color) c = {0.9f, 0.2f, 0.15f, 1};
    Object* o = shape(rt, name, set, pd.pos, pd.yaw, round ? Shape::Kind::Circle : Shape::Kind::Box,
                      pd.size, c, 2);
    o->tag = pd.tag;
    o->get<Shape>()->look = "prop." + pd.kind;
    if (round)
        o->add<CircleCollider>()->radius = std::max(pd.size.x, pd.size.y) * 0.5f;
    else
        o->add<BoxCollider>()->size = pd.size;
}

Object* viewpoint(Runtime& rt, const std::string& name, Object* parent, const ViewDef& v) {
    Object* o = rt.create(name, parent);
    o->localPosition = {v.pos.x, v.height, v.pos.z};
    o->localRotation = Quat::yaw(v.yaw);
    return o;
}

// ---------------------------------------------------------------- roadside

// Ground a template covers: its roads, pavings, bays and hurdles, whichever variant shows.
struct Footprint {
    Vec3 centre, right, ahead;
    Vec2 half;
};

std::vector<Footprint> footprints(const Object* root) {
    std::vector<Shape*> shapes;
    root->getAllInChildren<Shape>(shapes, true);
    std::vector<Footprint> out;
    for (const Shape* s : shapes) {
        const Object& o = s->obj();
        // A start's own ground is driven off at any angle: its surroundings stay open too.
        const float verge = s->look == "surface.asphalt" ? 3.0f : 0.0f;
        out.push_back({o.position(), o.right(), o.forward(), s->size * 0.5f + Vec2{verge, verge}});
    }
    return out;
}

// The ground a template covers, and the ways a driver takes across it from each start.
struct Taken {
    std::vector<Footprint> ground;
    const std::vector<std::vector<editor::RoutePoint>>* routes = nullptr;
};

bool clearOf(const Taken& taken, Vec3 p, float radius) {
    for (const Footprint& f : taken.ground) {
        Vec3 d = p - f.centre;
        float x = d.x * f.right.x + d.z * f.right.z, z = d.x * f.ahead.x + d.z * f.ahead.z;
        if (std::fabs(x) < f.half.x + radius && std::fabs(z) < f.half.y + radius) return false;
    }
    // A car's width and a little either side of every way in: nothing to steer round.
    const float lane = 2.5f;
    if (taken.routes)
        for (const auto& r : *taken.routes)
            for (size_t i = 1; i < r.size(); ++i)
                if (distanceToSegment(p, r[i - 1].pos, r[i].pos) < lane + radius) return false;
    return true;
}

// Spots along a piece's centre line, in the piece's frame: where, and which way is right.
std::vector<std::pair<Vec3, Vec3>> roadsideSpots(const PieceDef& p) {
    std::vector<std::pair<Vec3, Vec3>> out;
    if (p.shape == PieceShape::CurveLeft || p.shape == PieceShape::CurveRight) {
        const float side = p.shape == PieceShape::CurveLeft ? -1.0f : 1.0f;
        for (float deg = 8; deg < 90; deg += 15) {
            float a = deg * kPi / 180.0f;
            Vec3 at{side * kCurveRadius * (1 - std::cos(a)), 0, kCurveRadius * std::sin(a)};
            out.push_back({at, {std::cos(a), 0, -side * std::sin(a)}});
        }
        return out;
    }
    for (float z = 2.5f; z < p.length - 1.0f; z += 5.0f) out.push_back({{0, 0, z}, {1, 0, 0}});
    return out;
}

// Trees, bushes and street lamps beside a laid piece, on its patch so they come with it. Nothing
// here collides; a spot that would stand on any ground of the template is left empty.
void buildRoadside(Runtime& rt, Object* patch, const PieceDef& p, const Taken& taken,
                   uint32_t seed) {
    Object* side = rt.create("roadside", patch);
    int n = 0, k = 0, spot = 0;
    for (const auto& [at, right] : roadsideSpots(p)) {
        ++spot;
        for (float s : {-1.0f, 1.0f}) {
            uint32_t h = (seed + static_cast<uint32_t>(k++) * 2654435761u) ^ 0x9e3779b9u;
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            auto place = [&](const std::string& kind, float off, Vec2 size, float yaw) {
                Vec3 local = at + right * (s * off);
                Vec3 world = patch->transformPoint(local);
                if (!clearOf(taken, world, std::max(size.x, size.y) * 0.5f + 0.6f)) return;
                looked(rt, "roadside" + std::to_string(n++), side, local, yaw, size, {0, 0, 0, 0},
                       "decor." + kind, 2);
            };
            // A lamp every other spot, on alternate sides, its head out over the kerb.
            if ((spot % 2 == 0) == (s < 0)) {
                float facing = std::atan2(-s * right.x, -s * right.z) * 180.0f / kPi;
                place("lamp", kRoadWidth * 0.5f + 1.3f, {0.5f, 0.5f}, facing);
            }
            const float grow = 0.85f + ((h >> 8) & 0xFF) / 255.0f * 0.35f;
            const float off = kRoadWidth * 0.5f + 5.0f + ((h >> 16) & 0xFF) / 255.0f * 2.5f;
            switch (h % 6) {
                case 0:
                    break;  // a gap, so the rows do not look planted by a machine
                case 1:
                    place("pine", off, Vec2{3.5f, 3.5f} * grow, 0);
                    break;
                case 2:
                    place("bush", kRoadWidth * 0.5f + 2.2f, Vec2{1.6f, 1.6f} * grow, 0);
                    break;
                default:
                    place("tree", off + 0.5f, Vec2{5.0f, 5.0f} * grow, 0);
                    break;
            }
            // A second, looser row further back, so the road runs through country, not a lawn.
            if (((h >> 24) & 3) != 0)
                place((h >> 26) & 1 ? "tree" : "pine", off + 8.0f + ((h >> 4) & 7) * 0.4f,
                      Vec2{4.5f, 4.5f} * grow, 0);
        }
    }
}

// ---------------------------------------------------------------- templates

Object* buildTemplate(Runtime& rt, Object* world, const EditorFile& f, size_t index) {
    const TemplateDef& td = f.templates[index];
    Object* root = rt.create("template" + std::to_string(index), world);
    root->setActive(false);
    auto* mission = root->add<SelfCreativeModeMission>();
    Object* patches = rt.create("roadPatches", root);
    mission->roadPatchesParent = patches;
    mission->endingCamerlerp = viewpoint(rt, "endingCamerlerp", root, td.closingView);
    for (const auto& r : td.routes) {
        std::vector<LevelRoute::Point> pts;
        for (const editor::RoutePoint& rp : r) {
            LevelRoute::Point pt;
            pt.pos = rp.pos;
            pt.speedKmh = rp.speedKmh;
            pt.reverse = rp.reverse;
            pts.push_back(std::move(pt));
        }
        mission->routes.push_back(std::move(pts));
    }
    std::vector<Object*> laid;
    for (size_t i = 0; i < td.patches.size(); ++i) {
        const PatchDef& pd = td.patches[i];
        Object* patch =
            rt.create("template" + std::to_string(index) + "Patch" + std::to_string(i), patches);
        laid.push_back(patch);
        patch->localPosition = pd.pos;
        patch->localRotation = Quat::yaw(pd.yaw);
        patch->setActive(false);  // each wakes when laid, wearing the prop set of this build
        auto* rp = patch->add<RoadPatch>();
        rp->roadID = pd.roadID;
        ViewDef v = pd.view;
        rp->camAngle = viewpoint(rt, "camAngle", patch, v);
        buildPiece(rt, patch, f.pieces[pd.roadID]);
        for (size_t s = 0; s < pd.props.size(); ++s) {
            Object* set = rt.create("props" + std::to_string(s), patch);
            set->setActive(false);
            for (size_t p = 0; p < pd.props[s].size(); ++p)
                buildProp(rt, set, pd.props[s][p], static_cast<int>(p));
            rp->propsList.push_back(set);
        }
        if (i == 0) {
            auto* starts = patch->add<StartingPointManager>();
            for (size_t s = 0; s < f.starts.size(); ++s) {
                const StartDef& sd = f.starts[s];
                Object* variant = rt.create("startPoint" + std::to_string(s), patch);
                variant->localPosition = sd.pos;
                variant->localRotation = Quat::yaw(sd.yaw);
                variant->setActive(false);
                if (sd.pavingSize.x > 0) {
                    // Lay-bys and side roads are driven on: the car park's worn asphalt, a
                    // shade lighter than the road they join.
                    Object* paving = looked(rt, "paving", variant, {}, 0, sd.pavingSize, kPaving,
                                            "surface.asphalt", 0);
                    paving->setPosition(onPatch(pd.pos, pd.yaw, sd.pavingPos));
                    paving->setRotation(Quat::yaw(pd.yaw + sd.pavingYaw));
                }
                // A painted box to start from; the tint and the arrow over it show the choice.
                Object* box = paint(rt, "startBox", variant, {}, 0, {2.9f, 6.0f}, "bay");
                box->get<Shape>()->label = "START";
                box->get<Shape>()->labelColor = kChosen;
                shape(rt, "startTint", variant, {}, 0, Shape::Kind::Box, {2.9f, 6.0f},
                      {kChosen.r, kChosen.g, kChosen.b, 0.16f}, 1);
                shape(rt, "startArrow", variant, {0, 0, 1.9f}, 0, Shape::Kind::Arrow, {1.0f, 1.8f},
                      {kChosen.r, kChosen.g, kChosen.b, 0.8f}, 1);
                starts->startinPoint.push_back(variant);
            }
        }
        if (f.pieces[pd.roadID].shape == PieceShape::Finish) {
            Object* bay = rt.create("finish", root);
            bay->setPosition(td.finishPos);
            bay->setRotation(Quat::yaw(td.finishYaw));
            // The bay lives on its patch so it only counts once that patch is laid.
            bay->setParent(patch, true);
            auto* trigger = bay->add<BoxCollider>();
            trigger->size = td.finishSize;
            trigger->isTrigger = true;
            bay->add<SelfCreativeFinish>();
            Object* lines = shape(rt, "bayLines", bay, {}, 0, Shape::Kind::Outline, td.finishSize,
                                  {1, 1, 1, 1}, 1);
            lines->get<Shape>()->look = "bay";
            lines->get<Shape>()->label = "P";
            shape(rt, "bayFill", bay, {}, 0, Shape::Kind::Box, td.finishSize,
                  {kChosen.r, kChosen.g, kChosen.b, 0.18f}, 1);
        }
    }
    // Scenery last, once every road, paving and hurdle of the template has its place.
    const Taken taken{footprints(root), &td.routes};
    for (size_t i = 0; i < td.patches.size(); ++i)
        buildRoadside(rt, laid[i], f.pieces[td.patches[i].roadID], taken,
                      static_cast<uint32_t>(index * 977 + i * 131));
    return root;
}

// ---------------------------------------------------------------- interface

// A strip of item buttons in a viewport: the scrollbar's value slides the strip, and a button
// whose middle is outside the viewport is not shown (so it cannot be pressed either).
struct Strip {
    Object* content = nullptr;
    Scrollbar* bar = nullptr;
    std::vector<Object*> buttons;
};

Strip itemStrip(Runtime& rt, Object* panel, const std::string& prefix,
                const std::vector<std::string>& labels, const std::string& op, float viewW) {
    Strip s;
    UiDef vd;
    vd.anchor = kTop;
    vd.pivot = {0.5f, 0};
    vd.pos = {0, 48};
    vd.size = {viewW, kItemH + 8};
    vd.color = {0, 0, 0, 0};
    Object* view = uiPanel(rt, prefix + "View", panel, vd);
    UiDef cd;
    cd.anchor = {0, 0};
    cd.pivot = {0, 0};
    cd.size = {kPitch * labels.size(), kItemH};
    cd.color = {0, 0, 0, 0};
    s.content = uiPanel(rt, prefix + "Content", view, cd);
    for (size_t i = 0; i < labels.size(); ++i) {
        UiDef bd;
        bd.anchor = {0, 0};
        bd.pivot = {0, 0};
        bd.pos = {kPitch * i + (kPitch - kItemW) * 0.5f, 4};
        bd.size = {kItemW, kItemH};
        bd.color = {0.92f, 0.93f, 0.95f, 1};
        Button* b = uiButton(rt, prefix + std::to_string(i), s.content, labels[i],
                             op + " " + std::to_string(i), bd);
        if (auto* t = b->object()->getInChildren<Text>(true)) t->fontSize = 20;
        s.buttons.push_back(b->object());
    }
    UiDef sd;
    sd.anchor = kTop;
    sd.pivot = {0.5f, 0};
    sd.pos = {0, 48 + kItemH + 14};
    sd.size = {viewW, 10};
    sd.color = {1, 1, 1, 0.15f};
    Object* barObj = uiPanel(rt, prefix + "Scroll", panel, sd);
    s.bar = barObj->add<Scrollbar>();
    const float overflow = std::max(0.0f, kPitch * labels.size() - viewW);
    s.bar->size = overflow > 0 ? viewW / (kPitch * labels.size()) : 1.0f;
    Object* content = s.content;
    std::vector<Object*> buttons = s.buttons;
    auto slide = [content, buttons, overflow, viewW](float v) {
        float shift = overflow * v;
        content->rect.anchoredPosition.x = -shift;
        for (size_t i = 0; i < buttons.size(); ++i) {
            float mid = kPitch * (i + 0.5f) - shift;
            buttons[i]->setActive(mid >= 0 && mid <= viewW);
        }
    };
    s.bar->onValueChanged.push_back(slide);
    slide(0);
    return s;
}

Object* bottomPanel(Runtime& rt, const std::string& name, Object* parent,
                    const std::string& title) {
    UiDef pd;
    pd.anchor = kBottom;
    pd.pivot = {0.5f, 1};
    pd.pos = {0, -12};
    pd.size = {1160, 190};
    pd.color = kPanel;
    pd.active = false;
    Object* panel = uiPanel(rt, name, parent, pd);
    UiDef td;
    td.anchor = kTop;
    td.pivot = {0.5f, 0};
    td.pos = {0, 8};
    td.size = {900, 34};
    td.color = Color::white();
    uiText(rt, name + "Title", panel, title, td, 26);
    return panel;
}

Object* sideButton(Runtime& rt, const std::string& name, Object* panel, const std::string& label,
                   Vec2 anchor, float x, Color c, Vec2 size = {70, 96}) {
    UiDef d;
    d.anchor = anchor;
    d.pivot = {0.5f, 0};
    d.pos = {x, 52};
    d.size = size;
    d.color = c;
    return uiButton(rt, name, panel, label, "", d)->object();
}

void buildEditorUi(Runtime& rt, SelfCreativeMode* mode, const EditorFile& f) {
    Object* canvas = uiCanvas(rt, "SelfCreativeCanvas", 5);
    UiDef root;
    root.anchor = {0, 0};
    root.pivot = {0, 0};
    root.size = {1280, 720};
    root.color = {0, 0, 0, 0};
    root.active = false;
    Object* ui = uiPanel(rt, "selfCreativeUI", canvas, root);
    ui->get<Image>()->raycastTarget = false;
    mode->selfCreativeUI = ui;

    const char* tabs[] = {"1  STARTING POINT", "2  HURDLES", "3  ROAD"};
    const char* ops[] = {"SelfCreativeMode.selectStartingPoint", "SelfCreativeMode.selectHurdle",
                         "SelfCreativeMode.selectRoad"};
    for (int i = 0; i < 3; ++i) {
        UiDef d;
        d.anchor = kTop;
        d.pivot = {0.5f, 0};
        // Below the level's title, between the columns a square banner may take at either side.
        d.pos = {(i - 1) * 227.0f, 118};
        d.size = {216, 52};
        d.color = {0.25f, 0.28f, 0.34f, 1};
        Button* tab = uiButton(rt, "creativeButton" + std::to_string(i), ui, tabs[i], ops[i], d);
        for (Object* c : tab->object()->children())
            if (auto* label = c->get<Text>()) label->fontSize = 20;
        mode->creativeButtons.push_back(tab->object());
    }

    // Starting point
    Object* sp = bottomPanel(rt, "startPanel", ui, "CHOOSE WHERE YOUR DRIVE STARTS");
    auto* start = sp->add<StartSelectionPanel>();
    std::vector<std::string> startLabels;
    for (const StartDef& s : f.starts) startLabels.push_back(s.label);
    Strip ss = itemStrip(rt, sp, "startPointButton", startLabels,
                         "StartSelectionPanel.selectStartingPoint", 4 * kPitch);
    start->startPointButtons = ss.buttons;
    start->horizontalScroll = ss.bar;
    start->leftButton = sideButton(rt, "startLeft", sp, "<", kTopLeft, 215, kArrow);
    start->rightButton = sideButton(rt, "startRight", sp, ">", kTopRight, -215, kArrow);
    start->equipButton =
        sideButton(rt, "startEquip", sp, "CONFIRM", kTopRight, -85, kEquip, {140, 96});

    // Hurdles
    Object* pp = bottomPanel(rt, "propsPanel", ui, "CHOOSE THE HURDLES ON YOUR ROAD");
    auto* props = pp->add<PropsSelectionPanel>();
    Strip ps = itemStrip(rt, pp, "propButton", f.propButtons, "PropsSelectionPanel.selectProps",
                         4 * kPitch);
    props->propsButtons = ps.buttons;
    props->horizontalScroll = ps.bar;
    props->leftButton = sideButton(rt, "propsLeft", pp, "<", kTopLeft, 215, kArrow);
    props->rightButton = sideButton(rt, "propsRight", pp, ">", kTopRight, -215, kArrow);
    props->equipButton =
        sideButton(rt, "propsEquip", pp, "CONFIRM", kTopRight, -85, kEquip, {140, 96});

    // Road
    Object* rp = bottomPanel(rt, "roadsPanel", ui, "LAY THE NEXT PIECE OF ROAD");
    auto* roads = rp->add<RoadsSelectionPanel>();
    std::vector<std::string> roadLabels;
    for (const PieceDef& p : f.pieces) roadLabels.push_back(p.label);
    Strip rs = itemStrip(rt, rp, "roadButton", roadLabels, "RoadsSelectionPanel.selectRoadPatch",
                         6 * kPitch);
    roads->roadButtons = rs.buttons;
    roads->horizontalScroll = rs.bar;
    for (size_t i = 0; i < rs.buttons.size(); ++i) {
        UiDef fd;
        fd.anchor = kTop;
        fd.pivot = {0.5f, 1};
        fd.pos = {0, 10};
        fd.size = {44, 44};
        fd.color = {1.0f, 0.85f, 0.2f, 1};
        fd.active = false;
        Object* finger = uiPanel(rt, "finger" + std::to_string(i), rs.buttons[i], fd);
        finger->get<Image>()->sprite = "fingerPointer";
        finger->get<Image>()->raycastTarget = false;
        auto* anim = finger->add<Animator>();
        anim->stateLengths["FingerAnimation"] = 1.0f;
        UiDef ld;
        ld.anchor = {0, 0};
        ld.pivot = {0, 0};
        ld.size = fd.size;
        ld.color = Color::black();
        uiText(rt, "fingerText", finger, "V", ld, 26);
        roads->anims.push_back(finger);
    }
    mode->panels = {sp, pp, rp};
    for (Object* b : mode->creativeButtons) b->get<Button>()->interactable = false;

    Object* top = uiCanvas(rt, "BlackScreenCanvas", 50);
    Object* black = uiFullscreen(rt, "blackScreen", top, {0, 0, 0, 1});
    black->add<CanvasGroup>()->alpha = 0;
    mode->blackScreen = black;
}

void buildScene(Runtime& rt, const EditorFile& f) {
    LevelFile none;
    none.path = f.path;
    LevelSceneParts parts = buildLevelScene(rt, none, 1);
    // The editor's templates reach further than the level scenes' plain ground: the open grass
    // the renderer lays round any kit-drawn road takes its place everywhere.
    if (Object* ground = parts.world->findChild("Ground")) ground->setActive(false);

    Object* editorObj = rt.create("SelfCreativeMode");
    auto* mode = editorObj->add<SelfCreativeMode>();
    for (size_t t = 0; t < f.templates.size(); ++t)
        mode->selfCreativeMissions.push_back(buildTemplate(rt, parts.world, f, t));
    // Each finished build brings the next template, so the player meets them all in turn.
    int done = static_cast<int>(rt.prefs().getFloat(PrefKeys::SelfCreativeMission));
    mode->currentCreativeMissionID = std::max(done, 0) % static_cast<int>(f.templates.size());
    mode->currentCreativeMission = mode->selfCreativeMissions[mode->currentCreativeMissionID];
    if (parts.gpm && parts.gpm->levelText)
        parts.gpm->levelText->text = f.templates[mode->currentCreativeMissionID].name;

    auto* prompts = editorObj->add<CustomizeLevel>();
    prompts->engineThenSeatBelt = true;

    Object* rig = rt.create("CamLerpSelfMode");
    rig->localPosition = {0, 70, 15};
    rig->add<CamLerpSelfMode>();
    Object* cam = rt.create("editorCamera", rig);
    auto* c = cam->add<Camera>();
    c->depth = 9;  // above the vehicle's own; the cutscene camera still comes above it
    c->height = 60;
    c->followYaw = true;

    buildEditorUi(rt, mode, f);
    // The editor opens on its first tab as soon as the scene is up.
    rt.scheduler.invoke(mode, "selectStartingPoint", 0.0f, [mode] { mode->selectStartingPoint(); });
}

}  // namespace

bool registerSelfCreativeScene(Runtime& rt, const std::string& contentDir, std::string* error) {
    EditorFile f;
    if (!loadEditorFile(contentDir + "/levels/selfcreative.json", f, error)) return false;
    rt.registerScene(kSelfCreativeScene, [f](Runtime& r) { buildScene(r, f); });
    return true;
}
