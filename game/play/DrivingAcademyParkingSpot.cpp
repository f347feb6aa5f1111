/*
 * Takes the vehicle out of the player's hands as soon as it stands in the bay and finishes the
 * parking by itself. Trigger contact measures the bay until arrive sets isTriggered; arrive then
 * shuts the vehicle down, glides it to a parked pose and schedules the cutscene, which in turn
 * schedules levelComplete. The pose depends on the selected vehicle, whose index is read once in
 * start.
 */
#include "game/play/DrivingAcademyParkingSpot.hpp"

#include <spdlog/spdlog.h>

#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/play/DrivingGameplayMission.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/ParkedCutscene.hpp"
#include "game/play/VehicleControl.hpp"
#include "game/play/checkpointAnimate.hpp"
#include "game/shell/PrefKeys.hpp"

void DrivingAcademyParkingSpot::describe(Describe& d) {
    d.field("neon", neon);
    d.field("lerpTransfoms", lerpTransfoms);
    d.field("carIndex", carIndex);
    d.field("isTriggered", isTriggered);
    d.field("i", i);
    bay.describe(d);
    d.op("animateBoders", [this] { animateBoders(); });
    d.op("startParkedCutscene", [this] { startParkedCutscene(); });
    d.op("carParked", [this] { carParked(); });
}

void DrivingAcademyParkingSpot::start() {
    carIndex = rt().prefs().getInt(PrefKeys::SelectedVehicleIndex);
}

void DrivingAcademyParkingSpot::onTriggerStay(Collider& other) {
    if (other.object()->tag != "Car") return;
    // Once the glide has started the target moves the vehicle itself: nothing left to measure.
    if (isTriggered) return;
    if (auto* box = obj().get<BoxCollider>()) bay.measure(*box, other);
    if (bay.in()) arrive(VehicleControl::carOf(other));
}

void DrivingAcademyParkingSpot::onTriggerExit(Collider& other) {
    if (other.object()->tag == "Car" && !isTriggered) bay.lost();
}

// Runs once, since isTriggered is set first and stops further measuring. Engine, controls and body
// are all dealt with before the tweens begin, so that the player's input does not compete with the
// glide.
void DrivingAcademyParkingSpot::arrive(Object* car) {
    isTriggered = true;
    VehicleControl::setEngine(car, false);
    VehicleControl::setControlEnabled(car, false);
    if (auto* gpm = GamePlayManager::instance(); gpm && gpm->allAudioSource)
        gpm->allAudioSource->setActive(false);
    VehicleControl::freeze(car);

    // The list is indexed by vehicle: with three entries, index 3 or a null entry leaves the
    // pointer empty, and the vehicle is parked on the target's own position and rotation.
    Object* to = nullptr;
    if (carIndex >= 0 && carIndex < static_cast<int>(lerpTransfoms.size()))
        to = lerpTransfoms[carIndex];
    if (!to) {
        spdlog::warn(
            "[parking] academy target {} has no parked position for vehicle {}; using its own",
            obj().name, carIndex);
        to = object();
    }
    TweenSpec glide;
    glide.duration = kGlideTime;
    rt().tweens.moveTo(this, "glide", car, to->position(), glide);
    // Sharing one spec gives the turn and the glide the same duration, so they end together.
    rt().tweens.rotateTo(this, "turn", car, to->rotation(), glide);
    VehicleControl::showDashboard(car, false);
    // The cutscene runs on its own delay rather than on the glide's completion, so kCutsceneAfter
    // and kGlideTime have to be kept in step by hand.
    rt().scheduler.invoke(this, "startParkedCutscene", kCutsceneAfter,
                          [this] { startParkedCutscene(); });
}

void DrivingAcademyParkingSpot::animateBoders() {
    chaseStep(neon, i);
}

void DrivingAcademyParkingSpot::startParkedCutscene() {
    // The parking zone is hidden before the cutscene begins; a level without a mission or a zone
    // simply goes on.
    if (auto* mission = DrivingGameplayMission::instance(); mission && mission->parkingZone)
        mission->parkingZone->setActive(false);
    ParkedCutscene::begin();
    rt().scheduler.invoke(this, "carParked", kCutsceneDelay, [this] { carParked(); });
}

void DrivingAcademyParkingSpot::carParked() {
    if (auto* gpm = GamePlayManager::instance()) gpm->levelComplete();
}
