#pragma once
// Input state for the frame, filled by the window (keyboard, mouse, gamepad) or by a script.
#include <map>
#include <string>

#include "engine/Math.hpp"

enum class Key { Up, Down, Left, Right, Space, Q, E, I, B, N, Escape, Enter, F1, H, Count };

// Parses the script names: up, down, left, right, space, q, e, i, b, escape, enter, h, n (also w,
// s, a, d).
bool keyFromName(const std::string& name, Key& out);

struct Input {
    bool held[static_cast<int>(Key::Count)] = {};
    bool pressedThisFrame[static_cast<int>(Key::Count)] = {};
    // Gamepad: triggers 0..1 and stick -1..1; connected tells whether one is plugged in.
    bool gamepadConnected = false;
    float gamepadThrottle = 0, gamepadBrake = 0, gamepadSteer = 0;
    bool gamepadHandBrake = false;
    // Mouse in reference pixels.
    Vec2 mouse{0, 0};
    bool mouseDown = false;

    bool isHeld(Key k) const { return held[static_cast<int>(k)]; }
    bool wasPressed(Key k) const { return pressedThisFrame[static_cast<int>(k)]; }
    void setKey(Key k, bool down) {
        int i = static_cast<int>(k);
        if (down && !held[i]) pressedThisFrame[i] = true;
        held[i] = down;
    }
    void endFrame() {
        for (bool& p : pressedThisFrame) p = false;
    }
};
