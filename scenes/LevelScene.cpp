/*
 * Builds the scene for one mode from a level file: a camera, a world, an interface canvas, a
 * manager wired to its widgets, and one mission per level. buildLevelScene drives it, first the
 * interface and shared services, then a loop that fits the level's bays to the selected vehicle
 * and hands the result to buildMission. The missions are created switched off, side by side under
 * the world, and are listed in the same order as their spawn points. Inside a mission the parking
 * target is built before the checkpoints and traffic rules, since both are given that goal object.
 * GamePlayManager is the shared state, and most widgets and lists end up in its fields.
 */
#include "scenes/LevelScene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/Widgets.hpp"
#include "engine/WorldLight.hpp"
#include "game/play/AngleBox.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/ArrowTilling.hpp"
#include "game/play/CamAnimationClassicParking.hpp"
#include "game/play/CamLerp.hpp"
#include "game/play/CarLift.hpp"
#include "game/play/CheckpointChecker.hpp"
#include "game/play/ClassicParkingSpot.hpp"
#include "game/play/DrivingAcademyParkingSpot.hpp"
#include "game/play/DrivingGameplayMission.hpp"
#include "game/play/EnvHitSoundManager.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/GoalFraming.hpp"
#include "game/play/HitAi.hpp"
#include "game/play/HitReceive.hpp"
#include "game/play/HurdleScript.hpp"
#include "game/play/LevelRoute.hpp"
#include "game/play/MissionArrowGoal.hpp"
#include "game/play/NeonFinish.hpp"
#include "game/play/Parking.hpp"
#include "game/play/ParkingAids.hpp"
#include "game/play/ParkingCutsceneManager.hpp"
#include "game/play/RotatingPlatform.hpp"
#include "game/play/checkpointAnimate.hpp"
#include "game/shell/LoadingPanel.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/ui/ModalPanel.hpp"
#include "scenes/LevelDressing.hpp"
#include "scenes/LevelGuides.hpp"
#include "scenes/LevelRules.hpp"
#include "scenes/ModeScreens.hpp"
#include "scenes/PauseMenu.hpp"
#include "scenes/ShellUi.hpp"
#include "scenes/UiBuild.hpp"
#include "scenes/VehicleTemplates.hpp"

