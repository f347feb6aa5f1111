/*
 * Turns SDL's keyboard and gamepads into the engine's Input. Keyboard keys arrive as events
 * through keyEvent, while a pad's sticks and buttons are read from its present state by
 * pollGamepad; handleEvent acts only on pads coming and going. Each source has its own table of
 * held keys, and apply joins the two and is the one place that calls setKey. Throttle, brake,
 * steering and the pad's hand brake bypass the tables and go straight into their own Input fields.
 */
#include "app/InputMap.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace {
constexpr int kKeys = static_cast<int>(Key::Count);
// Fractions of full travel: raw stick values up to 4915 and trigger values up to 1966 of 32767
// read as 0, so a resting control that is slightly off centre does nothing.
constexpr float kStickDeadZone = 0.15f, kTriggerDeadZone = 0.06f;
}  // namespace

// kb and pad are indexed by Key. down keeps raw scancodes instead, because two of them can stand
// for one Key.
struct InputMap::Impl {
    bool kb[kKeys] = {};
    std::set<int> down;  // scancodes held on the keyboard
    bool pad[kKeys] = {};
    std::vector<SDL_GameController*> pads;  // every open one; the first drives
};

InputMap::InputMap() : impl_(std::make_unique<Impl>()) {}

// Closes the pads through SDL, so the map has to go before SDL is shut down.
InputMap::~InputMap() {
    closeAll();
}

void InputMap::closeAll() {
    for (SDL_GameController* c : impl_->pads) SDL_GameControllerClose(c);
    impl_->pads.clear();
}

// Scancodes name positions on the keyboard, so WASD keeps its shape on other layouts. out is left
// untouched when the result is false.
bool InputMap::keyForScancode(int sc, Key& out) {
    switch (sc) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            out = Key::Up;
            return true;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            out = Key::Down;
            return true;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            out = Key::Left;
            return true;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            out = Key::Right;
            return true;
        case SDL_SCANCODE_SPACE:
            out = Key::Space;
            return true;
        case SDL_SCANCODE_Q:
            out = Key::Q;
            return true;
        case SDL_SCANCODE_E:
            out = Key::E;
            return true;
        case SDL_SCANCODE_I:
            out = Key::I;
            return true;
        case SDL_SCANCODE_B:
            out = Key::B;
            return true;
        case SDL_SCANCODE_N:
            out = Key::N;
            return true;
        case SDL_SCANCODE_ESCAPE:
            out = Key::Escape;
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            out = Key::Enter;
            return true;
        case SDL_SCANCODE_F1:
            out = Key::F1;
            return true;
        case SDL_SCANCODE_H:
            out = Key::H;
            return true;
        default:
            return false;
    }
}

void InputMap::apply(Input& in, Key k) {
    int i = static_cast<int>(k);
    bool want = impl_->kb[i] || impl_->pad[i];
    // Passed on only when the state changes, so polling a button that stays down does not press
    // its key again and again.
    if (want != in.held[i]) in.setKey(k, want);
}

void InputMap::keyEvent(Input& in, int sc, bool down) {
    Key k;
    if (!keyForScancode(sc, k)) return;
    // W and Up are one key to the game: it stays held while either is down.
    if (down)
        impl_->down.insert(sc);
    else
        impl_->down.erase(sc);
    // Worked out anew from everything still down: press W, press Up, release W, and Up is still in
    // the set, so Key::Up stays held.
    bool any = false;
    for (int s : impl_->down) {
        Key o;
        if (keyForScancode(s, o) && o == k) any = true;
    }
    impl_->kb[static_cast<int>(k)] = any;
    apply(in, k);
}

// Clears the keyboard's side only; a key the gamepad also holds stays down through apply.
void InputMap::releaseKeyboard(Input& in) {
    impl_->down.clear();
    for (int i = 0; i < kKeys; ++i) {
        impl_->kb[i] = false;
        apply(in, static_cast<Key>(i));
    }
}

bool InputMap::handleEvent(Input& in, const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The event's device index may be stale by the time it is read (another pad came or
            // went in between): open whatever is plugged in and not open yet.
            openAllGamepads();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removal, which is the pad's instance id; for an added device it would be a
            // device index.
            gamepadRemoved(in, e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;  // read by pollGamepad from the pad's state
        default:
            return false;
    }
}

void InputMap::openAllGamepads() {
    // Pads already open are sorted out by gamepadAdded, so this can be called at any time.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) gamepadAdded(i);
}

