#pragma once
// The desktop's keyboard and gamepads onto the engine's Input, which the active vehicle reads.
// Keyboard and gamepad buttons that mean the same key are held apart, so letting go of one never
// releases the other.
#include <memory>
#include <string>

#include "engine/Input.hpp"

union SDL_Event;

class InputMap {
  public:
    InputMap();
    ~InputMap();
    InputMap(const InputMap&) = delete;
    InputMap& operator=(const InputMap&) = delete;

    // Arrows or WASD drive, Space is the hand brake, Q/E the indicators, I the ignition, B the
    // seat belt, Esc pause, Enter, F1. Returns false for keys the game does not use.
    static bool keyForScancode(int sdlScancode, Key& out);

    void keyEvent(Input& in, int sdlScancode, bool down);
    // The window lost focus: nothing stays held.
    void releaseKeyboard(Input& in);

    // Gamepads (SDL game-controller API). Added and removed as they are plugged in and out:
    // handleEvent takes the window's events and returns true for the ones about gamepads.
    bool handleEvent(Input& in, const SDL_Event& e);
    void openAllGamepads();
    void closeAll();
    void gamepadAdded(int deviceIndex);
    // Returns true when it was the one driving; its input is released then.
    bool gamepadRemoved(Input& in, int instanceId);
    // Reads the driving gamepad into in: right trigger accelerates, left trigger brakes, left
    // stick steers, A/B hand brake (A is also Enter), shoulders indicators, Y ignition, X seat
    // belt, Start pause.
    void pollGamepad(Input& in);
    bool gamepadConnected() const;
    std::string gamepadName() const;

    // What the stick and the triggers mean, kept apart from SDL so it can be checked.
    static float shapeStick(int raw);    // -32768..32767 → -1..1 with a dead zone
    static float shapeTrigger(int raw);  // 0..32767 → 0..1 with a dead zone

    // Keys held by the gamepad's buttons this frame (tests, and the inspector).
    bool padHolds(Key k) const;
    // Applies gamepad button state (by key) as if polled: for tests and pollGamepad.
    void setPadKey(Input& in, Key k, bool down);

  private:
    void apply(Input& in, Key k);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