namespace {
// Unpacks a PlaceDef for worldShape. The order values form layers: ground and roads use 0, paint
// and targets 1, props and chase lights 2, and the pointing arrows 4, so a new shape needs a value
// that fits among these.
Object* shapeObject(Runtime& rt, const std::string& name, Object* parent, const PlaceDef& at,
                    Shape::Kind kind, Vec2 size, Color color, int order) {
    return worldShape(rt, name, parent, at.pos, at.yaw, kind, size, color, order);
}

// Keeps the overlay it adds in gpm->loadingPanel, so the manager holds the full-screen child and
// not the LoadingPanel's own object.
void buildLoadingPanel(Runtime& rt, GamePlayManager* gpm) {
    // Both loading overlays sit on a canvas of their own: a won level switches the level's
    // interface off, and the loading screen must stay up over it.
    LoadingPanel* lp = buildLoadingOverlay(rt);
    Object* overlay = uiFullscreen(rt, "loadingPanel", lp->object(), {0.05f, 0.07f, 0.1f, 1});
    UiDef t;
    t.size = {600, 80};
    t.pos = {0, 200};
    uiText(rt, "loadingText", overlay, "LOADING...", t, 40);
    gpm->loadingPanel = overlay;
}

// ---------------------------------------------------------------- level objects

constexpr Color kSpotWhite{0.95f, 0.95f, 0.95f, 1};
constexpr Color kGuideYellow{1.0f, 0.85f, 0.1f, 1};
constexpr Color kNeonCyan{0.2f, 0.95f, 1.0f, 1};
constexpr Color kGateGreen{0.2f, 0.9f, 0.3f, 0.9f};
// The same yellow as kGuideYellow, but at alpha 0.9 to match the green gate.
constexpr Color kGateYellow{1.0f, 0.85f, 0.1f, 0.9f};

// Lets a bare position stand where a PlaceDef is wanted; with no yaw given the shape keeps its
// parent's facing.
PlaceDef here(Vec3 pos, float yaw = 0) {
    return {pos, yaw};
}

// The collider reports overlap and does not block. Passing enabled as false leaves it on the
// object but off, and whoever runs the sequence has to enable it later.
BoxCollider* boxTrigger(Object* o, Vec2 size, bool enabled = true) {
    auto* box = o->add<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    if (!enabled) box->setEnabled(false);
    return box;
}

// Lights around the frame of a target, switched on in turn by its chase.
std::vector<Object*> chaseSegments(Runtime& rt, Object* parent, Vec2 size, Color c, int perSide) {
    // The index order is the chase order, so neighbours in the list must be neighbours on the
    // frame. The result holds 4 * perSide objects, 12 for the targets here.
    std::vector<Object*> out;
    const float hw = size.x * 0.5f, hl = size.y * 0.5f;
    // Round the frame: up the right side, across the front, down the left, across the back.
    auto add = [&](Vec3 p) {
        // The name takes the current list size, so it must be made before the push for names and
        // indices to agree.
        Object* seg = shapeObject(rt, "segment" + std::to_string(out.size()), parent, here(p),
                                  Shape::Kind::Box, {0.35f, 0.35f}, c, 2);
        // Segments start dark; the chase that receives the list turns them on.
        seg->setActive(false);
        out.push_back(seg);
    };
    // The half step centres each light in its share of the side and keeps the corners free, so no
    // two sides put a light on the same point. For a 3 by 6 frame with three per side, the right
    // side gets z = -2, 0, 2 at x = 1.5, and the front then gets x = 1, 0, -1 at z = 3.
    for (int k = 0; k < perSide; ++k) add({hw, 0, -hl + size.y * (k + 0.5f) / perSide});
    for (int k = 0; k < perSide; ++k) add({hw - size.x * (k + 0.5f) / perSide, 0, hl});
    for (int k = 0; k < perSide; ++k) add({-hw, 0, hl - size.y * (k + 0.5f) / perSide});
    for (int k = 0; k < perSide; ++k) add({-hw + size.x * (k + 0.5f) / perSide, 0, -hl});
    return out;
}

// A ground strip of arrows from one point to another.
Object* groundArrows(Runtime& rt, const std::string& name, Object* parent, Vec3 from, Vec3 to) {
    Vec3 d = to - from;
    // The strip stops 2 units short of both points, and never gets shorter than 1. From (0,0,0) to
    // (6,0,8) the distance is 10, so the strip is 6 long, centred on (3,0,4). Height differences
    // are left out of the length.
    float len = std::max(1.0f, std::sqrt(d.x * d.x + d.z * d.z) - 4.0f);
    // atan2 takes x first because yaw 0 faces +z here; the factor turns radians into degrees. The
    // offset (6,0,8) gives about 36.9. Two equal points give yaw 0.
    float yaw = std::atan2(d.x, d.z) * 57.2957795f;
    Vec3 mid = from + d * 0.5f;
    Object* o = shapeObject(rt, name, parent, here(mid, yaw), Shape::Kind::Arrow, {1.0f, len},
                            {1.0f, 0.85f, 0.1f, 0.35f}, 1);
    auto* strip = o->add<ArrowTilling>();
    strip->rend = o->get<Shape>();
    return o;
}

// reverse is a separate argument because it belongs to the spot and not to its BayDef; the neon
// and academy targets pass false.
void applyBay(ParkingBay& bay, const BayDef& def, bool reverse) {
    bay.rule.tolerance = def.tolerance;
    bay.rule.maxAngle = def.maxAngle;
    bay.rule.reverse = reverse;
}

// Builds one bay with its paint and its rule. index and count serve the label and the starting
// state: a lone spot reads "P", while in a set of three the labels run from "1" to "3" and the
// later two start hidden.
Object* buildSpot(Runtime& rt, Object* parent, const SpotDef& sd, size_t index, size_t count) {
    Object* spot = shapeObject(rt, "spot" + std::to_string(index), parent, sd.at,
                               Shape::Kind::Outline, sd.size, kSpotWhite, 1);
    spot->get<Shape>()->label = count > 1 ? std::to_string(index + 1) : "P";
    spot->get<Shape>()->look = "bay";
    auto* cps = spot->add<ClassicParkingSpot>();
    cps->isReverseParkingSpot = sd.reverse;
    applyBay(cps->bay, sd.bay, sd.reverse);
    // The trigger covers the whole bay: the bay rule decides when the vehicle is in.
    boxTrigger(spot, sd.size, false);  // the sequence switches the current one on
    cps->square =
        shapeObject(rt, "square", spot, {}, Shape::Kind::Box, sd.size, {1, 1, 1, 0.12f}, 1);
    // The painted arrow shows the way in, which a reverse bay is driven tail first.
    cps->arrow =
        shapeObject(rt, "arrow", spot, {}, Shape::Kind::Arrow, {0.8f, 1.6f}, {1, 1, 1, 0.5f}, 1);
    // Raised half a unit and on the top layer, so it stays visible above the bay's paint. It
    // starts hidden, unlike the flat painted arrow.
    cps->animateArrow = shapeObject(rt, "animateArrow", spot, here({0, 0.5f, 0}),
                                    Shape::Kind::Arrow, {1.2f, 1.8f}, kGuideYellow, 4);
    cps->animateArrow->setActive(false);
    if (sd.reverse) {
        // Local -z is the back of the bay, so this strip lies just inside the rear edge. For a bay
        // 3 wide and 6 long it is 2.4 wide and sits at z = -2.6. A spot without reverse never gets
        // one, so the field keeps its default there.
        cps->reverseParkingCheckingCollider = shapeObject(
            rt, "reverseParkingCheckingCollider", spot, here({0, 0, -sd.size.y * 0.5f + 0.4f}),
            Shape::Kind::Box, {sd.size.x * 0.8f, 0.3f}, {0.9f, 0.2f, 0.2f, 0.8f}, 1);
        cps->reverseParkingCheckingCollider->get<Shape>()->label = "R";
        cps->reverseParkingCheckingCollider->setActive(false);
    }
    if (index > 0) spot->setActive(false);  // shown when the spot before it is done
    return spot;
}

// Needs at least one spot, because the first one is read straight away; buildMission checks that
// before calling. parkingSpot and parkingArrows grow together, so one index names a bay and the
// strip leading to it.
Object* buildSpotSequence(Runtime& rt, Object* parent, const LevelDef& l) {
    // The sequence sits on its first spot, so that a route's guide arrow pointing at the whole
    // parking zone points somewhere sensible.
    Object* seq = rt.create("Parking", parent);
    const Vec3 origin = l.spots.front().at.pos;
    seq->localPosition = origin;
    auto* parking = seq->add<Parking>();
    // Strip 0 runs from the level's start to the first bay, and each later strip from the previous
    // bay to the next.
    Vec3 from = l.start.pos;
    for (size_t s = 0; s < l.spots.size(); ++s) {
        SpotDef local = l.spots[s];
        // The sequence object is moved but not turned, so subtracting its origin is enough to make
        // a place local. With spots at (10,0,5) and (10,0,15) the second becomes (0,0,10).
        local.at.pos = local.at.pos - origin;
        parking->parkingSpot.push_back(buildSpot(rt, seq, local, s, l.spots.size()));
        Object* strip = groundArrows(rt, "parkingArrows" + std::to_string(s), seq, from - origin,
                                     l.spots[s].at.pos - origin);
        if (s > 0) strip->setActive(false);
        parking->parkingArrows.push_back(strip);
        // Kept in level coordinates; the origin is taken off only when the next strip is made.
        from = l.spots[s].at.pos;
    }
    return seq;
}

// The marker has to be created before the chase segments, or a segment would become the first
// child and be hidden in its place. The trigger is live from the start, as no sequence has to
// switch it on.
Object* buildNeon(Runtime& rt, Object* parent, const TargetDef& t) {
    Object* o = shapeObject(rt, "neon", parent, t.at, Shape::Kind::Outline, t.size, kNeonCyan, 1);
    auto* neon = o->add<NeonFinish>();
    // The first child is the marker the target hides once parked.
    Object* marker = shapeObject(rt, "parkHereSprite", o, {}, Shape::Kind::Box,
                                 {t.size.x * 0.6f, t.size.x * 0.6f}, {0.2f, 0.95f, 1.0f, 0.3f}, 1);
    marker->get<Shape>()->label = "P";
    neon->neonObject = chaseSegments(rt, o, t.size, kNeonCyan, 3);
    applyBay(neon->bay, t.bay, false);
    boxTrigger(o, t.size);
    return o;
}

Object* buildAcademy(Runtime& rt, Object* parent, const TargetDef& t) {
    Object* o =
        shapeObject(rt, "academy", parent, t.at, Shape::Kind::Outline, t.size, kGuideYellow, 1);
    o->get<Shape>()->label = "P";
    auto* academy = o->add<DrivingAcademyParkingSpot>();
    academy->neon = chaseSegments(rt, o, t.size, kGuideYellow, 3);
    Object* parkedAt = rt.create("lerpTransfoms", o);
    // One point per vehicle, pushed in index order, so a vehicle's index finds its own end place
    // in lerpTransfoms.
    for (int v = 0; v < kVehicleCount; ++v) {
        // By default every vehicle ends in the middle, facing the target's way; the data may give
        // a vehicle its own place (in world terms).
        Object* point = rt.create("lerpTransfoms" + std::to_string(v), parkedAt);
        for (const auto& [index, place] : t.parked)
            if (index == v) {
                // These setters take world values, unlike the localPosition used elsewhere here,
                // because the point hangs under the turned and moved target. If the data lists a
                // vehicle twice, the later entry wins; an index outside the vehicle range matches
                // nothing.
                point->setPosition(place.pos);
                point->setRotation(Quat::yaw(place.yaw));
            }
        academy->lerpTransfoms.push_back(point);
    }
    applyBay(academy->bay, t.bay, false);
    boxTrigger(o, t.size);
    // The layout steps the border chase; the target has no clock of its own.
    rt.scheduler.invokeRepeating(academy, "animateBoders", 0.15f, 0.15f,
                                 [academy] { academy->animateBoders(); });
    return o;
}

// Lays the gates in driving order and gives the mission the parking zone that waits behind them.
// The gates hang under checkpointsParent in the order of the data, so reordering the data reorders
// the route.
void buildCheckpointRoute(Runtime& rt, Object* parent, const LevelDef& l, Object* parkingZone) {
    Object* o = rt.create("DrivingGameplayMission", parent);
    auto* mission = o->add<DrivingGameplayMission>();
    mission->checkpointsParent = rt.create("checkpointsParent", o);
    mission->parkingZone = parkingZone;
    for (size_t c = 0; c < l.checkpoints.size(); ++c) {
        const CheckpointDef& cd = l.checkpoints[c];
        Object* cp = rt.create("checkpoint" + std::to_string(c), mission->checkpointsParent);
        cp->localPosition = cd.at.pos;
        cp->localRotation = Quat::yaw(cd.at.yaw);
        // The gate's volume spans the lane width and is 2 units deep. It starts disabled, so
        // driving through a gate early does not count until the route enables it.
        boxTrigger(cp, {cd.width, 2.0f}, false);
        auto* look = cp->add<checkpointAnimate>();
        look->yellow =
            shapeObject(rt, "yellow", cp, {}, Shape::Kind::Box, {cd.width, 0.6f}, kGateYellow, 1);
        look->green =
            shapeObject(rt, "green", cp, {}, Shape::Kind::Box, {cd.width, 0.6f}, kGateGreen, 1);
        look->green->get<Shape>()->label = std::to_string(c + 1);
        // Three arrows lead up to the gate, at local z = -3, -1.5 and 0, so a driver coming from
        // behind the gate meets them first. They start hidden.
        for (int a = 0; a < 3; ++a)
            look->arrows.push_back(shapeObject(rt, "arrow" + std::to_string(a), cp,
                                               here({0, 0, -3.0f + a * 1.5f}), Shape::Kind::Arrow,
                                               {1.0f, 1.0f}, kGateGreen, 1));
        for (Object* a : look->arrows) a->setActive(false);
        auto* gate = cp->add<CheckpointChecker>();
        // The route is looked up at the moment of passing and not captured, because each level
        // with checkpoints builds its own mission object. With no current instance the pass does
        // nothing.
        gate->onPassed = [] {
            if (auto* route = DrivingGameplayMission::instance()) route->incrementCheckpoint();
        };
        rt.scheduler.invokeRepeating(look, "animate", 0.2f, 0.2f, [look] { look->animate(); });
    }
}

// Any name not listed falls back to male, including a misspelt one and the empty string, so
// callers that need another default must test for empty first.
HitSoundType voiceOf(const std::string& v) {
    if (v == "female") return HitSoundType::female;
    if (v == "bus") return HitSoundType::BusPessenger;
    if (v == "carPeople") return HitSoundType::CarPeople;
    return HitSoundType::male;
}

// There are two kinds of prop. Hurdles get a trigger and an animation but no solid collider, and
// return early; the rest get a solid collider with a hit mark and a burst, and some also get a
// voice.
void buildProp(Runtime& rt, Object* parent, const PropDef& pd, size_t index) {
    const bool round = pd.kind == "circle" || pd.kind == "cone";
    Shape::Kind k = round ? Shape::Kind::Circle : Shape::Kind::Box;
    Object* o =
        shapeObject(rt, "prop" + std::to_string(index), parent, pd.at, k, pd.size, pd.color, 2);
    o->tag = pd.tag;
    o->get<Shape>()->look = "prop." + pd.kind;
    if (pd.tag == "Hurdle" || pd.tag == "HardHurdles") {
        // The obstacle's animation sits on it; its trigger is a child so the hit can find the
        // parent.
        auto* anim = o->add<Animator>();
        // Kept off so the animation does not run on its own; HurdleScript is given the animator to
        // work with.
        anim->setEnabled(false);
        o->add<HurdleScript>()->anim = anim;
        Object* trigger = rt.create("trigger", o);
        trigger->tag = pd.tag;
        boxTrigger(trigger, pd.size);
        if (pd.tag == "HardHurdles") o->get<Shape>()->label = "X";
        return;
    }
    // A round prop takes its radius from the longer side, so a 1 by 2 shape gets radius 1 and the
    // collider covers it fully.
    if (round)
        o->add<CircleCollider>()->radius = std::max(pd.size.x, pd.size.y) * 0.5f;
    else
        o->add<BoxCollider>()->size = pd.size;
    auto* mark = o->add<HitReceive>();
    Object* burst = rt.create("particle", o);
    burst->add<ParticleEffect>()->color = {1, 0.6f, 0.1f, 1};
    // The burst waits switched off; HitReceive holds it through its particle field.
    burst->setActive(false);
    mark->particle = burst;
    // A traffic car with no voice in the data speaks as CarPeople, which voiceOf would turn into
    // male. Other props without a voice get no HitAi at all.
    if (!pd.voice.empty() || pd.tag == "TrafficCar")
        o->add<HitAi>()->hitType = pd.voice.empty() ? HitSoundType::CarPeople : voiceOf(pd.voice);
}

// Lanes, decks and ramps under everything else of the level, and the lines painted on them.
void buildSurfaces(Runtime& rt, Object* mission, const LevelDef& l) {
    for (size_t r = 0; r < l.roads.size(); ++r) {
        const RoadDef& rd = l.roads[r];
        Color c = rd.kind == "ramp"   ? Color{0.47f, 0.47f, 0.5f, 1}
                  : rd.kind == "deck" ? Color{0.38f, 0.39f, 0.42f, 1}
                                      : Color{0.27f, 0.28f, 0.3f, 1};
        Object* o = shapeObject(rt, "road" + std::to_string(r), mission, rd.at, Shape::Kind::Box,
                                rd.size, c, 0);
        // Drawn with the ground kit: asphalt with its grain and wear, decks and ramps as concrete.
        o->get<Shape>()->look = rd.kind == "asphalt" ? "surface.asphalt" : "surface.concrete";
        // The faint arrow covers half the ramp's length and follows the ramp's own yaw, so the
        // data's yaw decides which way it points.
        if (rd.kind == "ramp")
            shapeObject(rt, "rampArrow", o, {}, Shape::Kind::Arrow, {1.4f, rd.size.y * 0.5f},
                        {1, 1, 1, 0.35f}, 1);
    }
    for (size_t k = 0; k < l.marks.size(); ++k)
        shapeObject(rt, "mark" + std::to_string(k), mission, l.marks[k].at, Shape::Kind::Box,
                    l.marks[k].size, l.marks[k].color, 1)
            ->get<Shape>()
            ->look = "mark.line";
}

// Assembles one level under a single object, so switching that object switches the level. The
// caller gets it back inactive.
Object* buildMission(Runtime& rt, const std::string& name, Object* world, const LevelDef& l) {
    Object* m = rt.create(name, world);
    // Done before any child is added, so that several levels can be built in one world without
    // showing at once.
    m->setActive(false);
    // The level's light comes on with its mission and goes with it.
    TimeOfDay light = TimeOfDay::Day;
    // Day is set beforehand as the value that stands if the name is not recognised and nothing is
    // written.
    timeOfDayFromName(l.timeOfDay, &light);
    m->add<WorldLight>()->timeOfDay = light;
    buildLevelDressing(rt, m, l);
    buildSurfaces(rt, m, l);
    Object* goal = nullptr;
    // Later targets replace earlier ones as the goal: academy over neon, neon over spots. Those
    // replaced are still built, but the route, the guide arrow and the rules are given only the
    // last.
    if (!l.spots.empty()) goal = buildSpotSequence(rt, m, l);
    if (l.neon.present) goal = buildNeon(rt, m, l.neon);
    if (l.academy.present) goal = buildAcademy(rt, m, l.academy);
    // A level with checkpoints must also define a target, since goal is used here without a test.
    if (!l.checkpoints.empty()) {
        // The goal of a route wakes only when the last checkpoint shows it.
        goal->setActive(false);
        buildCheckpointRoute(rt, m, l, goal);
    } else if (l.spots.empty() && goal) {
        // Reached only for a level without checkpoints or spots, where a single neon or academy
        // target is there to point at from the start.
        m->add<MissionArrowGoal>()->goal = goal;
    }
    for (size_t p = 0; p < l.props.size(); ++p) buildProp(rt, m, l.props[p], p);
    // Must come after the target is chosen; goal may still be null here for a level that has none.
    buildLevelRules(rt, m, l, goal);
    for (size_t b = 0; b < l.angleBoxes.size(); ++b) {
        Object* box = rt.create("angleBox" + std::to_string(b), m);
        box->localPosition = l.angleBoxes[b].at.pos;
        box->localRotation = Quat::yaw(l.angleBoxes[b].at.yaw);
        boxTrigger(box, l.angleBoxes[b].size);
        box->add<AngleBox>()->angleValue = l.angleBoxes[b].angle;
    }
    for (size_t i = 0; i < l.lifts.size(); ++i) {
        const LiftDef& ld = l.lifts[i];
        Object* lift = shapeObject(rt, "carLift" + std::to_string(i), m, ld.at, Shape::Kind::Box,
                                   ld.size, {0.75f, 0.6f, 0.15f, 1}, 1);
        lift->get<Shape>()->label = "LIFT";
        boxTrigger(lift, ld.size);
        auto* cl = lift->add<CarLift>();
        // The two flags are always opposite, so one LiftDef describes either the way up or the way
        // down.
        cl->liftUp = ld.up;
        cl->liftDown = !ld.up;
    }
    for (size_t i = 0; i < l.platforms.size(); ++i) {
        const PlatformDef& pd = l.platforms[i];
        // The shape takes a diameter and the collider a radius. A platform of radius 4 is drawn 8
        // across, while its trigger reaches 2 from the centre.
        Object* plat =
            shapeObject(rt, "rotatingPlatform" + std::to_string(i), m, pd.at, Shape::Kind::Circle,
                        {pd.radius * 2, pd.radius * 2}, {0.45f, 0.45f, 0.55f, 1}, 1);
        auto* sphere = plat->add<CircleCollider>();
        sphere->radius = pd.radius * 0.5f;  // the car is well on before the turn starts
        sphere->isTrigger = true;
        plat->add<Animator>();
        auto* rp = plat->add<RotatingPlatform>();
        rp->turnDegrees = pd.turn;
        rp->seconds = pd.seconds;
    }
    auto* route = m->add<LevelRoute>();
    auto points = [&l](const std::vector<RoutePoint>& from) {
        std::vector<LevelRoute::Point> out;
        for (const RoutePoint& rp : from) {
            LevelRoute::Point p{rp.pos,       rp.speedKmh,  rp.reverse,  rp.stopSeconds,
                                rp.indicator, rp.waitGreen, rp.waitClear};
            // Resolves the crossing's name to its place, yaw and size now, so the route point
            // carries the area to watch. A name that matches no crossing leaves those three at
            // their defaults, and of two crossings with one name the later is used.
            for (const CrossingDef& cd : l.crossings)
                if (cd.name == rp.waitClear) {
                    p.clearAt = cd.at.pos;
                    p.clearYaw = cd.at.yaw;
                    p.clearSize = cd.size;
                }
            out.push_back(std::move(p));
        }
        return out;
    };
    // Both drives go through the same conversion, so a field added to RoutePoint has to be carried
    // over in just that one lambda.
    route->points = points(l.route);
    route->carelessPoints = points(l.carelessRoute);
    route->carelessBreaks = l.carelessBreaks;
    return m;
}

AudioSource* voiceSource(Runtime& rt, Object* parent, const std::string& name) {
    return rt.create(name, parent)->add<AudioSource>();
}

// What every level scene shares: guide arrow, cutscene camera, hit voices and the intro flight.
void buildLevelServices(Runtime& rt, GamePlayManager* gpm, Object* canvas, Object* introCam) {
    Object* arrowObj = rt.create("ArrowManager");
    auto* arrows = arrowObj->add<ArrowManager>();
    arrows->arrowTargetSmooth = 2.0f;
    shapeObject(rt, "waypointArrow", arrowObj, {}, Shape::Kind::Arrow, {1.2f, 2.4f}, kGuideYellow,
                4);
    // Near the bay the chase view keeps it on screen with the car, clear of the counters above
    // and the driving controls below.
    rt.create("GoalFraming")->add<GoalFraming>();

    Object* camObj = rt.create("camLerp");
    auto* camera = camObj->add<Camera>();
    camera->depth = 10;
    camera->height = 18;
    camera->followYaw = true;
    auto* cam = camObj->add<CamLerp>();
    Object* particles = rt.create("particles", camObj);
    particles->add<ParticleEffect>()->color = {1, 0.85f, 0.2f, 1};
    particles->setActive(false);
    cam->particles = particles;
    // The particles and the camera are both switched off at build time, so the cutscene view stays
    // out of play until its camera object is activated.
    camObj->setActive(false);
    gpm->camLerp = cam;

    Object* soundObj = rt.create("EnvHitSoundManager");
    auto* sounds = soundObj->add<EnvHitSoundManager>();
    sounds->maleHitSoundClips = {"hitMale0", "hitMale1", "hitMale2"};
    sounds->femaleHitSoundClips = {"hitFemale0", "hitFemale1"};
    sounds->busHitSoundClips = {"hitBus0", "hitBus1"};
    sounds->carPeopleHitSoundClips = {"hitCarPeople0", "hitCarPeople1", "hitCarPeople2"};
    // Each voice has a source of its own, so a new hit of one kind need not replace the clip on
    // another's source. These four pick from the lists above, while the checkpoint source has one
    // fixed clip.
    sounds->male_Hit_AudioSource = voiceSource(rt, soundObj, "male_Hit_AudioSource");
    sounds->female_Hit_AudioSource = voiceSource(rt, soundObj, "female_Hit_AudioSource");
    sounds->bus_Hit_AudioSource = voiceSource(rt, soundObj, "bus_Hit_AudioSource");
    sounds->carPeople_Hit_AudioSource = voiceSource(rt, soundObj, "carPeople_Hit_AudioSource");
    sounds->checkpoint_AudioSource = voiceSource(rt, soundObj, "checkpoint_AudioSource");
    sounds->checkpoint_AudioSource->clip = "checkpoint";

    Object* introObj = rt.create("ParkingCutsceneManager");
    auto* intro = introObj->add<ParkingCutsceneManager>();
    Object* flight = rt.create("animationCamera");
    auto* flightCam = flight->add<Camera>();
    flightCam->depth = 8;
    flightCam->height = 60;
    flight->localPosition = {0, 60, 0};
    flight->setActive(false);
    intro->animationCamera = flight;
    // The animator goes on the camera passed in, and on the flight camera only when none is given.
    // buildLevelScene passes its main camera, so that is the object animated there.
    intro->anim = (introCam ? introCam : flight)->add<Animator>();
    intro->fadeScreen = uiFullscreen(rt, "fadeScreen", canvas, {0, 0, 0, 1});
    // The black sheet covers the screen from the start but is fully transparent; a fade changes
    // this alpha and not the colour.
    intro->fadeScreen->add<CanvasGroup>()->alpha = 0;
    UiDef skip;
    skip.anchor = kBottomRight;
    // Interface y grows downwards, so with the pivot in the button's lower right corner the
    // negative position moves it 20 units in from both edges.
    skip.pivot = {1, 1};
    skip.pos = {-20, -20};
    skip.size = {160, 60};
    skip.color = {0.9f, 0.9f, 0.9f, 1};
    skip.active = false;
    intro->skipButton = uiButton(rt, "skipButton", canvas, "SKIP", "", skip)->object();
}
}  // namespace

