#include "scenes/LevelScene.hpp"

#include "engine/Animator.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "game/play/CamAnimationClassicParking.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "scenes/UiBuild.hpp"

namespace {
Object* shapeObject(Runtime& rt, const std::string& name, Object* parent, const PlaceDef& at, Shape::Kind kind,
                    Vec2 size, Color color, int order) {
    Object* o = rt.create(name, parent);
    o->localPosition = at.pos;
    o->localRotation = Quat::yaw(at.yaw);
    auto* s = o->add<Shape>();
    s->kind = kind;
    s->size = size;
    s->color = color;
    s->order = order;
    return o;
}

void buildLoadingPanel(Runtime& rt, GamePlayManager* gpm) {
    // Both loading overlays sit on a canvas of their own: a won level switches the level's
    // interface off, and the loading screen must stay up over it.
    Object* lpCanvas = uiCanvas(rt, "LoadingCanvas", 100);
    Object* overlay = uiFullscreen(rt, "loadingPanel", lpCanvas, {0.05f, 0.07f, 0.1f, 1});
    UiDef t;
    t.size = {600, 80};
    t.pos = {0, 200};
    uiText(rt, "loadingText", overlay, "LOADING...", t, 40);
    gpm->loadingPanel = overlay;
    auto* lp = lpCanvas->add<LoadingPanel>();
    lp->dialouge = uiFullscreen(rt, "dialouge", lpCanvas, {0.05f, 0.07f, 0.1f, 1});
    UiDef logo;
    logo.size = {400, 160};
    logo.active = false;
    logo.color = {0.95f, 0.75f, 0.1f, 1};
    lp->splashLogo = uiPanel(rt, "splashLogo", lp->dialouge, logo);
    logo.color = {0.2f, 0.6f, 0.95f, 1};
    lp->otherThanSplashLogo = uiPanel(rt, "otherThanSplashLogo", lp->dialouge, logo);
}
}  // namespace

