/*
 * Builds a level's traffic rules and the screen panels that report on them. buildLevelRules makes
 * the crossings first, because stop and yield signs look them up by name, then the signs, lights
 * and traffic cars. A sign becomes a trigger zone with a checker, plus road paint and a picture on
 * a post where its type has them. The type string is matched separately in addChecker, drawMarking
 * and drawSign, so a new type has to be considered in each. buildRulePanel is independent of the
 * level data and creates its panels hidden, for their components to show.
 */
#include "scenes/LevelRules.hpp"

#include <cmath>
#include <map>

#include "engine/Animator.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shape.hpp"
#include "engine/WaypointMover.hpp"
#include "engine/Widgets.hpp"
#include "game/play/Parking.hpp"
#include "game/rules/AiCar.hpp"
#include "game/rules/BikePathOnly.hpp"
#include "game/rules/CurveAdvisorySpeed.hpp"
#include "game/rules/CustomTrafficSignal.hpp"
#include "game/rules/DonotBlock.hpp"
#include "game/rules/DonotEnterSign.hpp"
#include "game/rules/DonotPassSign.hpp"
#include "game/rules/DoubleLine.hpp"
#include "game/rules/DrivingAcademyNotification.hpp"
#include "game/rules/EventsScript.hpp"
#include "game/rules/IndicatorChecker.hpp"
#include "game/rules/NoParkingSign.hpp"
#include "game/rules/ReverseParkingChecker.hpp"
#include "game/rules/RuleToast.hpp"
#include "game/rules/SchoolSpeedLimit.hpp"
#include "game/rules/SignalPhases.hpp"
#include "game/rules/SpeedLimitSign.hpp"
#include "game/rules/StopSign.hpp"
#include "game/rules/TrafficSignalNotifier.hpp"
#include "game/rules/TrafficSignalUIManager.hpp"
#include "game/rules/Uturn.hpp"
#include "game/rules/YieldSign.hpp"
#include "game/rules/ZebraCrossingPeople.hpp"
#include "scenes/UiBuild.hpp"

