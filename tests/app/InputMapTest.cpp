/*
 * Tests how keyboard keys and gamepad controls become the one Input the game reads. The first
 * tests call InputMap directly and need no device: scancode lookup, holds from several sources,
 * lost focus, and the shaping of raw stick and trigger values. The later ones plug virtual pads
 * into SDL, and each simulated frame carries their events and state through the same InputMap into
 * Input. A rule runs through both halves: a control stays held as long as one source still holds
 * it, and a source that goes away releases only what it held itself.
 */
#include "app/InputMap.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/VirtualGamepad.hpp"

namespace {
// Scancodes as SDL numbers them (the USB keyboard usage ids).
enum Sc {
    A = 4,
    B = 5,
    D = 7,
    E = 8,
    I = 12,
    Q = 20,
    S = 22,
    W = 26,
    Enter = 40,
    Esc = 41,
    Space = 44,
    F1 = 58,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    F5 = 62
};
}  // namespace

TEST(InputMapTest, ArrowsAndWasdDriveAndTheOtherKeysAreTheCarsButtons) {
    struct Case {
        int scancode;
        Key key;
    } cases[] = {{Up, Key::Up},       {W, Key::Up},       {Down, Key::Down},   {S, Key::Down},
                 {Left, Key::Left},   {A, Key::Left},     {Right, Key::Right}, {D, Key::Right},
                 {Space, Key::Space}, {Q, Key::Q},        {E, Key::E},         {I, Key::I},
                 {B, Key::B},         {Esc, Key::Escape}, {Enter, Key::Enter}, {F1, Key::F1}};
    for (const Case& c : cases) {
        // k starts without a value, so the ASSERT has to stop the test before the comparison reads
        // it.
        Key k;
        ASSERT_TRUE(InputMap::keyForScancode(c.scancode, k)) << c.scancode;
        EXPECT_EQ(k, c.key) << c.scancode;
    }
    Key k;
    // The negative case: a scancode bound to no control is refused through the return value, and k
    // is not looked at.
    EXPECT_FALSE(InputMap::keyForScancode(F5, k));
}

TEST(InputMapTest, TwoKeysForOneControlReleaseOnlyWhenBothAreUp) {
    InputMap map;
    Input in;
    map.keyEvent(in, W, true);
    EXPECT_TRUE(in.isHeld(Key::Up));
    EXPECT_TRUE(in.wasPressed(Key::Up));
    // Ends the frame so that the press made by W is over. Otherwise wasPressed below would still
    // report that first press and say nothing about the second key.
    in.endFrame();
    map.keyEvent(in, Up, true);
    EXPECT_FALSE(in.wasPressed(Key::Up)) << "already held: no second press";
    map.keyEvent(in, W, false);
    EXPECT_TRUE(in.isHeld(Key::Up)) << "the arrow still holds the accelerator";
    map.keyEvent(in, Up, false);
    EXPECT_FALSE(in.isHeld(Key::Up));
}

TEST(InputMapTest, KeyboardAndGamepadButtonsDoNotReleaseEachOther) {
    InputMap map;
    Input in;
    map.keyEvent(in, Q, true);
    // The pad presses and releases while the keyboard still holds the same key, so the two sources
    // must be remembered separately. With one shared flag, the pad's release would drop the key.
    map.setPadKey(in, Key::Q, true);
    map.setPadKey(in, Key::Q, false);
    EXPECT_TRUE(in.isHeld(Key::Q)) << "letting go of the shoulder button keeps the key";
    map.keyEvent(in, Q, false);
    EXPECT_FALSE(in.isHeld(Key::Q));
}

TEST(InputMapTest, LosingFocusReleasesTheKeyboardOnly) {
    InputMap map;
    Input in;
    map.keyEvent(in, Up, true);
    map.keyEvent(in, Space, true);
    map.setPadKey(in, Key::E, true);
    map.releaseKeyboard(in);
    EXPECT_FALSE(in.isHeld(Key::Up));
    EXPECT_FALSE(in.isHeld(Key::Space));
    EXPECT_TRUE(in.isHeld(Key::E));
    // A key let go while the window was away does not come back as held.
    map.keyEvent(in, Up, false);
    // The late key-up finds a key that releaseKeyboard has already let go, and it must be
    // harmless.
    EXPECT_FALSE(in.isHeld(Key::Up));
}

TEST(InputMapTest, SticksAndTriggersHaveDeadZonesAndFullRange) {
    EXPECT_EQ(InputMap::shapeStick(0), 0.0f);
    EXPECT_EQ(InputMap::shapeStick(3000), 0.0f) << "a resting stick drifts a little";
    // Both ends must come out as exactly full deflection although the raw range is lopsided:
    // -32768 / 32767 is slightly past -1, and 32767 / 32768 falls slightly short of 1, so one
    // plain division cannot satisfy both lines.
    EXPECT_FLOAT_EQ(InputMap::shapeStick(32767), 1.0f);
    EXPECT_FLOAT_EQ(InputMap::shapeStick(-32768), -1.0f);
    EXPECT_GT(InputMap::shapeStick(16000), 0.3f);
    // 16000 is about 0.49 of the raw range, so half deflection must give a middling value and not
    // jump to full once past the dead zone.
    EXPECT_LT(InputMap::shapeStick(16000), 0.5f);
    EXPECT_EQ(InputMap::shapeTrigger(1000), 0.0f);
    EXPECT_FLOAT_EQ(InputMap::shapeTrigger(32767), 1.0f);
    EXPECT_EQ(InputMap::shapeTrigger(-500), 0.0f);
}

