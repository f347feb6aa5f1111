// The menu screens as a mouse meets them: every button a panel offers is the topmost thing under
// the pointer while its panel is up, and what lies beneath a panel cannot be pressed through it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Device.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/shell/PrefKeys.hpp"
#include "scenes/ShellScenes.hpp"

namespace {

struct MenuMouseTest : ::testing::Test {
    FakeDevice device;
    Runtime rt;

    void SetUp() override {
        rt.setDevice(&device);
        std::string err;
        ASSERT_TRUE(registerShellScenes(rt, PARKLINE_CONTENT_DIR, &err)) << err;
    }
    void open(const std::string& scene) {
        rt.loadSceneNow(scene);
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60);
    }
    // The button the mouse would press at the middle of the named object, or nullptr.
    Button* under(const std::string& name) {
        Object* o = rt.find(name);
        if (!o) {
            ADD_FAILURE() << "no shown object " << name;
            return nullptr;
        }
        ScreenRect r = o->screenRect();
        return hitTestButton(rt, r.x + r.w / 2, r.y + r.h / 2);
    }
    bool pressable(const std::string& name) {
        Button* b = under(name);
        return b && b->object()->name == name;
    }
    void press(const std::string& name) {
        Button* b = under(name);
        ASSERT_TRUE(b && b->object()->name == name) << name << " is not under the mouse";
        ASSERT_TRUE(b->click());
    }
};

TEST_F(MenuMouseTest, MainMenuPanelsAreDrawnOnTopAndPressable) {
    rt.prefs().setFloat(PrefKeys::music, 1.0f);  // as the first launch leaves it
    open("MainMenu");
    // First visit: the privacy notice covers the menu until it is accepted.
    EXPECT_FALSE(pressable("playButton"));
    press("OnPrivacyBack");
    EXPECT_TRUE(pressable("playButton"));

    press("dailyRewardButton");
    EXPECT_TRUE(pressable("claimButton"));
    EXPECT_TRUE(pressable("OnDailyRewardNoThanks"));
    EXPECT_FALSE(pressable("exitButton"));  // the menu is held off meanwhile
    press("OnDailyRewardNoThanks");

    press("settingsButton");
    EXPECT_TRUE(pressable("RightClick"));
    EXPECT_TRUE(pressable("musicOn"));
    press("SaveSettings");
    EXPECT_EQ(rt.find("dialouge"), nullptr);

    press("shopButton");
    EXPECT_TRUE(pressable("OnClaimRewardShop"));
    press("OnShopBack");

    press("exitButton");
    EXPECT_TRUE(pressable("OnExitYes"));
    press("OnExitNO");
    EXPECT_FALSE(device.quitRequested());
    press("exitButton");
    press("OnExitYes");
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(MenuMouseTest, DailyRewardClaimWithTheMouse) {
    rt.prefs().setInt(PrefKeys::privacyPolicy, 1);
    open("MainMenu");
    press("dailyRewardButton");
    frames(1);
    press("claimButton");
    EXPECT_GT(rt.prefs().getFloat(PrefKeys::TotalEarning), 0.0f);
    frames(1);
    EXPECT_FALSE(pressable("claimButton"));  // claimed for today
}

TEST_F(MenuMouseTest, GarageProfilePanelAndDialogArePressable) {
    open("RACING_GAME_GARAGE_demo_02");
    // First visit: the profile panel is up and takes the mouse.
    EXPECT_FALSE(pressable("shopBtn"));
    press("rightButton");
    press("flag2");
    press("okay");
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::First), 1);
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::SelectedFlagID), 2);

    // The profile dialog came up by itself beneath the panel and is the next thing to answer.
    EXPECT_FALSE(pressable("profileButton"));
    EXPECT_TRUE(pressable("AcceptProfileCustom"));
    // It browses on from the avatar it came up with (0), and stores the step at once.
    press("nextAvatar");
    EXPECT_EQ(rt.prefs().getInt(PrefKeys::playerIconID), 1);
    press("AcceptProfileCustom");
    EXPECT_EQ(rt.prefs().getString(PrefKeys::PlayerName), "JOHN DOE");
    // Once accepted, the profile bar opens the dialog again for changes.
    press("profileButton");
    EXPECT_TRUE(pressable("AcceptProfileCustom"));
    press("AcceptProfileCustom");
    EXPECT_TRUE(pressable("shopBtn"));
    press("shopBtn");
    EXPECT_TRUE(pressable("showVideo"));
    press("closeShopPanel");
    press("settingButton");
    EXPECT_TRUE(pressable("CancelSettings"));
}

}  // namespace
