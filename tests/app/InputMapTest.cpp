#include "app/InputMap.hpp"

#include <gtest/gtest.h>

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
        Key k;
        ASSERT_TRUE(InputMap::keyForScancode(c.scancode, k)) << c.scancode;
        EXPECT_EQ(k, c.key) << c.scancode;
    }
    Key k;
    EXPECT_FALSE(InputMap::keyForScancode(F5, k));
}

TEST(InputMapTest, TwoKeysForOneControlReleaseOnlyWhenBothAreUp) {
    InputMap map;
    Input in;
    map.keyEvent(in, W, true);
    EXPECT_TRUE(in.isHeld(Key::Up));
    EXPECT_TRUE(in.wasPressed(Key::Up));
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
    EXPECT_FALSE(in.isHeld(Key::Up));
}

TEST(InputMapTest, SticksAndTriggersHaveDeadZonesAndFullRange) {
    EXPECT_EQ(InputMap::shapeStick(0), 0.0f);
    EXPECT_EQ(InputMap::shapeStick(3000), 0.0f) << "a resting stick drifts a little";
    EXPECT_FLOAT_EQ(InputMap::shapeStick(32767), 1.0f);
    EXPECT_FLOAT_EQ(InputMap::shapeStick(-32768), -1.0f);
    EXPECT_GT(InputMap::shapeStick(16000), 0.3f);
    EXPECT_LT(InputMap::shapeStick(16000), 0.5f);
    EXPECT_EQ(InputMap::shapeTrigger(1000), 0.0f);
    EXPECT_FLOAT_EQ(InputMap::shapeTrigger(32767), 1.0f);
    EXPECT_EQ(InputMap::shapeTrigger(-500), 0.0f);
}

TEST(InputMapTest, AnUnknownGamepadLeavingChangesNothing) {
    InputMap map;
    Input in;
    in.gamepadThrottle = 0.5f;
    EXPECT_FALSE(map.gamepadRemoved(in, 1234));
    EXPECT_EQ(in.gamepadThrottle, 0.5f);
}
