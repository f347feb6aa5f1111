// The level editor's scene "SelfCreative": a level run with no vehicle at start, the editor's
// three tabs, its camera rig, and one object per template of content/levels/selfcreative.json,
// its road patches laid out end to end and hidden until the player lays them.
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
constexpr Color kAsphalt{0.24f, 0.25f, 0.27f, 1};
constexpr Color kPaving{0.36f, 0.36f, 0.37f, 1};
constexpr Color kEdge{0.93f, 0.93f, 0.9f, 1};
constexpr Color kCentre{0.98f, 0.82f, 0.2f, 1};
constexpr Color kPanel{0.08f, 0.1f, 0.14f, 0.88f};
constexpr Color kArrow{0.85f, 0.87f, 0.9f, 1};
constexpr Color kEquip{0.25f, 0.75f, 0.35f, 1};
constexpr float kPitch = 160.0f;  // item buttons along a strip
constexpr float kItemW = 150.0f, kItemH = 96.0f;

Object* shape(Runtime& rt, const std::string& name, Object* parent, Vec3 pos, float yaw,
              Shape::Kind k, Vec2 size, Color c, int order = 1) {
    return worldShape(rt, name, parent, pos, yaw, k, size, c, order);
}

// ---------------------------------------------------------------- road pieces

// A straight run of road with its edge lines and dashed centre line, from z0 to z1 of the piece.
void straightRoad(Runtime& rt, Object* piece, float z0, float z1, bool edges = true) {
    float len = z1 - z0, mid = (z0 + z1) * 0.5f;
    shape(rt, "asphalt", piece, {0, 0, mid}, 0, Shape::Kind::Box, {kRoadWidth, len}, kAsphalt, 0);
    if (edges) {
        shape(rt, "edgeL", piece, {-4.2f, 0, mid}, 0, Shape::Kind::Line, {0.18f, len}, kEdge);
        shape(rt, "edgeR", piece, {4.2f, 0, mid}, 0, Shape::Kind::Line, {0.18f, len}, kEdge);
    }
    for (float z = z0 + 1.5f; z + 1.0f < z1; z += 4.0f)
        shape(rt, "dash", piece, {0, 0, z + 1.0f}, 0, Shape::Kind::Line, {0.16f, 2.0f}, kCentre);
}