void InputMap::gamepadAdded(int deviceIndex) {
    // Joysticks SDL has no controller mapping for are ignored.
    if (!SDL_IsGameController(deviceIndex)) return;
    // Device indices shift as pads come and go, while the instance id lasts as long as the
    // connection, so that is what is compared.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* c : impl_->pads)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // already open
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        spdlog::warn("[input] gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    impl_->pads.push_back(c);
    const char* name = SDL_GameControllerName(c);
    spdlog::info("[input] gamepad connected: {}", name ? name : "unknown");
}

bool InputMap::gamepadRemoved(Input& in, int instanceId) {
    auto& pads = impl_->pads;
    for (size_t i = 0; i < pads.size(); ++i) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads[i])) != instanceId) continue;
        // Has to be noted before the erase, which moves the next pad to the front and makes it the
        // driving one.
        bool driving = i == 0;
        SDL_GameControllerClose(pads[i]);
        pads.erase(pads.begin() + static_cast<long>(i));
        if (driving) {
            // Unplugged mid-drive: let go of everything it held, the keyboard carries on.
            in.gamepadThrottle = in.gamepadBrake = in.gamepadSteer = 0;
            in.gamepadHandBrake = false;
            // Goes through setPadKey so that keys the keyboard holds as well are not released.
            for (int k = 0; k < kKeys; ++k) setPadKey(in, static_cast<Key>(k), false);
            spdlog::warn("[input] gamepad disconnected; {}",
                         pads.empty() ? "the keyboard still drives" : "the next gamepad drives");
        }
        in.gamepadConnected = !pads.empty();
        return driving;
    }
    return false;
}

float InputMap::shapeStick(int raw) {
    // SDL's range is lopsided: -32768 would come out just below -1 without the clamp.
    float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    float a = std::fabs(v);
    if (a < kStickDeadZone) return 0;
    // Rescales what is left of the travel so steering grows from 0 at the edge of the dead zone
    // instead of jumping to 0.15. A deflection of 0.575 gives 0.425 / 0.85 = 0.5, and copysign
    // restores the side.
    return std::copysign((a - kStickDeadZone) / (1 - kStickDeadZone), v);
}

float InputMap::shapeTrigger(int raw) {
    float v = std::clamp(raw / 32767.0f, 0.0f, 1.0f);
    if (v < kTriggerDeadZone) return 0;
    // The same rescaling without a sign: 0.53 gives 0.47 / 0.94 = 0.5.
    return (v - kTriggerDeadZone) / (1 - kTriggerDeadZone);
}

bool InputMap::padHolds(Key k) const {
    return impl_->pad[static_cast<int>(k)];
}

void InputMap::setPadKey(Input& in, Key k, bool down) {
    impl_->pad[static_cast<int>(k)] = down;
    apply(in, k);
}

void InputMap::pollGamepad(Input& in) {
    // Only the flag needs setting, as gamepadRemoved has already zeroed the axes and released the
    // keys of a driving pad.
    if (impl_->pads.empty()) {
        in.gamepadConnected = false;
        return;
    }
    SDL_GameController* c = impl_->pads.front();
    in.gamepadConnected = true;
    in.gamepadThrottle =
        shapeTrigger(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    in.gamepadBrake = shapeTrigger(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    float steer = shapeStick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    // The D-pad overrides the stick with full lock. Right is tested last, so it wins if both
    // report pressed.
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) steer = -1;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) steer = 1;
    in.gamepadSteer = steer;
    in.gamepadHandBrake = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A) ||
                          SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B);
    auto btn = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    // Every mapped button is reported each time, pressed or not, since that is how a release
    // reaches the table.
    setPadKey(in, Key::Q, btn(SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    setPadKey(in, Key::E, btn(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    setPadKey(in, Key::I, btn(SDL_CONTROLLER_BUTTON_Y));
    setPadKey(in, Key::B, btn(SDL_CONTROLLER_BUTTON_X));
    setPadKey(in, Key::Escape, btn(SDL_CONTROLLER_BUTTON_START));
    // A is the hand brake on the road and Enter on a panel or an ad.
    setPadKey(in, Key::Enter, btn(SDL_CONTROLLER_BUTTON_A));
    setPadKey(in, Key::H, btn(SDL_CONTROLLER_BUTTON_BACK));
}

bool InputMap::gamepadConnected() const {
    return !impl_->pads.empty();
}

// An empty string means no pad is open; a pad SDL cannot name is called "gamepad", so the two stay
// distinct.
std::string InputMap::gamepadName() const {
    if (impl_->pads.empty()) return "";
    const char* n = SDL_GameControllerName(impl_->pads.front());
    return n ? n : "gamepad";
}
