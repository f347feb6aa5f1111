#pragma once
// A gamepad made by SDL's virtual-joystick driver: plugged in and out, its sticks moved and its
// buttons pressed by the program. It goes through the same game-controller API, plug events and
// axis and button events as a real one, so the gamepad mapping can be tried without a device.
#include <string>

class InputMap;
struct Input;

class VirtualGamepad {
  public:
    // In the order of SDL's game-controller axes and buttons.
    enum class Axis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
    enum class Button {
        A,
        B,
        X,
        Y,
        Back,
        Guide,
        Start,
        LeftStick,
        RightStick,
        LeftShoulder,
        RightShoulder,
        DpadUp,
        DpadDown,
        DpadLeft,
        DpadRight
    };

    // The game-controller subsystem, as the window starts it.
    static bool startSubsystem(std::string* error);
    static void stopSubsystem();

    VirtualGamepad() = default;
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool plug(std::string* error);
    void unplug();
    bool plugged() const { return joystick_ != nullptr; }
    // As the game-controller API reports it: sticks -32768..32767, triggers 0..32767.
    void setAxis(Axis a, int value);
    void setButton(Button b, bool down);

    // What the window does once a frame: its queued events to the map, then the driving pad's
    // state into in. Returns how many of the events were the map's.
    static int frame(InputMap& map, Input& in);

  private:
    struct _SDL_Joystick* joystick_ = nullptr;
};
