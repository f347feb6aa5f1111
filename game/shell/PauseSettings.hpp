/*
 * Declares a component that holds pointers to the pause menu's widgets and the handlers its
 * buttons call. The fields come in left and right pairs, so one choice of side picks a half and
 * the control scheme picks what is used within it. Every widget pointer starts as null and every
 * list as empty, so they hold nothing until something wires them. The steering buttons only raise
 * and drop flags here, which leaves the change of sensitivity to code that reads those flags.
 */
#pragma once
// The settings inside a level's pause menu: control scheme, side, steering sensitivity, and the
// sound and music toggles. Every change is stored at once.
#include <string>
#include <vector>

#include "engine/Component.hpp"

// Forward declarations are enough because the class holds these types only through pointers. Code
// that calls into them needs their full headers.
class Object;
class Image;
class Button;
class Text;
class DrivingControls;

class PauseSettings : public Component {
    PL_COMPONENT(PauseSettings)
  public:
    static PauseSettings* instance();
    static constexpr float kSteerStep = 0.003f;
    static constexpr float kFillMin = 0.2f;
    static constexpr float kLeftOffAt = 0.3f;
    static constexpr float kSensitivityScale = 5.0f;

    std::vector<Object*> controlsButtons;  // one per control scheme
    std::vector<std::string> ControlNormal;
    std::vector<std::string> ControlHighLighted;
    Image* LeftHandButton = nullptr;
    Image* RightHandButton = nullptr;
    Object* LeftSidePanel = nullptr;
    Object* RightSidePanel = nullptr;
    Object* leftSideJetControl = nullptr;
    Object* rightSideJetControl = nullptr;
    DrivingControls* MobileButtons = nullptr;
    // Both lists keep the same order, so an index means the same button on either side: entry 2 is
    // steer left in each.
    std::vector<Object*> LeftSideButtons;   // gas, brake, left, right
    std::vector<Object*> RightSideButtons;  // gas, brake, left, right
    Object* leftSteering = nullptr;
    Object* RightSteering = nullptr;
    Object* leftJoystick = nullptr;
    Object* rightJoystick = nullptr;
    Object* SoundOn = nullptr;
    Object* SoundOff = nullptr;
    Object* MusicOn = nullptr;
    Object* MusicOff = nullptr;
    Image* SteeringFill = nullptr;
    Button* SteerLeft = nullptr;
    Button* SteerRight = nullptr;
    Object* ShopPanel = nullptr;
    Text* earningDisplayText = nullptr;

    int controlsValue = 0;
    int controlsFinal_Values = 0;
    float steerValue = 0.0f;
    // True between a button's Down and its Up, so each Down needs its matching Up to end the hold.
    // The two flags are independent and can both be true at once.
    bool isLeft = false;
    bool isRight = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void TotalCheckSettings();
    void SetControls(int index);
    void LeftSideSelect();
    void RightSideSelect();
    void SteerLeftDown() { isLeft = true; }
    void SteerLeftUp() { isLeft = false; }
    void SteerRightDown() { isRight = true; }
    void SteerRightUp() { isRight = false; }
    void SteerSensitivityLeftButton();
    void SteerSensitivityRightButton();
    void soundOn();
    void soundOff();
    void musicOn();
    void musicOff();
    void ShopShow();
    void ShopClose();
    void VisitWeb();
    void moreApps();
    void FreeCashAd() {}
    void FreeCashAdComplete() {}

  private:
    DrivingControls* drivingControls() const;
    void applyScheme(int scheme);
    void applySide(bool right);
    void setSensitivity(float v);
    void toggleLooks(Object* on, Object* off, bool isOn);
    void followMouse();
    bool mouseWasDown_ = false;
    bool heldByMouse_ = false;
};
