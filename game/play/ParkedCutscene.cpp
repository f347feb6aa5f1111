/*
 * Offers helpers that look up the bar, the player vehicle and the cutscene camera afresh on every
 * call, so no pointer is kept between levels. Targets use showBar and fillStep while a vehicle is
 * being parked, then begin; a crash takes only the camera change.
 */
#include "game/play/ParkedCutscene.hpp"

#include "engine/Object.hpp"
#include "engine/Widgets.hpp"
#include "game/play/CamLerp.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/TriggeringManager.hpp"
#include "game/play/VehicleControl.hpp"

namespace ParkedCutscene {

Image* barFill() {
    auto* gpm = GamePlayManager::instance();
    if (!gpm || !gpm->parkingBar) return nullptr;
    Object* first = gpm->parkingBar->object()->child(0);
    return first ? first->get<Image>() : nullptr;
}

void showBar(bool on) {
    auto* gpm = GamePlayManager::instance();
    if (gpm && gpm->parkingBar) gpm->parkingBar->object()->setActive(on);
}

Object* playerCar() {
    auto* gpm = GamePlayManager::instance();
    return gpm ? gpm->playerCar : nullptr;
}

bool fillStep() {
    Image* f = barFill();
    if (!f) return false;
    // A fixed step per call, not per second: starting from 0, the 67th call passes 1 (67 x 0.015 =
    // 1.005), so call it once a frame.
    f->fillAmount += kFillPerFrame;
    return f->fillAmount >= 1.0f;
}

namespace {
void toCutsceneCamera() {
    auto* gpm = GamePlayManager::instance();
    CamLerp* cam = gpm && gpm->camLerp ? gpm->camLerp : CamLerp::instance();
    if (!cam) return;
    // Without a TriggeringManager the camera keeps the parent it already had.
    if (auto* tm = TriggeringManager::instance()) cam->parent = tm->camLerpPostion;
    VehicleControl::showOwnCamera(playerCar(), false);
    cam->enableCam();
}
}  // namespace

void begin() {
    showBar(false);
    toCutsceneCamera();
    auto* gpm = GamePlayManager::instance();
    if (gpm && gpm->parkedCutsceneUi) gpm->parkedCutsceneUi->setActive(true);
    CamLerp* cam = gpm && gpm->camLerp ? gpm->camLerp : CamLerp::instance();
    if (cam && cam->particles) cam->particles->setActive(true);
}

void crashCamera() {
    toCutsceneCamera();
}

}  // namespace ParkedCutscene