TEST(InputMapTest, AnUnknownGamepadLeavingChangesNothing) {
    InputMap map;
    Input in;
    // Set to a value other than rest, so that a reset caused by the unknown id would show.
    in.gamepadThrottle = 0.5f;
    EXPECT_FALSE(map.gamepadRemoved(in, 1234));
    EXPECT_EQ(in.gamepadThrottle, 0.5f);
}

// A gamepad without a gamepad: SDL's virtual controller sends the same plug events, axis and
// button events and polled values a real one does, through the same game-controller API.
namespace {
using Axis = VirtualGamepad::Axis;
using Button = VirtualGamepad::Button;

// Holds one InputMap, one Input and the virtual pads plugged so far. Tests change a pad and then
// call frame(), because Input learns of the change only there. The pads sit behind unique_ptr so
// that references returned by plug() stay valid when the vector grows.
struct VirtualPadTest : ::testing::Test {
    InputMap map;
    Input in;
    std::vector<std::unique_ptr<VirtualGamepad>> pads;

    void SetUp() override {
        std::string err;
        // A skip here keeps the test body from running, but googletest still calls TearDown.
        if (!VirtualGamepad::startSubsystem(&err)) GTEST_SKIP() << "no gamepad support: " << err;
        VirtualGamepad::frame(map, in);  // whatever was queued before
    }
    void TearDown() override {
        // The order matters: the map closes the pads it has opened first, then the virtual devices
        // go, and the subsystem they live in stops last.
        map.closeAll();
        pads.clear();
        VirtualGamepad::stopSubsystem();
    }
    VirtualGamepad& plug() {
        pads.push_back(std::make_unique<VirtualGamepad>());
        std::string err;
        EXPECT_TRUE(pads.back()->plug(&err)) << err;
        frame();  // the window sees it plugged in before anyone presses anything
        return *pads.back();
    }
    // One frame of the window: events first, then the pad's state.
    void frame() {
        // The old frame is closed before the new events are read, so a press that arrives now is
        // still visible to wasPressed when frame() returns.
        in.endFrame();
        VirtualGamepad::frame(map, in);
    }
};
}  // namespace

TEST_F(VirtualPadTest, TriggersStickAndButtonsMapOntoTheCarsControls) {
    VirtualGamepad& pad = plug();
    ASSERT_TRUE(map.gamepadConnected()) << "opened when its plug event came";
    EXPECT_TRUE(in.gamepadConnected);

    // Each case moves one control from rest and checks what the car is told.
    constexpr Key kNone = Key::Count;
    // An axis case uses axis and value, a button case uses button, and isAxis picks between them.
    // The remaining fields are the complete expected Input. Key::Count marks "no key": the loop
    // over keys stops before it, so every key is then expected to be up.
    struct Case {
        const char* what;
        bool isAxis;
        Axis axis;
        int value;
        Button button;
        float throttle, brake, steer;
        bool handBrake;
        Key key;
    } cases[] = {
        {"right trigger full", true, Axis::TriggerRight, 32767, {}, 1, 0, 0, false, kNone},
        {"left trigger full", true, Axis::TriggerLeft, 32767, {}, 0, 1, 0, false, kNone},
        {"trigger resting a hair in", true, Axis::TriggerRight, 1000, {}, 0, 0, 0, false, kNone},
        {"stick hard left", true, Axis::LeftX, -32768, {}, 0, 0, -1, false, kNone},
        {"stick hard right", true, Axis::LeftX, 32767, {}, 0, 0, 1, false, kNone},
        {"stick drifting", true, Axis::LeftX, 3000, {}, 0, 0, 0, false, kNone},
        {"right stick does not steer", true, Axis::RightX, 32767, {}, 0, 0, 0, false, kNone},
        // A is the hand brake and, on a panel or an ad, Enter.
        {"A", false, {}, 0, Button::A, 0, 0, 0, true, Key::Enter},
        {"B", false, {}, 0, Button::B, 0, 0, 0, true, kNone},
        {"d-pad left", false, {}, 0, Button::DpadLeft, 0, 0, -1, false, kNone},
        {"d-pad right", false, {}, 0, Button::DpadRight, 0, 0, 1, false, kNone},
        {"left shoulder", false, {}, 0, Button::LeftShoulder, 0, 0, 0, false, Key::Q},
        {"right shoulder", false, {}, 0, Button::RightShoulder, 0, 0, 0, false, Key::E},
        {"Y", false, {}, 0, Button::Y, 0, 0, 0, false, Key::I},
        {"X", false, {}, 0, Button::X, 0, 0, 0, false, Key::B},
        {"Start", false, {}, 0, Button::Start, 0, 0, 0, false, Key::Escape},
    };
    // All cases share one pad, so each must return its control to rest or it would leak into the
    // next. Every output is checked each time, which also catches a control that moves something
    // it should not: B must set the hand brake and hold no key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.isAxis)
            pad.setAxis(c.axis, c.value);
        else
            pad.setButton(c.button, true);
        frame();
        EXPECT_FLOAT_EQ(in.gamepadThrottle, c.throttle);
        EXPECT_FLOAT_EQ(in.gamepadBrake, c.brake);
        EXPECT_FLOAT_EQ(in.gamepadSteer, c.steer);
        EXPECT_EQ(in.gamepadHandBrake, c.handBrake);
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            EXPECT_EQ(in.isHeld(static_cast<Key>(k)), k == static_cast<int>(c.key)) << "key " << k;
        if (c.key != kNone) {
            EXPECT_TRUE(in.wasPressed(c.key)) << "a press the game sees";
        }

        // Back to rest: nothing stays held.
        if (c.isAxis)
            pad.setAxis(c.axis, 0);
        else
            pad.setButton(c.button, false);
        frame();
        EXPECT_EQ(in.gamepadThrottle, 0.0f);
        EXPECT_EQ(in.gamepadBrake, 0.0f);
        EXPECT_EQ(in.gamepadSteer, 0.0f);
        EXPECT_FALSE(in.gamepadHandBrake);
        if (c.key != kNone) {
            EXPECT_FALSE(in.isHeld(c.key));
        }
    }
}