namespace {
using K = Shape::Kind;
constexpr Color kSignRed{0.8f, 0.08f, 0.08f, 1};
constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr Color kBlack{0.05f, 0.05f, 0.05f, 1};
// Fully transparent: a box in this colour shows just its label.
constexpr Color kNone{0, 0, 0, 0};
constexpr Color kSignBlue{0.1f, 0.3f, 0.75f, 1};
constexpr Color kSignYellow{1.0f, 0.82f, 0.05f, 1};
constexpr Color kSchoolGreen{0.75f, 0.95f, 0.1f, 1};
constexpr Color kRoadYellow{1.0f, 0.8f, 0.1f, 0.9f};
// Draw orders: road paint lies under signs. People, cars and unlit lamps use 3 and lit lamps 4, so
// they come out above both.
constexpr int kMarking = 1, kSign = 2;

// Place and yaw are relative to the parent, so a sign's pieces are laid out around its post and
// road paint around its zone.
Object* piece(Runtime& rt, Object* parent, const std::string& name, Vec3 at, float yaw, K kind,
              Vec2 size, Color c, int order = kSign) {
    return worldShape(rt, name, parent, at, yaw, kind, size, c, order);
}
// The object must carry a Shape, as those made by piece do; the result of get is used unchecked.
void label(Object* o, const std::string& text, Color c) {
    auto* s = o->get<Shape>();
    s->label = text;
    s->labelColor = c;
}
// Gives the number painted on a speed sign, rounded to a whole one: 29.6 reads 30. A limit of 0
// paints the fallback, while addChecker leaves the checker's own default in force, so a fallback
// and its checker's default have to be kept equal.
std::string limitText(float limit, float fallback) {
    float v = limit > 0 ? limit : fallback;
    return std::to_string(static_cast<int>(std::lround(v)));
}

// Two lines of black text on a plate of the given width (labels scale to their box's smaller side,
// so each line gets a square box of its own).
void textLines(Runtime& rt, Object* post, const char* top, const char* bottom, float width) {
    // The two boxes overlap, for example two 3.2 m squares with centres 1.2 m apart, which does
    // not show because they have no colour.
    label(piece(rt, post, "lineTop", {0, 0, 0.6f}, 0, K::Box, {width, width}, kNone), top, kBlack);
    label(piece(rt, post, "lineBottom", {0, 0, -0.6f}, 0, K::Box, {width, width}, kNone), bottom,
          kBlack);
}

// The sign's picture as a driver knows it, seen from above beside the road.
void drawSign(Runtime& rt, Object* post, const SignDef& s) {
    // Each branch draws around the post's origin, with +z as the top of the picture. A type
    // without a branch, such as DoubleLine, leaves the post empty.
    const std::string& t = s.type;
    if (t == "StopSign") {
        label(piece(rt, post, "stopPlate", {}, 0, K::Octagon, {2.2f, 2.2f}, kSignRed), "STOP",
              kWhite);
    } else if (t == "YieldSign") {
        // Point down, white inside a red rim.
        label(piece(rt, post, "yieldPlate", {}, 180, K::Triangle, {2.4f, 2.1f}, kWhite), "YIELD",
              kSignRed);
    } else if (t == "SpeedLimitSign") {
        // Rim and face share a draw order, so the rim has to be created before the smaller face
        // that lies on it. Diameters of 2.2 and 1.7 leave a red ring 0.25 m wide.
        piece(rt, post, "limitRim", {}, 0, K::Circle, {2.2f, 2.2f}, kSignRed);
        piece(rt, post, "limitFace", {}, 0, K::Circle, {1.7f, 1.7f}, kWhite);
        label(piece(rt, post, "limitNumber", {}, 0, K::Box, {1.7f, 1.7f}, kNone),
              limitText(s.limit, 80), kBlack);
    } else if (t == "SchoolSpeedLimit") {
        // The school pentagon over its speed plate.
        piece(rt, post, "schoolBody", {0, 0, 0.45f}, 0, K::Box, {2.6f, 1.6f}, kSchoolGreen);
        // The body reaches from z -0.35 to 1.25 and the roof from 1.25 to 2.25, so the two join
        // into one outline.
        piece(rt, post, "schoolRoof", {0, 0, 1.75f}, 0, K::Triangle, {2.6f, 1.0f}, kSchoolGreen);
        // The text gets a square box of its own: inside the 1.6 m high body it would be scaled to
        // that smaller side and come out smaller.
        label(piece(rt, post, "schoolText", {0, 0, 0.6f}, 0, K::Box, {2.6f, 2.6f}, kNone), "SCHOOL",
              kBlack);
        label(piece(rt, post, "schoolLimit", {0, 0, -0.8f}, 0, K::Box, {1.6f, 1.0f}, kWhite),
              limitText(s.limit, 20), kBlack);
    } else if (t == "CurveAdvisorySpeed") {
        piece(rt, post, "curveDiamond", {0, 0, 0.6f}, 45, K::Box, {1.5f, 1.5f}, kSignYellow);
        // The diamond is a square turned by 45 degrees. The arrow sits on a separate box without
        // that turn, so it stays upright.
        label(piece(rt, post, "curveArrow", {0, 0, 0.6f}, 0, K::Box, {1.4f, 1.4f}, kNone), "\u21B7",
              kBlack);
        label(piece(rt, post, "curveLimit", {0, 0, -0.9f}, 0, K::Box, {1.3f, 0.9f}, kSignYellow),
              limitText(s.limit, 40), kBlack);
    } else if (t == "NoParkingSign") {
        piece(rt, post, "noParkRim", {}, 0, K::Circle, {2.2f, 2.2f}, kSignRed);
        piece(rt, post, "noParkFace", {}, 0, K::Circle, {1.7f, 1.7f}, kSignBlue);
        piece(rt, post, "noParkSlash", {}, 45, K::Box, {0.28f, 1.8f}, kSignRed);
    } else if (t == "DonotBlock") {
        piece(rt, post, "blockRim", {}, 0, K::Box, {3.4f, 3.0f}, kBlack);
        piece(rt, post, "blockPlate", {}, 0, K::Box, {3.2f, 2.8f}, kWhite);
        textLines(rt, post, "DO NOT", "BLOCK", 3.2f);
    } else if (t == "DonotEnterSign") {
        piece(rt, post, "noEntryDisc", {}, 0, K::Circle, {2.2f, 2.2f}, kSignRed);
        piece(rt, post, "noEntryBar", {}, 0, K::Box, {1.5f, 0.4f}, kWhite);
    } else if (t == "DonotPassSign") {
        piece(rt, post, "noPassRim", {}, 0, K::Box, {3.0f, 3.4f}, kBlack);
        piece(rt, post, "noPassPlate", {}, 0, K::Box, {2.8f, 3.2f}, kWhite);
        textLines(rt, post, "DO NOT", "PASS", 2.8f);
    } else if (t == "BikePathOnly") {
        label(piece(rt, post, "bikeDisc", {}, 0, K::Circle, {2.2f, 2.2f}, kSignBlue), "BIKE",
              kWhite);
    } else if (t == "Uturn") {
        piece(rt, post, "uTurnRim", {}, 0, K::Box, {2.1f, 2.1f}, kBlack);
        label(piece(rt, post, "uTurnPlate", {}, 0, K::Box, {1.9f, 1.9f}, kWhite), "\u21B6", kBlack);
    } else if (t == "ReverseParkingChecker") {
        label(piece(rt, post, "reversePlate", {0, 0, 0.4f}, 0, K::Box, {1.6f, 1.6f}, kSignBlue),
              "P", kWhite);
        piece(rt, post, "reverseNote", {0, 0, -0.9f}, 0, K::Box, {2.4f, 0.9f}, kWhite);
        // The note is only 0.9 m high, so the text again uses a transparent square of the full
        // width to stay large enough to read.
        label(piece(rt, post, "reverseText", {0, 0, -0.9f}, 0, K::Box, {2.4f, 2.4f}, kNone),
              "REVERSE", kBlack);
    } else if (t == "IndicatorChecker") {
        // addChecker reads the same leftTurn flag, so the arrow shown and the indicator asked for
        // agree.
        label(piece(rt, post, "turnDisc", {}, 0, K::Circle, {2.0f, 2.0f}, kSignBlue),
              s.leftTurn ? "\u2190" : "\u2192", kWhite);
    }
}

// What the road itself shows inside the volume.
void drawMarking(Runtime& rt, Object* zone, const SignDef& s) {
    // The zone's local z runs the way it faces and x across it, so +hz is its far end and +hx its
    // right edge.
    const float hx = s.size.x * 0.5f, hz = s.size.y * 0.5f;
    const std::string& t = s.type;
    if (t == "StopSign") {
        // The line lies just inside the far end: in a zone 4 m long it covers z 1.45 to 1.95.
        piece(rt, zone, "stopLine", {0, 0, hz - 0.3f}, 0, K::Box, {s.size.x, 0.5f}, kWhite,
              kMarking);
    } else if (t == "YieldSign") {
        // Each tooth stands in the middle of a fifth of the width: at 6 m wide they are at x -2.4,
        // -1.2, 0, 1.2 and 2.4.
        for (int i = 0; i < 5; ++i)
            piece(rt, zone, "yieldTooth" + std::to_string(i),
                  {-hx + s.size.x * (i + 0.5f) / 5, 0, hz - 0.5f}, 180, K::Triangle, {0.6f, 0.7f},
                  kWhite, kMarking);
    } else if (t == "DoubleLine") {
        piece(rt, zone, "lineLeft", {-0.15f, 0, 0}, 0, K::Line, {0.12f, s.size.y}, kRoadYellow,
              kMarking);
        piece(rt, zone, "lineRight", {0.15f, 0, 0}, 0, K::Line, {0.12f, s.size.y}, kRoadYellow,
              kMarking);
        // Returning here skips the faint outline below, so the painted lines stand alone.
        return;
    } else if (t == "DonotBlock") {
        // The hatch runs along the diagonals. A 6 by 4 m box gives an angle of about 56.3 degrees
        // from z and a length of about 7.2 m; the second line has the opposite angle. 57.3 turns
        // radians into degrees.
        piece(rt, zone, "boxHatchA", {}, std::atan2(s.size.x, s.size.y) * 57.3f, K::Line,
              {0.2f, std::hypot(s.size.x, s.size.y)}, kRoadYellow, kMarking);
        piece(rt, zone, "boxHatchB", {}, -std::atan2(s.size.x, s.size.y) * 57.3f, K::Line,
              {0.2f, std::hypot(s.size.x, s.size.y)}, kRoadYellow, kMarking);
        piece(rt, zone, "boxEdge", {}, 0, K::Outline, s.size, kRoadYellow, kMarking);
        // The yellow edge already marks the box, so the faint outline is left out.
        return;
    } else if (t == "BikePathOnly") {
        piece(rt, zone, "bikeLane", {}, 0, K::Box, s.size, {0.1f, 0.55f, 0.25f, 0.45f}, kMarking);
    } else if (t == "NoParkingSign") {
        piece(rt, zone, "noParkEdge", {hx - 0.2f, 0, 0}, 0, K::Line, {0.15f, s.size.y}, kRoadYellow,
              kMarking);
    }
    // Every rule's stretch is faintly outlined so the driver can see where it applies.
    piece(rt, zone, "zoneEdge", {}, 0, K::Outline, s.size, {1, 1, 1, 0.22f}, kMarking);
}

// Adds the checker that the type names and returns it, or null for a type it does not know. A
// limit is passed on only when it is above zero; otherwise the checker keeps its default.
Component* addChecker(Object* o, const SignDef& s) {
    const std::string& t = s.type;
    if (t == "StopSign") return o->add<StopSign>();
    if (t == "YieldSign") return o->add<YieldSign>();
    if (t == "SpeedLimitSign") {
        auto* c = o->add<SpeedLimitSign>();
        if (s.limit > 0) c->speedLimit = s.limit;
        return c;
    }
    if (t == "SchoolSpeedLimit") {
        auto* c = o->add<SchoolSpeedLimit>();
        if (s.limit > 0) c->schoolSpeedLimit = s.limit;
        return c;
    }
    if (t == "CurveAdvisorySpeed") {
        auto* c = o->add<CurveAdvisorySpeed>();
        if (s.limit > 0) c->curveSpeedLimit = s.limit;
        return c;
    }
    if (t == "NoParkingSign") return o->add<NoParkingSign>();
    if (t == "DonotBlock") return o->add<DonotBlock>();
    if (t == "DonotEnterSign") return o->add<DonotEnterSign>();
    if (t == "DonotPassSign") return o->add<DonotPassSign>();
    if (t == "DoubleLine") return o->add<DoubleLine>();
    if (t == "BikePathOnly") return o->add<BikePathOnly>();
    if (t == "Uturn") return o->add<Uturn>();
    if (t == "ReverseParkingChecker") return o->add<ReverseParkingChecker>();
    if (t == "IndicatorChecker") {
        auto* c = o->add<IndicatorChecker>();
        c->currentIndicatorType = s.leftTurn ? IndicatorChecker::IndicatorType::LeftTurn
                                             : IndicatorChecker::IndicatorType::RightTurn;
        return c;
    }
    return nullptr;
}

ZebraCrossingPeople* buildCrossing(Runtime& rt, Object* parent, const CrossingDef& cd) {
    Object* o = rt.create(cd.name, parent);
    o->localPosition = cd.at.pos;
    o->localRotation = Quat::yaw(cd.at.yaw);
    // About one stripe per metre of width and at least two. Each fills half its share, so gaps are
    // as wide as stripes: a crossing 8 m wide gets 8 stripes of 0.5 m, the first centred at x
    // -3.5.
    const int stripes = std::max(2, static_cast<int>(cd.size.x / 1.0f));
    for (int i = 0; i < stripes; ++i)
        piece(rt, o, "stripe" + std::to_string(i),
              {-cd.size.x * 0.5f + cd.size.x * (i + 0.5f) / stripes, 0, 0}, 0, K::Box,
              {cd.size.x / stripes * 0.5f, cd.size.y}, kWhite, kMarking);
    auto* zebra = o->add<ZebraCrossingPeople>();
    zebra->people = rt.create("people", o);
    for (size_t p = 0; p < cd.people.size(); ++p) {
        const PersonDef& pd = cd.people[p];
        Object* person = piece(rt, zebra->people, "person" + std::to_string(p), {}, 0, K::Circle,
                               {0.7f, 0.7f}, {0.95f, 0.7f, 0.45f, 1}, 3);
        // Set as a world position, so the crossing's own place and yaw do not shift it. The path
        // needs at least one point, since front on an empty vector is undefined.
        person->setPosition(pd.path.front());
        person->add<Animator>();
        auto* mover = person->add<WaypointMover>();
        // Unlike a traffic car's mover, this one is not given playOnStart here.
        mover->speed = pd.speed;
        mover->setPath(WaypointPath{pd.path});
    }
    zebra->peopleHalt = rt.create("peopleHalt", o);
    // A red bar across the road 0.6 m before the stripes: on a crossing 4 m deep its centre is at
    // z -2.6. It is switched off right after being made and handed to the crossing component.
    zebra->trafficHalt = piece(rt, o, "trafficHalt", {0, 0, -cd.size.y * 0.5f - 0.6f}, 0, K::Box,
                               {cd.size.x, 0.35f}, kSignRed, kMarking);
    zebra->trafficHalt->setActive(false);
    return zebra;
}

// Builds a light as one object whose trigger box is the approach, with the stop line at the far
// end and the lamp head beside it. The lamps and the timed phases go to SignalPhases.
void buildLight(Runtime& rt, Object* parent, const LightDef& ld) {
    Object* o = rt.create(ld.name, parent);
    o->localPosition = ld.at.pos;
    o->localRotation = Quat::yaw(ld.at.yaw);
    o->add<CustomTrafficSignal>();
    auto* box = o->add<BoxCollider>();
    box->size = ld.size;
    box->isTrigger = true;
    piece(rt, o, "stopLine", {0, 0, ld.size.y * 0.5f - 0.3f}, 0, K::Box, {ld.size.x, 0.5f}, kWhite,
          kMarking);
    // The head's centre is 1.2 m outside the approach's right edge; being 0.9 m wide, it leaves
    // 0.75 m free between them.
    Object* head = piece(rt, o, "lightHead", {ld.size.x * 0.5f + 1.2f, 0, ld.size.y * 0.5f}, 0,
                         K::Box, {0.9f, 2.5f}, {0.08f, 0.08f, 0.08f, 1});
    auto* phases = o->add<SignalPhases>();
    const Color lit[3] = {{1, 0.1f, 0.1f, 1}, {1, 0.8f, 0.1f, 1}, {0.1f, 0.95f, 0.3f, 1}};
    const char* names[3] = {"red", "yellow", "green"};
    // The order red, yellow, green is the numbering that LightPhaseDef::light uses, so the lamps
    // must be pushed in this order. They stand at z 0.8, 0 and -0.8, red at the top.
    for (int i = 0; i < 3; ++i) {
        Vec3 at{0, 0, 0.8f - 0.8f * i};
        piece(rt, head, std::string(names[i]) + "Off", at, 0, K::Circle, {0.6f, 0.6f},
              {0.25f, 0.25f, 0.25f, 1}, 3);
        // The lit disc is slightly larger and one order higher than the grey one, so it covers it
        // when switched on. All three start switched off.
        Object* lamp = piece(rt, head, names[i], at, 0, K::Circle, {0.65f, 0.65f}, lit[i], 4);
        lamp->setActive(false);
        phases->lamps.push_back(lamp);
    }
    for (const LightPhaseDef& p : ld.phases) phases->phases.push_back({p.light, p.seconds});
    Object* notifier = rt.create("TrafficSignalNotifier", o);
    notifier->add<TrafficSignalNotifier>();
}

// Builds a car that follows its path by itself. The path must have at least one point, because the
// first one is the starting place.
void buildTrafficCar(Runtime& rt, Object* parent, const TrafficDef& td) {
    Object* car = piece(rt, parent, td.name, {}, 0, K::Box, td.size, td.color, 3);
    car->tag = "TrafficCar";
    car->get<Shape>()->look = "car";
    car->setPosition(td.path.front());
    auto* rb = car->add<Rigidbody>();
    // Kinematic, so collisions do not push the car off its path; the mover alone sets where it
    // goes.
    rb->isKinematic = true;
    car->add<BoxCollider>()->size = td.size;
    car->add<Animator>();
    // Both scripts are cast to their shared base because the two branches of the choice need one
    // type. Any kind other than EventsScript becomes an AiCar.
    AiSwitch* ai = td.kind == "EventsScript" ? static_cast<AiSwitch*>(car->add<EventsScript>())
                                             : static_cast<AiSwitch*>(car->add<AiCar>());
    auto* mover = car->add<WaypointMover>();
    mover->speed = td.speed;
    mover->loop = td.loop;
    mover->playOnStart = true;
    mover->setPath(WaypointPath{td.path});
    // Copied out so that the callback holds plain numbers and no reference to the level data,
    // which may be gone by the time the car drives.
    const int on = td.aiOn, off = td.aiOff;
    // The mover and the switch share the car, so the event cannot outlive its listener.
    mover->onPointReached = [ai, on, off](int point) {
        // The default of -1 matches no path index, so such a car never switches. If both name the
        // same point, the off call comes last and wins.
        if (point == on) ai->OnAIBoolTrue();
        if (point == off) ai->OnAIBoolFalse();
    };
}
}  // namespace

