/*
 * Leads the vehicle through a list of spots, with currentSpot as the one record of progress. The
 * starting spot is readied in awake; nextSpot then closes the current one, opens the following one
 * and updates the counter texts. The guide arrow and the bar are shared with the rest of the
 * level, so nextSpot resets them on each change. Entries of parkingSpot may be null, and the
 * private helpers skip those as well as bad indices.
 */
#include "game/play/Parking.hpp"

#include "engine/Animator.hpp"
#include "engine/Describe.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/play/ArrowManager.hpp"
#include "game/play/ClassicParkingSpot.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/ParkedCutscene.hpp"
#include "game/play/VehicleControl.hpp"

namespace {
void setText(Object* o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->getInChildren<Text>(true)) t->text = text;
}
}  // namespace

Parking* Parking::instance() {
    return firstInstance<Parking>();
}

void Parking::describe(Describe& d) {
    d.field("parkingSpot", parkingSpot);
    d.field("parkingArrows", parkingArrows);
    d.field("currentSpot", currentSpot);
    d.op("nextSpot", [this] { nextSpot(); });
}

// Gives nullptr for a bad index, an empty slot or a spot object without a ClassicParkingSpot, so
// callers need a single check.
ClassicParkingSpot* Parking::spotAt(int i) const {
    if (i < 0 || i >= static_cast<int>(parkingSpot.size()) || !parkingSpot[i]) return nullptr;
    return parkingSpot[i]->get<ClassicParkingSpot>();
}

Object* Parking::arrowsAt(int i) const {
    if (i < 0 || i >= static_cast<int>(parkingArrows.size())) return nullptr;
    return parkingArrows[i];
}

void Parking::setTriggerOn(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(parkingSpot.size()) || !parkingSpot[i]) return;
    if (auto* box = parkingSpot[i]->get<BoxCollider>()) box->setEnabled(on);
}

// Affects reverse spots alone; any other spot, or one without a checking collider, is left as it
// is.
void Parking::setCheckerShown(int i, bool on) {
    ClassicParkingSpot* s = spotAt(i);
    if (s && s->isReverseParkingSpot && s->reverseParkingCheckingCollider)
        s->reverseParkingCheckingCollider->setActive(on);
}

void Parking::setCounterText(const std::string& text) {
    if (auto* gpm = GamePlayManager::instance()) setText(gpm->parkingCount, text);
}

void Parking::awake() {
    claimFirstInstance(this);
    auto* gpm = GamePlayManager::instance();
    if (gpm && gpm->parkingCount) gpm->parkingCount->setActive(true);
    // Only the starting spot is switched on; the others are not switched off here, so the layout
    // has to hold them off.
    setTriggerOn(currentSpot, true);
    if (ClassicParkingSpot* s = spotAt(currentSpot); s && s->animateArrow)
        s->animateArrow->setActive(true);
    setCheckerShown(currentSpot, true);
    if (auto* arrows = ArrowManager::instance())
        if (currentSpot < static_cast<int>(parkingSpot.size()))
            arrows->setCurrentTarget(parkingSpot[currentSpot]);
    setCounterText("0/" + std::to_string(parkingSpot.size()));
}

void Parking::onDestroy() {
    releaseFirstInstance(this);
}

void Parking::nextSpot() {
    const int n = static_cast<int>(parkingSpot.size());
    if (currentSpot + 1 >= n) return;  // the last spot ends the level instead
    auto* gpm = GamePlayManager::instance();
    if (gpm && gpm->parkingLeft) gpm->parkingLeft->setActive(true);
    if (parkingSpot[currentSpot]) parkingSpot[currentSpot]->setActive(false);
    if (Object* a = arrowsAt(currentSpot)) a->setActive(false);
    auto* arrows = ArrowManager::instance();
    if (arrows) arrows->showArrow();
    // Low drag lets the vehicle move off again after a target has slowed it; NeonFinish, for one,
    // sets 5 or more.
    VehicleControl::setDrag(ParkedCutscene::playerCar(), 0.05f);
    if (Image* f = ParkedCutscene::barFill()) f->fillAmount = 0;
    ParkedCutscene::showBar(false);
    if (ClassicParkingSpot* s = spotAt(currentSpot); s && s->animateArrow)
        s->animateArrow->setActive(false);
    setTriggerOn(currentSpot, false);
    setCheckerShown(currentSpot, false);

    const int next = currentSpot + 1;
    setTriggerOn(next, true);
    if (parkingSpot[next]) parkingSpot[next]->setActive(true);
    if (Object* a = arrowsAt(next)) a->setActive(true);
    if (arrows) arrows->setCurrentTarget(parkingSpot[next]);
    if (ClassicParkingSpot* s = spotAt(next); s && s->animateArrow)
        s->animateArrow->setActive(true);
    setCheckerShown(next, true);
    // Moved on only after the old spot is closed, since those steps index by currentSpot; the
    // texts below need the new value.
    currentSpot = next;

    if (gpm && gpm->parkingCount)
        if (auto* anim = gpm->parkingCount->get<Animator>()) anim->play(kCountAnimation);
    // Going from the first to the second of three spots shows "1/3" here and "2 PARKING LEFT"
    // below.
    setCounterText(std::to_string(currentSpot) + "/" + std::to_string(n));
    if (gpm) setText(gpm->parkingLeft, std::to_string(n - currentSpot) + " PARKING LEFT");
}
