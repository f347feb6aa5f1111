/*
 * Runs a parking spot from first fit to level end. Trigger contact feeds the bay measurement; once
 * the bay reports the vehicle in, time slows, drag rises and startBar lets update fill the shared
 * bar. A full bar either passes control to Parking for the next spot or finishes the level through
 * two scheduled steps, the cutscene and then levelComplete.
 */
#include "game/play/ClassicParkingSpot.hpp"

#include <algorithm>

#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/ParkedCutscene.hpp"
#include "game/play/Parking.hpp"
#include "game/play/VehicleControl.hpp"

BoxCollider* ClassicParkingSpot::trigger() const {
    return obj().get<BoxCollider>();
}

void ClassicParkingSpot::describe(Describe& d) {
    d.field("arrow", arrow);
    d.field("square", square);
    d.field("animateArrow", animateArrow);
    d.field("isReverseParkingSpot", isReverseParkingSpot);
    d.field("reverseParkingCheckingCollider", reverseParkingCheckingCollider);
    d.field("fill", fill);
    d.field("inside", inside);
    d.field("startBar", startBar);
    d.field("isCarParked", isCarParked);
    bay.describe(d);
    d.op("startParkedCutscene", [this] { startParkedCutscene(); });
    d.op("carParked", [this] { carParked(); });
}

// The bay takes its rule from the layout flag here, before any measurement, and the bar starts
// from empty for this spot.
void ClassicParkingSpot::onEnable() {
    bay.rule.reverse = isReverseParkingSpot;
    if (isReverseParkingSpot && reverseParkingCheckingCollider)
        reverseParkingCheckingCollider->setActive(true);
    fill = ParkedCutscene::barFill();
    if (fill) fill->fillAmount = 0;
}

void ClassicParkingSpot::onTriggerStay(Collider& other) {
    if (other.object()->tag != "Car") return;
    if (BoxCollider* box = trigger()) bay.measure(*box, other);
    // Nothing in this class clears inside, so the slowdown and the bar start once per spot,
    // however often the vehicle leaves and returns.
    if (!bay.in() || inside || isCarParked) return;
    if (animateArrow) animateArrow->setActive(false);
    inside = true;
    startBar = true;
    ParkedCutscene::showBar(true);
    VehicleControl::setDrag(VehicleControl::carOf(other), 30.0f);
    rt().clock.timeScale = 0.2f;
}

void ClassicParkingSpot::onTriggerExit(Collider& other) {
    if (other.object()->tag == "Car") bay.lost();
}

// Without a Parking instance, or with an empty list, the spot counts as the last one. A false
// result therefore proves that Parking exists, which is why barFull calls nextSpot without a null
// check.
bool ClassicParkingSpot::isLastSpot() const {
    Parking* p = Parking::instance();
    if (!p || p->parkingSpot.empty()) return true;
    return p->parkingSpot.back() == object();
}

void ClassicParkingSpot::update() {
    if (!startBar || isCarParked) return;
    // The bar may not have been found in onEnable, so the lookup is repeated until it succeeds.
    if (!fill) fill = ParkedCutscene::barFill();
    if (!fill) return;
    // Per frame, not per second: the slowed clock does not slow the bar.
    fill->fillAmount += ParkedCutscene::kFillPerFrame;
    if (fill->fillAmount >= 1.0f) barFull();
}

void ClassicParkingSpot::barFull() {
    startBar = false;
    if (!isLastSpot()) {
        fill->fillAmount = 0;
        rt().clock.timeScale = 1;
        Parking::instance()->nextSpot();
        return;
    }
    Object* car = ParkedCutscene::playerCar();
    VehicleControl::thirdPersonCamera(car);
    if (auto* arrows = ArrowManager::instance()) arrows->hideArrow();
    if (Parking* p = Parking::instance()) {
        int n = static_cast<int>(p->parkingSpot.size());
        p->setCounterText(std::to_string(n) + "/" + std::to_string(n));
    }
    // From here on both update and onTriggerStay return early, so the ending cannot be started a
    // second time.
    isCarParked = true;
    VehicleControl::setDrag(car, 50.0f);
    rt().clock.timeScale = 1;
    rt().scheduler.invoke(this, "startParkedCutscene", 0.05f, [this] { startParkedCutscene(); });
}

void ClassicParkingSpot::startParkedCutscene() {
    VehicleControl::showDashboard(ParkedCutscene::playerCar(), false);
    ParkedCutscene::begin();
    rt().scheduler.invoke(this, "carParked", kCutsceneDelay, [this] { carParked(); });
}

void ClassicParkingSpot::carParked() {
    if (auto* gpm = GamePlayManager::instance()) gpm->levelComplete();
}
