#pragma once
// The garage camera's named viewpoints and the one call that moves the camera to one of them. Seen
// from above, a viewpoint is a framing of the vehicle: where the view is centred (the look-at
// point) and how close the camera hangs over it (its distance from that point).
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Object;

class CameraManager : public Component {
    PL_COMPONENT(CameraManager)
  public:
    static CameraManager* instance();

    Object* defaultCam = nullptr;  // carries GarageCameraLerp and the orbit (GarageOrbit)

    Vec3 startCamPosition{0, 20, 0}, startLookAt{0, 0, 0};
    // The customization screens keep the top (tabs) and the foot (the part strip) of the screen:
    // the car sits in the band between them.
    Vec3 customizeCarCamPosition{0, 13, -1.5f}, carCustomizeLookAt{0, 0, -1.5f};
    Vec3 upgradeCarCamPosition{3.5f, 14, -1.6f}, carUpgradeLookAt{3.5f, 0, -1.6f};
    Vec3 frontBumperPosition{0, 8, 0.9f}, frontBumperPositionLookAt{0, 0, 0.9f};
    Vec3 rearBumperPosition{0, 8, -2.9f}, rearBumperPositionLookAt{0, 0, -2.9f};
    Vec3 spoilerCamPosition{0, 7, -2.6f}, spoilerCamPositionLookAt{0, 0, -2.6f};
    Vec3 wheelCamPosition{-0.6f, 7, 0.1f}, wheelCamPositionLookAt{-0.6f, 0, 0.1f};
    // Laid out for screens that never came; nothing moves to them.
    Vec3 neonCamPosition{0, 10, 0}, neonCamPositionLookAt{0, 0, 0};
    Vec3 sidePanelPosition{2, 8, 0}, sidePanelPositionLookAt{2, 0, 0};
    Vec3 carScoofPosition{0, 7, 1}, carScoofPositionLookAt{0, 0, 1};
    Vec3 wingsCamPosition{0, 8, -1}, wingsCamPositionLookAt{0, 0, -1};
    Vec3 colorCamPosition{-3, 12, 0}, colorCamPositionLookAt{-3, 0, 0};
    Vec3 screenColorPosition{-3, 12, 0}, screenColorPositionLookAt{-3, 0, 0};
    Vec3 defaultGarageCamPos{0, 24, 0}, defaultGarageCamPosLookAt{0, 0, 0};
    Vec3 upgradtionPlusCustomization{0, 16, 0}, upgradtionPlusCustomizationLookAt{0, 0, 0};

    void awake() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void moveCameraTo(Vec3 position, Vec3 lookAt, float smoothTime);
    void moveCameraTo(Vec3 position, float smoothTime);
    // The orbit behaviour on the default camera, on or off.
    void setOrbit(bool on);
    bool orbitOn() const;
};
