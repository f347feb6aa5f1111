/*
 * Passes camera moves on to the GarageCameraLerp on defaultCam and switches the GarageOrbit on the
 * same object. Both components are looked up again on each call, so defaultCam can be assigned or
 * replaced at any time. Without the camera or the component, a request does nothing. Moving does
 * not touch the orbit, so a caller that wants it on or off has to say so through setOrbit.
 */
#include "game/garage/CameraManager.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "game/garage/GarageCameraLerp.hpp"
#include "game/garage/GarageOrbit.hpp"

CameraManager* CameraManager::instance() {
    return firstInstance<CameraManager>();
}
void CameraManager::awake() {
    claimFirstInstance(this);
}
void CameraManager::onDestroy() {
    releaseFirstInstance(this);
}

// Position and look-at point together make the framing. The front bumper view, for example, sits
// at (0, 8, 0.9) and looks at (0, 0, 0.9), which is straight down from a height of 8.
void CameraManager::moveCameraTo(Vec3 position, Vec3 lookAt, float smoothTime) {
    GarageCameraLerp* lerp = defaultCam ? defaultCam->get<GarageCameraLerp>() : nullptr;
    if (!lerp) return;
    // Written to the shared component, so the value stays in force until the next move replaces
    // it.
    lerp->smoothTime = smoothTime;
    lerp->setEnabled(true);
    lerp->setLookAtTraget(lookAt);
    lerp->SwitchTarget(position);
}

// This overload leaves the look-at point as the previous move set it, so the resulting framing
// depends on where the camera was looking before.
void CameraManager::moveCameraTo(Vec3 position, float smoothTime) {
    GarageCameraLerp* lerp = defaultCam ? defaultCam->get<GarageCameraLerp>() : nullptr;
    if (!lerp) return;
    lerp->smoothTime = smoothTime;
    lerp->setEnabled(true);
    lerp->SwitchTarget(position);
}

void CameraManager::setOrbit(bool on) {
    if (auto* orbit = defaultCam ? defaultCam->get<GarageOrbit>() : nullptr) orbit->setEnabled(on);
}

// A missing camera or orbit component counts as off.
bool CameraManager::orbitOn() const {
    auto* orbit = defaultCam ? defaultCam->get<GarageOrbit>() : nullptr;
    return orbit && orbit->enabled();
}

void CameraManager::describe(Describe& d) {
    d.field("defaultCam", defaultCam);
    d.field("startCamPosition", startCamPosition);
    d.field("startLookAt", startLookAt);
    d.field("customizeCarCamPosition", customizeCarCamPosition);
    d.field("carCustomizeLookAt", carCustomizeLookAt);
    d.field("upgradeCarCamPosition", upgradeCarCamPosition);
    d.field("carUpgradeLookAt", carUpgradeLookAt);
    d.field("frontBumperPosition", frontBumperPosition);
    d.field("frontBumperPositionLookAt", frontBumperPositionLookAt);
    d.field("rearBumperPosition", rearBumperPosition);
    d.field("rearBumperPositionLookAt", rearBumperPositionLookAt);
    d.field("spoilerCamPosition", spoilerCamPosition);
    d.field("spoilerCamPositionLookAt", spoilerCamPositionLookAt);
    d.field("wheelCamPosition", wheelCamPosition);
    d.field("wheelCamPositionLookAt", wheelCamPositionLookAt);
    d.field("neonCamPosition", neonCamPosition);
    d.field("sidePanelPosition", sidePanelPosition);
    d.field("carScoofPosition", carScoofPosition);
    d.field("wingsCamPosition", wingsCamPosition);
    d.field("colorCamPosition", colorCamPosition);
    d.field("screenColorPosition", screenColorPosition);
    d.field("defaultGarageCamPos", defaultGarageCamPos);
    d.field("upgradtionPlusCustomization", upgradtionPlusCustomization);
    // Uses the same viewpoint and smoothing of 4 as the Back buttons of the customization and
    // upgrade screens.
    d.op("moveToStart", [this] { moveCameraTo(startCamPosition, startLookAt, 4.0f); });
}
