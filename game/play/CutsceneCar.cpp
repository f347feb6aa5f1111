/*
 * Plays the demonstration car's part in a lesson cutscene. A chain of scheduled calls, begun in
 * start, releases the brake lights and then sets the path mover going; after that, outside calls
 * switch lights, pause the car or redirect the camera. The car never moves the camera itself: it
 * writes the target point and progress into CamLerp, which does the flying on its physics steps.
 */
#include "game/play/CutsceneCar.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "engine/WaypointMover.hpp"
#include "game/play/CamLerp.hpp"

namespace {
// Tolerates null, so a car laid out without some of its light objects still plays its cutscene.
void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

CutsceneCar* CutsceneCar::instance() {
    return firstInstance<CutsceneCar>();
}
void CutsceneCar::awake() {
    claimFirstInstance(this);
}
void CutsceneCar::onDestroy() {
    releaseFirstInstance(this);
}

void CutsceneCar::describe(Describe& d) {
    d.field("carSpline", carSpline);
    d.field("carBrakesParent", carBrakesParent);
    d.field("carLeftIndicatorParent", carLeftIndicatorParent);
    d.field("carRightIndicatorParent", carRightIndicatorParent);
    d.op("rightIndicatorOn", [this] { rightIndicatorOn(); });
    d.op("leftIndicatorOn", [this] { leftIndicatorOn(); });
    d.op("rightIndicatorOFF", [this] { rightIndicatorOFF(); });
    d.op("leftIndicatorOFF", [this] { leftIndicatorOFF(); });
    d.op("brakesOn", [this] { brakesOn(); });
    d.op("brakesOFF", [this] { brakesOFF(); });
    d.op("StartMoving", [this] { StartMoving(); });
    d.op("Move", [this] { Move(); });
    d.op("pauseCar", [this] { pauseCar(); });
    d.opFloat("pauseCarFor", [this](float t) { pauseCar(t); });
    d.opFloat("lerpToCar", [this](float t) { lerpToCar(t); });
    d.op("lerpCamToCar", [this] { lerpCamToCar(); });
    d.opFloat("lerpToCamPoint", [this](float i) { lerpToCamPoint(i); });
}

void CutsceneCar::start() {
    brakesOn();
    rt().scheduler.invoke(this, "StartMoving", kBrakesBeforeStart, [this] { StartMoving(); });
}

void CutsceneCar::rightIndicatorOn() {
    show(carRightIndicatorParent, true);
}
void CutsceneCar::leftIndicatorOn() {
    show(carLeftIndicatorParent, true);
}
void CutsceneCar::rightIndicatorOFF() {
    show(carRightIndicatorParent, false);
}
void CutsceneCar::leftIndicatorOFF() {
    show(carLeftIndicatorParent, false);
}
void CutsceneCar::brakesOn() {
    show(carBrakesParent, true);
}
void CutsceneCar::brakesOFF() {
    show(carBrakesParent, false);
}

// Second link of the start chain: the lights go out 1.0 after start, and Move follows 0.75 later,
// at 1.75 in all.
void CutsceneCar::StartMoving() {
    brakesOFF();
    rt().scheduler.invoke(this, "Move", kStartToMove, [this] { Move(); });
}

void CutsceneCar::Move() {
    if (carSpline) carSpline->startMoving();
}

void CutsceneCar::pauseCar() {
    if (carSpline) carSpline->pause(0);
}

void CutsceneCar::pauseCar(float time) {
    if (carSpline) carSpline->pause(time);
}

// Only schedules the camera's return, so the caller goes on at once; a camera move made in the
// meantime stands until the delay has run out.
void CutsceneCar::lerpToCar(float time) {
    rt().scheduler.invoke(this, "lerpCamToCar", time, [this] { lerpCamToCar(); });
}

void CutsceneCar::lerpCamToCar() {
    if (auto* cam = CamLerp::instance()) {
        // Progress must go back to 0 along with the new point; with t left at 1 the camera would
        // jump there in a single step.
        cam->t = 0;
        cam->num = 0;  // point 0 is the car's own point
    }
}

void CutsceneCar::lerpToCamPoint(float index) {
    if (auto* cam = CamLerp::instance()) {
        cam->t = 0;
        // The fraction is dropped, so 2.9 selects point 2. An index beyond the path is not caught
        // here but clamped by CamLerp when it picks the child.
        cam->num = static_cast<int>(index);
    }
}