// Creates the notification panel, the verdict note and the signal widget under the given canvas
// and stores their parts in the components that show them. The panels and the signal lamps start
// inactive. Positions assume a 1280 by 720 layout with y growing downwards.
void buildRulePanel(Runtime& rt, Object* canvas) {
    Object* o = rt.createUi("DrivingAcademyNotification", canvas);
    o->rect.anchor = {0, 0};
    o->rect.pivot = {0, 0};
    o->rect.size = {1280, 720};
    auto* panel = o->add<DrivingAcademyNotification>();
    // The hit warning, shown from the levels where hits count: a dark plate beside the spot
    // counter, so it reads on any ground and leaves the left column whole for a square banner
    // (the column below the counter also takes the spots-left line and the damage marks).
    UiDef hit;
    hit.anchor = kTopLeft;
    hit.pivot = {0, 0};
    hit.pos = {186, 66};
    hit.size = {214, 60};
    hit.color = {0.06f, 0.07f, 0.1f, 0.85f};
    hit.active = false;
    panel->hitUi = uiPanel(rt, "hitUi", o, hit);
    // The text box is 20 units narrower than its plate, which leaves a margin of 10 on each side.
    Text* hitText = uiText(rt, "hitUiText", panel->hitUi, "WATCH OUT, DON'T HIT CARS",
                           {{0.5f, 0.5f}, {0, 0}, {hit.size.x - 20, hit.size.y}}, 18);
    hitText->bold = true;
    hitText->color = {1.0f, 0.5f, 0.45f, 1};
    UiDef pen;
    pen.anchor = kTopRight;
    pen.pivot = {1, 0};
    pen.pos = {-100, 12};
    pen.size = {110, 60};
    pen.color = {0.8f, 0.1f, 0.1f, 0.95f};
    pen.active = false;
    panel->penaltyPanel = uiPanel(rt, "penaltyPanel", o, pen);
    // The panel stores the text's object, not the Text itself, hence the object call at the end.
    panel->penaltyText =
        uiText(rt, "penaltyText", panel->penaltyPanel, "-0", {{0.5f, 0.5f}, {0, 0}, pen.size}, 34)
            ->object();
    // The report card: a checker's message beside the picture of its sign, just above the verdict
    // note so the two read as one notification.
    UiDef card;
    card.anchor = kTop;
    card.pivot = {0.5f, 0};
    card.pos = {0, 140};
    card.size = {760, 52};
    card.color = verdictColor(true);
    card.active = false;
    panel->reportCard = uiPanel(rt, "reportCard", o, card);
    UiDef img;
    img.anchor = kLeft;
    img.pivot = {0, 0.5f};
    img.pos = {8, 0};
    img.size = {46, 46};
    panel->trafficSignImg = uiImage(rt, "trafficSignImg", panel->reportCard, img);
    panel->trafficSignImg->raycastTarget = false;
    // Pushed in the order of TrafficSigns, so the enum value is the index of its picture. The
    // bound has to grow with the enum, or a new sign would have no entry.
    for (int s = 0; s <= 15; ++s)
        panel->signsSprites.push_back(std::string("sign") + signName(static_cast<TrafficSigns>(s)));
    // Shifted right and narrower than the card, so a long message does not run under the picture
    // at the left end.
    panel->reportText =
        uiText(rt, "reportText", panel->reportCard, "", {{0.5f, 0.5f}, {27, 0}, {690, 52}}, 24)
            ->object();

    // The verdict note, low in the middle where the eye goes between the road and the controls.
    UiDef toast;
    toast.anchor = kBottom;
    toast.pivot = {0.5f, 1};
    toast.pos = {0, -170};
    toast.size = {760, 48};
    toast.color = {0.12f, 0.45f, 0.2f, 0.92f};
    toast.active = false;
    Object* toastObj = rt.createUi("RuleToast", canvas);
    auto* t = toastObj->add<RuleToast>();
    t->toast = uiPanel(rt, "ruleToast", toastObj, toast);
    t->toastText =
        uiText(rt, "ruleToastText", t->toast, "", {{0.5f, 0.5f}, {0, 0}, toast.size}, 22)->object();

    // The signal widget of the light whose approach the car is in.
    Object* sigObj = rt.createUi("TrafficSignalUIManager", canvas);
    auto* sig = sigObj->add<TrafficSignalUIManager>();
    UiDef box;
    box.anchor = kRight;
    box.pivot = {1, 0.5f};
    box.pos = {-20, -60};
    box.size = {70, 190};
    box.color = {0.08f, 0.08f, 0.08f, 0.95f};
    box.active = false;
    sig->Signal = uiPanel(rt, "Signal", sigObj, box);
    const Color lit[3] = {{1, 0.1f, 0.1f, 1}, {1, 0.8f, 0.1f, 1}, {0.1f, 0.95f, 0.3f, 1}};
    const char* names[3] = {"signalRed", "signalYellow", "signalGreen"};
    // The same order as the lamps of a light in the world: red, yellow, green from the top, at y
    // 35, 95 and 155 in a box 190 high.
    for (int i = 0; i < 3; ++i) {
        UiDef lamp;
        lamp.anchor = kTop;
        lamp.pos = {0, 35.0f + 60.0f * i};
        lamp.size = {48, 48};
        lamp.color = lit[i];
        lamp.active = false;
        sig->SignalLights.push_back(uiPanel(rt, names[i], sig->Signal, lamp));
    }
}