// mode picks which of the manager's lists receive the levels. The returned parts hold the same
// mission pointers as the manager, in file order.
LevelSceneParts buildLevelScene(Runtime& rt, const LevelFile& file, int mode) {
    LevelSceneParts parts;
    Object* cam = rt.create("Main Camera");
    cam->localPosition = {0, 40, 0};
    cam->add<Camera>()->height = 40;

    parts.world = rt.create("World");
    shapeObject(rt, "Ground", parts.world, {}, Shape::Kind::Box, {200, 200},
                {0.22f, 0.45f, 0.2f, 1}, 0);

    parts.canvas = uiCanvas(rt, "LevelCanvas", 0);
    Object* gpmObj = rt.create("GamePlayManager");
    auto* gpm = gpmObj->add<GamePlayManager>();
    parts.gpm = gpm;
    gpm->uiLayer = parts.canvas;

    UiDef lt;
    lt.anchor = kTop;
    lt.pivot = {0.5f, 0};
    lt.pos = {0, 62};  // the title and the pause button sit below the banner strip
    lt.size = {300, 50};
    gpm->levelText = uiText(rt, "levelText", parts.canvas, "LEVEL 1", lt, 34);

    UiDef pause;
    pause.anchor = kTopRight;
    pause.pivot = {1, 0};
    pause.pos = {-16, 62};
    pause.size = {64, 64};  // clear of a square banner's top edge too
    pause.color = {0.9f, 0.9f, 0.9f, 1};
    withIcon(uiButton(rt, "pauseButton", parts.canvas, "", "GamePlayManager.levelPause", pause),
             "pause");

    UiDef bar;
    bar.anchor = kTop;
    bar.pos = {0, 128};
    bar.size = {400, 24};
    bar.color = {0.1f, 0.1f, 0.1f, 0.8f};
    bar.active = false;
    Object* barObj = uiPanel(rt, "parkingBar", parts.canvas, bar);
    // The manager keeps the dark track, and the green fill is its child, so showing or hiding the
    // track takes the fill with it.
    gpm->parkingBar = barObj->get<Image>();
    UiDef fill;
    fill.anchor = {0, 0};
    fill.pivot = {0, 0};
    fill.size = bar.size;
    fill.color = {0.2f, 0.85f, 0.3f, 1};
    Image* fillImg = uiImage(rt, "parkingBarFill", barObj, fill);
    fillImg->fillMethod = Image::FillMethod::Horizontal;
    // Starts empty; with the horizontal method the amount runs from 0 to 1 across the 400 units.
    fillImg->fillAmount = 0;

    UiDef cnt;
    cnt.anchor = kTopLeft;
    cnt.pivot = {0, 0};
    cnt.pos = {16, 66};  // below the top-left banner slot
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
    // Copied from the counter to keep its anchor, backing colour and hidden start. The counter
    // ends at y = 66 + 60 = 126, so 134 leaves a gap of 8.
    UiDef left = cnt;
    left.pos = {16, 134};
    left.size = {260, 40};
    Text* leftText = uiText(rt, "parkingLeft", parts.canvas, "", left, 24);
    gpm->parkingLeft = leftText->object();

    UiDef health;
    health.anchor = kTopLeft;
    health.pivot = {0, 0};
    health.pos = {16, 184};
    health.size = {250, 40};
    health.color = {0, 0, 0, 0};
    gpm->carHealthUi = uiPanel(rt, "carHealthUi", parts.canvas, health);
    // Marks are 40 wide at steps of 48, so the fifth spans 192 to 232 and still fits the 250 wide
    // holder. A sixth would run past it.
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

    // One definition serves the continue, random and free cash panels, so a change here moves or
    // resizes all three. They start hidden.
    UiDef panel;
    panel.size = {640, 360};
    panel.color = {0.1f, 0.12f, 0.16f, 0.95f};
    panel.active = false;
    gpm->pressToContinuePanel = uiPanel(rt, "pressToContinuePanel", parts.canvas, panel);
    UiDef cont;
    cont.pos = {0, 100};
    cont.size = {300, 70};
    cont.color = {0.95f, 0.75f, 0.1f, 1};
    uiButton(rt, "continueButton", gpm->pressToContinuePanel, "CONTINUE",
             "GamePlayManager.pressContinue", cont);
    gpm->parkedCutsceneUi = uiFullscreen(rt, "parkedCutsceneUi", parts.canvas, {0, 0, 0, 0.2f});
    gpm->randomPanel = uiPanel(rt, "randomPanel", parts.canvas, panel);
    addRandomTryOffer(rt, gpm->randomPanel, nullptr, nullptr, "GamePlayManager.OnDrive");
    gpm->freeCashPanel = uiPanel(rt, "freeCashPanel", parts.canvas, panel);
    UiDef yes = cont;
    // Centres 240 apart with a width of 220 leave a gap of 20 between the two buttons.
    yes.pos = {-120, 100};
    yes.size = {220, 70};
    Button* watch = uiButton(rt, "freeCashWatch", gpm->freeCashPanel, "+500 VIDEO",
                             "GamePlayManager.FreeCashWatchAd", yes);
    yes.pos = {120, 100};
    Button* no = uiButton(rt, "freeCashNo", gpm->freeCashPanel, "NO THANKS",
                          "GamePlayManager.FreeCashNoThanks", yes);
    // Needs both buttons, so it follows their creation.
    markModal(gpm->freeCashPanel, no->object(), watch->object());

    Object* intro = rt.create("CamAnimationClassicParking");
    auto* camAnim = intro->add<CamAnimationClassicParking>();
    camAnim->cam = cam;

    buildLevelServices(rt, gpm, parts.canvas, cam);
    Object* aids = rt.create("ParkingAids");
    auto* parkingAids = aids->add<ParkingAids>();
    parkingAids->beepSource = rt.create("sensorBeep", aids)->add<AudioSource>();
    parkingAids->beepSource->clip = "sensorBeep";
    // The cutscene manager is made inside buildLevelServices, so this lookup has to come after
    // that call.
    if (Object* introObj = rt.find("ParkingCutsceneManager", true)) {
        auto* intro = introObj->get<ParkingCutsceneManager>();
        // A level that opens with the flight needs its moments: fade in, fade out, hand over.
        if (intro && intro->introMoments.empty()) intro->introMoments = {2.0f, 3.0f, 3.5f};
        buildGuideUi(rt, intro ? intro->skipButton : nullptr);
    }

    // References, so the loop below fills the manager's own lists. Mode 0 is beginner, 1 the plain
    // lists, and any other value goes to expert.
    auto& spawns = mode == 0   ? gpm->spawnPosBeginner
                   : mode == 1 ? gpm->spawnPos
                               : gpm->spawnPosExpert;
    auto& missions = mode == 0   ? gpm->missionsBeginner
                     : mode == 1 ? gpm->missions
                                 : gpm->missionsExpert;
    // The bays are painted for the vehicle this run drives (a vehicle tried during a level comes
    // back through a new build of the scene).
    Vec2 footprint{0, 0};
    vehicleFootprint(rt.prefs().getInt(PrefKeys::SelectedVehicleIndex), &footprint);
    for (size_t i = 0; i < file.levels.size(); ++i) {
        // A fitted copy: the file's data stays as loaded, and everything below must read l, or the
        // painted bays and the rest of the level could disagree.
        const LevelDef l = fitBaysToVehicle(file.levels[i], footprint);
        Object* sp = rt.create("spawnPos" + std::to_string(i), parts.world);
        sp->localPosition = l.start.pos;
        sp->localRotation = Quat::yaw(l.start.yaw);
        // Spawn point i belongs to mission i, so the two lists must grow by one in each pass. The
        // point hangs under the world and not the mission, so it stays active while the mission is
        // off.
        spawns.push_back(sp);

        Object* m = buildMission(rt, "mission" + std::to_string(i), parts.world, l);
        buildLevelPrompts(rt, m, l);
        missions.push_back(m);
        parts.missions.push_back(m);
    }
    // These three are made once for the scene and not per level. The rule panel and pause menu
    // share the level canvas and so go dark when it is switched off, which the loading overlay
    // must not.
    buildRulePanel(rt, parts.canvas);
    buildLoadingPanel(rt, gpm);
    buildPauseMenu(rt, parts.canvas);
    return parts;
}
