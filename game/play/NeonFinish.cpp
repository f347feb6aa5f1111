/*
 * Turns contact with the target's trigger into the end of a level. Stay contacts from a "Car"
 * collider are measured by bay, which leads to carIn or carOut; carIn either schedules the end
 * directly or starts the bar, and update then fills it frame by frame. A full bar on the last
 * target leads to carParked, by way of the cutscene for a lone one, and carParked reports
 * completion. The flags startBar, inside and isCarParked guard these stages against repeats.
 */
#include "game/play/NeonFinish.hpp"

#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/DrivingGameplayMission.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/ParkedCutscene.hpp"
#include "game/play/Parking.hpp"
#include "game/play/VehicleControl.hpp"
#include "game/play/checkpointAnimate.hpp"
#include "game/shell/PrefKeys.hpp"

void NeonFinish::describe(Describe& d) {
    d.field("neonObject", neonObject);
    d.field("parkHereSprite", parkHereSprite);
    d.field("isCarParked", isCarParked);
    d.field("isMultiparking", isMultiparking);
    d.field("startBar", startBar);
    d.field("inside", inside);
    d.field("mode", mode);
    d.field("i", i);
    bay.describe(d);
    d.op("awi", [this] { awi(); });
    d.op("startParkedCutscene", [this] { startParkedCutscene(); });
    d.op("carParked", [this] { carParked(); });
}

void NeonFinish::onEnable() {
    mode = static_cast<float>(rt().prefs().getInt(PrefKeys::Mode));
    Image* fill = ParkedCutscene::barFill();
    // Checked only on enabling, so a sequence that appears later goes unnoticed until the next
    // enable.
    if (Parking::instance()) {
        isMultiparking = true;
        if (fill) fill->fillAmount = 0;
    }
    if (mode == 0 && fill) fill->fillAmount = 0;
    isCarParked = false;
    parkHereSprite = obj().child(0);
    // Clears an earlier timer first so that enabling again cannot leave two repeating steps
    // running.
    rt().scheduler.cancel(this, "awi");
    rt().scheduler.invokeRepeating(this, "awi", 0, kChaseStep, [this] { awi(); });
}

void NeonFinish::onDisable() {
    rt().scheduler.cancel(this, "awi");
}

void NeonFinish::awi() {
    chaseStep(neonObject, i);
}

void NeonFinish::beginBar(Object* car, float drag) {
    inside = true;
    ParkedCutscene::showBar(true);
    VehicleControl::setDrag(car, drag);
    startBar = true;
}

void NeonFinish::onTriggerStay(Collider& other) {
    if (other.object()->tag != "Car") return;
    auto* box = obj().get<BoxCollider>();
    // Measured before in() is asked, so carIn acts on this contact's result. Without a box there
    // is no new measurement.
    if (box && bay.measure(*box, other) == ParkingBay::Change::WentOut) carOut();
    if (bay.in()) carIn(VehicleControl::carOf(other));
}

void NeonFinish::carIn(Object* car) {
    // Stay contacts keep coming while the vehicle stands here; this lets only the first one start
    // the bar and set the drag.
    if (inside) return;
    if (mode == 1 && !isMultiparking && !isCarParked) {
        // A lone target in Average ends the level once the vehicle is in, without bar or cutscene.
        inside = true;
        isCarParked = true;
        if (parkHereSprite) parkHereSprite->setActive(false);
        VehicleControl::setDrag(car, 12.0f);
        if (auto* arrows = ArrowManager::instance()) arrows->hideArrow();
        rt().clock.timeScale = 0.2f;
        rt().scheduler.invoke(this, "carParked", 0.05f, [this] { carParked(); });
    } else if (mode == 1 && isMultiparking && !isCarParked) {
        beginBar(car, 5.0f);
    } else if (mode == 0 && !isCarParked) {
        beginBar(car, 10.0f);
    }
}

void NeonFinish::onTriggerExit(Collider& other) {
    if (other.object()->tag != "Car") return;
    if (bay.lost() == ParkingBay::Change::WentOut) carOut();
}

void NeonFinish::carOut() {
    // Leaving matters only in a sequence, and only until isCarParked is set. A lone Beginner
    // target returns here, so its bar goes on filling once begun.
    if (!isMultiparking || isCarParked) return;
    startBar = false;
    if (Image* f = ParkedCutscene::barFill()) f->fillAmount = 0;
    ParkedCutscene::showBar(false);
    inside = false;
}

bool NeonFinish::lastOfSequence() const {
    Parking* p = Parking::instance();
    // With three spots, index 2 is the last. No sequence at all also counts as last, and so does
    // an empty one.
    return !p || p->currentSpot >= static_cast<int>(p->parkingSpot.size()) - 1;
}

void NeonFinish::parkedLook(float drag) {
    isCarParked = true;
    if (parkHereSprite) parkHereSprite->setActive(false);
    VehicleControl::setDrag(ParkedCutscene::playerCar(), drag);
}

void NeonFinish::update() {
    if (!startBar) return;
    if (isMultiparking) {
        if (isCarParked || !ParkedCutscene::fillStep()) return;
        // Stops the filling even when more spots follow; only the last spot goes on to end the
        // level here.
        startBar = false;
        if (lastOfSequence()) {
            parkedLook(50.0f);
            rt().clock.timeScale = 0.2f;
            rt().scheduler.invoke(this, "carParked", 0.05f, [this] { carParked(); });
        }
    } else if (mode == 0) {
        if (!ParkedCutscene::fillStep()) return;
        startBar = false;
        parkedLook(50.0f);
        rt().scheduler.invoke(this, "startParkedCutscene", 0.05f,
                              [this] { startParkedCutscene(); });
    }
}

void NeonFinish::startParkedCutscene() {
    if (auto* mission = DrivingGameplayMission::instance(); mission && mission->parkingZone)
        mission->parkingZone->setActive(false);
    ParkedCutscene::begin();
    rt().scheduler.invoke(this, "carParked", kCutsceneDelay, [this] { carParked(); });
}

void NeonFinish::carParked() {
    if (auto* gpm = GamePlayManager::instance()) gpm->levelComplete();
}