void curveRoad(Runtime& rt, Object* piece, float side) {
    const int n = 12;
    const float step = 90.0f / n;
    for (int k = 0; k < n; ++k) {
        float a = (k + 0.5f) * step * kPi / 180.0f;
        auto at = [&](float r) {
            return Vec3{side * (kCurveRadius - r * std::cos(a)), 0, r * std::sin(a)};
        };
        float yaw = side * (k + 0.5f) * step;
        float outer = (kCurveRadius + kRoadWidth * 0.5f) * step * kPi / 180.0f;
        shape(rt, "asphalt", piece, at(kCurveRadius), yaw, Shape::Kind::Box,
              {kRoadWidth, outer + 0.15f}, kAsphalt, 0);
        float seg = step * kPi / 180.0f;
        shape(rt, "edgeO", piece, at(kCurveRadius + 4.2f), yaw, Shape::Kind::Line,
              {0.18f, (kCurveRadius + 4.2f) * seg + 0.05f}, kEdge);
        shape(rt, "edgeI", piece, at(kCurveRadius - 4.2f), yaw, Shape::Kind::Line,
              {0.18f, (kCurveRadius - 4.2f) * seg + 0.05f}, kEdge);
        if (k % 2 == 0)
            shape(rt, "dash", piece, at(kCurveRadius), yaw, Shape::Kind::Line,
                  {0.16f, kCurveRadius * seg * 0.8f}, kCentre);
    }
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
            float mid = p.length * 0.5f, arm = 15.0f;
            straightRoad(rt, piece, 0, mid - 4.5f);
            straightRoad(rt, piece, mid + 4.5f, p.length);
            shape(rt, "crossing", piece, {0, 0, mid}, 0, Shape::Kind::Box,
                  {2 * arm + kRoadWidth, kRoadWidth}, kAsphalt, 0);
            for (float s : {-1.0f, 1.0f}) {
                const float armMid = kRoadWidth * 0.5f + arm * 0.5f;
                shape(rt, "armEdgeA", piece, {s * armMid, 0, mid - 4.2f}, 0, Shape::Kind::Line,
                      {arm, 0.18f}, kEdge);
                shape(rt, "armEdgeB", piece, {s * armMid, 0, mid + 4.2f}, 0, Shape::Kind::Line,
                      {arm, 0.18f}, kEdge);
                shape(rt, "giveWay", piece, {s * 5.2f, 0, mid}, 0, Shape::Kind::Line,
                      {0.4f, kRoadWidth - 0.6f}, kEdge);
            }
            break;
        }
        case PieceShape::Zebra: {
            straightRoad(rt, piece, 0, p.length);
            for (int k = 0; k < 7; ++k)
                shape(rt, "stripe", piece, {-3.6f + k * 1.2f, 0, p.length * 0.5f}, 0,
                      Shape::Kind::Box, {0.6f, 3.0f}, kEdge);
            break;
        }
        case PieceShape::Finish:
            straightRoad(rt, piece, 0, p.length);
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
        shape(rt, "postL", o, {-half - 0.15f, 0, 0}, 0, Shape::Kind::Box, {0.5f, 0.5f},
              {0.2f, 0.2f, 0.22f, 1}, 2);
        shape(rt, "postR", o, {half + 0.15f, 0, 0}, 0, Shape::Kind::Box, {0.5f, 0.5f},
              {0.2f, 0.2f, 0.22f, 1}, 2);
        Object* hinge = rt.create("boom", o);
        hinge->localPosition = {-half, 0, 0};
        for (int k = 0; k < 6; ++k)
            shape(rt, "boomPart", hinge, {(k + 0.5f) * (2 * half / 6), 0, 0}, 0, Shape::Kind::Box,
                  {2 * half / 6, 0.3f},
                  k % 2 ? Color{0.95f, 0.95f, 0.95f, 1} : Color{0.85f, 0.1f, 0.1f, 1}, 2);
        rb->boom = hinge;
        return;
    }
    const bool round = pd.kind == "cone";
    Color c = pd.color;
    if (pd.kind == "barrier" && c == editor::PropDef{}.color) c = {0.9f, 0.2f, 0.15f, 1};
    Object* o = shape(rt, name, set, pd.pos, pd.yaw, round ? Shape::Kind::Circle : Shape::Kind::Box,
                      pd.size, c, 2);
    o->tag = pd.tag;
    if (round)
        o->add<CircleCollider>()->radius = std::max(pd.size.x, pd.size.y) * 0.5f;
    else
        o->add<BoxCollider>()->size = pd.size;
    if (pd.kind == "barrier")
        shape(rt, "stripe", o, {}, 0, Shape::Kind::Box, {pd.size.x * 0.3f, pd.size.y},
              Color::white(), 2);
    if (pd.kind == "car")
        shape(rt, "windscreen", o, {0, 0, pd.size.y * 0.18f}, 0, Shape::Kind::Box,
              {pd.size.x * 0.8f, pd.size.y * 0.2f}, {0.15f, 0.2f, 0.3f, 1}, 2);
}

Object* viewpoint(Runtime& rt, const std::string& name, Object* parent, const ViewDef& v) {
    Object* o = rt.create(name, parent);
    o->localPosition = {v.pos.x, v.height, v.pos.z};
    o->localRotation = Quat::yaw(v.yaw);
    return o;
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
        for (const editor::RoutePoint& rp : r) pts.push_back({rp.pos, rp.speedKmh, rp.reverse});
        mission->routes.push_back(std::move(pts));
    }
    for (size_t i = 0; i < td.patches.size(); ++i) {
        const PatchDef& pd = td.patches[i];
        Object* patch =
            rt.create("template" + std::to_string(index) + "Patch" + std::to_string(i), patches);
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
                    Object* paving = shape(rt, "paving", variant, {}, 0, Shape::Kind::Box,
                                           sd.pavingSize, kPaving, 0);
                    paving->setPosition(onPatch(pd.pos, pd.yaw, sd.pavingPos));
                    paving->setRotation(Quat::yaw(pd.yaw + sd.pavingYaw));
                }
                Object* box = shape(rt, "startBox", variant, {}, 0, Shape::Kind::Outline,
                                    {2.9f, 6.0f}, {0.3f, 0.95f, 0.45f, 1});
                box->get<Shape>()->label = "START";
                shape(rt, "startArrow", variant, {0, 0, 1.2f}, 0, Shape::Kind::Arrow, {1.0f, 1.8f},
                      {0.3f, 0.95f, 0.45f, 0.8f});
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
            shape(rt, "bayFill", bay, {}, 0, Shape::Kind::Box, td.finishSize,
                  {0.3f, 0.95f, 0.45f, 0.18f});
            Object* lines =
                shape(rt, "bayLines", bay, {}, 0, Shape::Kind::Outline, td.finishSize, kEdge);
            lines->get<Shape>()->label = "P";
        }
    }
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
    // The editor's templates reach further than the level scenes' ground.
    shape(rt, "WideGround", parts.world, {0, 0, 40}, 0, Shape::Kind::Box, {420, 420},
          {0.22f, 0.45f, 0.2f, 1}, 0);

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