// Lets other code draw a sign's picture on a post it made itself, without a trigger zone or
// checker.
void buildSignPicture(Runtime& rt, Object* post, const SignDef& s) {
    drawSign(rt, post, s);
}

// Sets up the rules under the mission object. The goal may be null or have no Parking component; a
// reverse-parking guard then stays under the common rules object.
void buildLevelRules(Runtime& rt, Object* mission, const LevelDef& l, Object* goal) {
    // A level without any of these gets no TrafficRules object at all.
    if (l.signs.empty() && l.crossings.empty() && l.lights.empty() && l.traffic.empty()) return;
    Object* rules = rt.create("TrafficRules", mission);
    std::map<std::string, ZebraCrossingPeople*> crossings;
    // Kept by name for the signs below; if two crossings share a name, signs get the later one.
    for (const CrossingDef& cd : l.crossings) crossings[cd.name] = buildCrossing(rt, rules, cd);
    Parking* spots = goal ? goal->get<Parking>() : nullptr;
    for (const SignDef& s : l.signs) {
        Object* parent = rules;
        // The guard's zone becomes a child of the spot it watches, so it is active only while that
        // spot is.
        if (s.type == "ReverseParkingChecker" && spots &&
            s.spot < static_cast<int>(spots->parkingSpot.size()))
            parent = spots->parkingSpot[s.spot];
        Object* zone = rt.create(s.name, parent);
        // World position and rotation are set after parenting, so the zone lands where the level
        // data puts it, whether its parent is the rules object or a parking spot.
        zone->setPosition(s.at.pos);
        zone->setRotation(Quat::yaw(s.at.yaw));
        auto* box = zone->add<BoxCollider>();
        box->size = s.size;
        box->isTrigger = true;
        Component* checker = addChecker(zone, s);
        if (!s.zebra.empty()) {
            // Only stop and yield checkers take a crossing; for any other type, or a null checker,
            // both casts give null and the name is ignored.
            if (auto* stop = dynamic_cast<StopSign*>(checker))
                stop->zebraCrossing = crossings[s.zebra];
            if (auto* yield = dynamic_cast<YieldSign*>(checker))
                yield->zebraCrossing = crossings[s.zebra];
        }
        if (s.type != "ReverseParkingChecker") drawMarking(rt, zone, s);
        if (s.type == "DoubleLine") continue;  // the marking is the sign
        // The post belongs to the rules object, not to the zone, so a reverse guard's sign does
        // not depend on its spot being active.
        Object* post = rt.create(s.name + "Sign", rules);
        if (s.hasPost) {
            post->setPosition(s.post.pos);
        } else {
            Vec3 right = Quat::yaw(s.at.yaw).rotate({1, 0, 0});
            // By default the post stands to the right of the zone, 1.6 m past its edge: 4.6 m from
            // the centre when the zone is 6 m wide.
            post->setPosition(s.at.pos + right * (s.size.x * 0.5f + 1.6f));
        }
        drawSign(rt, post, s);
    }
    for (const LightDef& ld : l.lights) buildLight(rt, rules, ld);
    for (const TrafficDef& td : l.traffic) buildTrafficCar(rt, rules, td);
}