LevelSceneParts buildLevelScene(Runtime& rt, const LevelFile& file, int mode) {
    LevelSceneParts parts;
    Object* cam = rt.create("Main Camera");
    cam->localPosition = {0, 40, 0};
    cam->add<Camera>()->height = 40;

    parts.world = rt.create("World");
    shapeObject(rt, "Ground", parts.world, {}, Shape::Kind::Box, {200, 200}, {0.22f, 0.45f, 0.2f, 1}, 0);

    parts.canvas = uiCanvas(rt, "LevelCanvas", 0);
    Object* gpmObj = rt.create("GamePlayManager");
    auto* gpm = gpmObj->add<GamePlayManager>();
    parts.gpm = gpm;
    gpm->uiLayer = parts.canvas;

    UiDef lt;
    lt.anchor = kTop;
    lt.pivot = {0.5f, 0};
    lt.pos = {0, 12};
    lt.size = {300, 50};
    gpm->levelText = uiText(rt, "levelText", parts.canvas, "LEVEL 1", lt, 34);

    UiDef pause;
    pause.anchor = kTopRight;
    pause.pivot = {1, 0};
    pause.pos = {-16, 12};
    pause.size = {70, 70};
    pause.color = {0.9f, 0.9f, 0.9f, 1};
    uiButton(rt, "pauseButton", parts.canvas, "II", "GamePlayManager.levelPause", pause);

    UiDef bar;
    bar.anchor = kTop;
    bar.pos = {0, 90};
    bar.size = {400, 24};
    bar.color = {0.1f, 0.1f, 0.1f, 0.8f};
    bar.active = false;
    Object* barObj = uiPanel(rt, "parkingBar", parts.canvas, bar);
    gpm->parkingBar = barObj->get<Image>();
    UiDef fill;
    fill.anchor = {0, 0};
    fill.pivot = {0, 0};
    fill.size = bar.size;
    fill.color = {0.2f, 0.85f, 0.3f, 1};
    Image* fillImg = uiImage(rt, "parkingBarFill", barObj, fill);
    fillImg->fillMethod = Image::FillMethod::Horizontal;
    fillImg->fillAmount = 0;

    UiDef cnt;
    cnt.anchor = kTopLeft;
    cnt.pivot = {0, 0};
    cnt.pos = {16, 12};
    cnt.size = {160, 60};
    cnt.color = {0, 0, 0, 0.5f};
    cnt.active = false;
    gpm->parkingCount = uiPanel(rt, "parkingCount", parts.canvas, cnt);
    gpm->parkingCount->add<Animator>();
    UiDef full;
    full.anchor = {0, 0};
    full.pivot = {0, 0};
    full.size = cnt.size;
    uiText(rt, "parkingCountText", gpm->parkingCount, "0/0", full, 30);
    UiDef left = cnt;
    left.pos = {16, 80};
    left.size = {260, 40};
    Text* leftText = uiText(rt, "parkingLeft", parts.canvas, "", left, 24);
    gpm->parkingLeft = leftText->object();

    UiDef health;
    health.anchor = kTopLeft;
    health.pivot = {0, 0};
    health.pos = {16, 130};
    health.size = {250, 40};
    health.color = {0, 0, 0, 0};
    gpm->carHealthUi = uiPanel(rt, "carHealthUi", parts.canvas, health);
    for (int i = 0; i < 5; ++i) {
        UiDef m;
        m.anchor = {0, 0};
        m.pivot = {0, 0};
        m.pos = {i * 48.0f, 0};
        m.size = {40, 40};
        m.color = {0.9f, 0.15f, 0.1f, 1};
        m.active = false;
        uiPanel(rt, "hitMark" + std::to_string(i), gpm->carHealthUi, m);
    }

    UiDef panel;
    panel.size = {640, 360};
    panel.color = {0.1f, 0.12f, 0.16f, 0.95f};
    panel.active = false;
    gpm->pressToContinuePanel = uiPanel(rt, "pressToContinuePanel", parts.canvas, panel);
    UiDef cont;
    cont.pos = {0, 100};
    cont.size = {300, 70};
    cont.color = {0.95f, 0.75f, 0.1f, 1};
    uiButton(rt, "continueButton", gpm->pressToContinuePanel, "CONTINUE", "GamePlayManager.pressContinue", cont);
    gpm->parkedCutsceneUi = uiFullscreen(rt, "parkedCutsceneUi", parts.canvas, {0, 0, 0, 0.2f});
    gpm->randomPanel = uiPanel(rt, "randomPanel", parts.canvas, panel);
    gpm->freeCashPanel = uiPanel(rt, "freeCashPanel", parts.canvas, panel);
    UiDef yes = cont;
    yes.pos = {-120, 100};
    yes.size = {220, 70};
    uiButton(rt, "freeCashWatch", gpm->freeCashPanel, "+500 VIDEO", "GamePlayManager.FreeCashWatchAd", yes);
    yes.pos = {120, 100};
    uiButton(rt, "freeCashNo", gpm->freeCashPanel, "NO THANKS", "GamePlayManager.FreeCashNoThanks", yes);

    Object* intro = rt.create("CamAnimationClassicParking");
    auto* camAnim = intro->add<CamAnimationClassicParking>();
    camAnim->cam = cam;

    auto& spawns = mode == 0 ? gpm->spawnPosBeginner : mode == 1 ? gpm->spawnPos : gpm->spawnPosExpert;
    auto& missions = mode == 0 ? gpm->missionsBeginner : mode == 1 ? gpm->missions : gpm->missionsExpert;
    for (size_t i = 0; i < file.levels.size(); ++i) {
        const LevelDef& l = file.levels[i];
        Object* sp = rt.create("spawnPos" + std::to_string(i), parts.world);
        sp->localPosition = l.start.pos;
        sp->localRotation = Quat::yaw(l.start.yaw);
        spawns.push_back(sp);

        Object* m = rt.create("mission" + std::to_string(i), parts.world);
        m->setActive(false);
        for (size_t s = 0; s < l.spots.size(); ++s) {
            Object* spot = shapeObject(rt, "spot" + std::to_string(s), m, l.spots[s].at, Shape::Kind::Outline,
                                       l.spots[s].size, {1, 1, 1, 1}, 1);
            spot->get<Shape>()->label = std::to_string(s + 1);
        }
        for (size_t p = 0; p < l.props.size(); ++p) {
            const PropDef& pd = l.props[p];
            Shape::Kind k = pd.kind == "circle" || pd.kind == "cone" ? Shape::Kind::Circle : Shape::Kind::Box;
            Object* prop = shapeObject(rt, "prop" + std::to_string(p), m, pd.at, k, pd.size, pd.color, 2);
            prop->tag = pd.tag;
        }
        missions.push_back(m);
        parts.missions.push_back(m);
    }
    buildLoadingPanel(rt, gpm);
    return parts;
}
