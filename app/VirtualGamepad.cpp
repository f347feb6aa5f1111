#include "app/VirtualGamepad.hpp"

#include <SDL.h>

#include "app/InputMap.hpp"

bool VirtualGamepad::startSubsystem(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

void VirtualGamepad::stopSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

VirtualGamepad::~VirtualGamepad() {
    unplug();
}

bool VirtualGamepad::plug(std::string* error) {
    if (joystick_) return true;
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) {
        if (error) *error = std::string("cannot make a virtual gamepad: ") + SDL_GetError();
        return false;
    }
    // Our own handle, to move its sticks and press its buttons; the map opens its own.
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) {
        if (error) *error = std::string("cannot open the virtual gamepad: ") + SDL_GetError();
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    // Its first report is at rest, as a real pad's is: SDL takes that for the axes' centres.
    setAxis(Axis::TriggerLeft, 0);
    setAxis(Axis::TriggerRight, 0);
    SDL_JoystickUpdate();
    return true;
}

void VirtualGamepad::unplug() {
    if (!joystick_) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
}

void VirtualGamepad::setAxis(Axis a, int value) {
    if (!joystick_) return;
    int v = value < -32768 ? -32768 : value > 32767 ? 32767 : value;
    // The device's triggers span the whole axis; the controller layer makes 0..32767 of them.
    if (a == Axis::TriggerLeft || a == Axis::TriggerRight) v = (v < 0 ? 0 : v) * 2 - 32767;
    SDL_JoystickSetVirtualAxis(joystick_, static_cast<int>(a), static_cast<Sint16>(v));
}

void VirtualGamepad::setButton(Button b, bool down) {
    if (joystick_)
        SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(b),
                                     down ? SDL_PRESSED : SDL_RELEASED);
}

int VirtualGamepad::frame(InputMap& map, Input& in) {
    int seen = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) seen += map.handleEvent(in, e) ? 1 : 0;
    map.pollGamepad(in);
    return seen;
}
