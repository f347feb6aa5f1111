#pragma once
// The driving-control choices of a scene, handed to the player vehicle's controller: the input
// scheme (buttons, wheel, joystick), the steering sensitivity and the side of the on-screen
// controls. The settings screens write here; the vehicle present in the scene (and any vehicle
// created later, e.g. at level start or on a vehicle swap) takes them over.
//
// The side: a layout may give its own left-hand and right-hand sets of pieces (assign); without
// them the vehicle's own controls are mirrored across the screen for the right-hand layout.
#include "engine/Component.hpp"

class Object;
class Vehicle;

class DrivingControls : public Component {
    PL_COMPONENT(DrivingControls)
  public:
    enum InputMode { TouchButtons = 0, SteeringWheel = 1, Joystick = 2 };
    static DrivingControls* instance();

    int inputMode = TouchButtons;
    float steeringSensitivity = 1.0f;
    bool rightHanded = false;

    // Pieces given by the layout for the current side (unset: the vehicle's own).
    Object* gasButton = nullptr;
    Object* brakeButton = nullptr;
    Object* leftButton = nullptr;
    Object* rightButton = nullptr;
    Object* steeringWheel = nullptr;
    Object* joystick = nullptr;

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    // Switches the scheme (any value but 0, 1 and 2 changes nothing).
    void setInputMode(int mode);
    void setSteeringSensitivity(float s);
    void setSide(bool right);
    void assign(Object* gas, Object* brake, Object* left, Object* right, Object* wheel,
                Object* stick);
    // Hands every choice to the player vehicle again.
    void refresh();

  private:
    void pushToVehicle();
    void mirrorVehicle(Vehicle& v, bool right);
    Vehicle* pushedTo_ = nullptr;
    bool vehicleMirrored_ = false;
};