TEST_F(VirtualPadTest, UnpluggedMidDriveLetsGoAndTheKeyboardDrivesOn) {
    VirtualGamepad& pad = plug();
    map.keyEvent(in, Up, true);  // the keyboard holds the accelerator too
    pad.setAxis(Axis::TriggerRight, 32767);
    pad.setAxis(Axis::LeftX, -32768);
    pad.setButton(Button::A, true);
    pad.setButton(Button::LeftShoulder, true);
    frame();
    // Confirms that the pad really is driving first; without this, the zeros expected after the
    // unplugging would prove nothing.
    ASSERT_EQ(in.gamepadThrottle, 1.0f);
    ASSERT_TRUE(in.isHeld(Key::Q));

    // Nothing on the pad is let go beforehand, so the map itself has to clear the throttle,
    // steering, hand brake and shoulder key.
    pad.unplug();
    frame();
    EXPECT_FALSE(map.gamepadConnected());
    EXPECT_FALSE(in.gamepadConnected);
    EXPECT_EQ(in.gamepadThrottle, 0.0f);
    EXPECT_EQ(in.gamepadSteer, 0.0f);
    EXPECT_FALSE(in.gamepadHandBrake);
    EXPECT_FALSE(in.isHeld(Key::Q)) << "the shoulder button held the indicator key";
    EXPECT_TRUE(in.isHeld(Key::Up)) << "the keyboard's keys are not the gamepad's";
    frame();  // and the frames after change nothing
    EXPECT_FALSE(in.gamepadConnected);
    EXPECT_TRUE(in.isHeld(Key::Up));

    // Plugged in again, it drives again.
    VirtualGamepad& back = plug();
    back.setAxis(Axis::TriggerLeft, 32767);
    frame();
    EXPECT_TRUE(in.gamepadConnected);
    EXPECT_EQ(in.gamepadBrake, 1.0f);
}

// Each pad holds a different control, so Input shows which one is being read: throttle means
// first, brake means second, steering means third.
TEST_F(VirtualPadTest, TheFirstPadDrivesAndTheNextTakesOverWhenItGoes) {
    VirtualGamepad& first = plug();
    VirtualGamepad& second = plug();
    first.setAxis(Axis::TriggerRight, 32767);
    second.setAxis(Axis::TriggerLeft, 32767);
    frame();
    EXPECT_EQ(in.gamepadThrottle, 1.0f);
    EXPECT_EQ(in.gamepadBrake, 0.0f) << "only one pad drives";

    // Second leaves while still waiting, so it must also drop out of the succession: when first
    // goes later, the turn passes to third.
    second.unplug();  // not the driving one: nothing changes
    frame();
    EXPECT_EQ(in.gamepadThrottle, 1.0f);

    VirtualGamepad& third = plug();
    third.setAxis(Axis::LeftX, 32767);
    frame();
    EXPECT_EQ(in.gamepadSteer, 0.0f) << "a pad plugged in later waits its turn";
    first.unplug();
    frame();
    EXPECT_TRUE(in.gamepadConnected);
    EXPECT_EQ(in.gamepadThrottle, 0.0f);
    // Third's stick was pushed before its turn and has not moved since, so the new driver's
    // current position must be taken over without waiting for a fresh movement.
    EXPECT_EQ(in.gamepadSteer, 1.0f) << "the pad still plugged in drives now";
}
