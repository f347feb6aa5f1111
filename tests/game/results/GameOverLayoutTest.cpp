// The result scene as a player meets it with the mouse: every control of the win and fail layouts
// and of the panels that open over them is the button hit at its own centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/results/Win_Lose_Canvas.hpp"
#include "game/shell/PrefKeys.hpp"
#include "scenes/SceneList.hpp"

namespace K = PrefKeys;

namespace {

struct GameOverLayout : ::testing::Test {
    Runtime rt;
    std::unique_ptr<Prefs> prefs = Prefs::inMemory();

    void boot(int status, float index) {
        rt.setPrefs(prefs.get());
        std::string err;
        ASSERT_TRUE(registerGameOverScene(rt, std::string(PARKLINE_SOURCE_DIR) + "/content", &err))
            << err;
        prefs->setInt(K::Mode, 0);
        prefs->setInt(K::GameStatus, status);
        prefs->setInt(K::PlayOneLoop, 1);
        prefs->setFloat(K::selectedLevel0, index);
        prefs->setFloat(K::LevelModeCleared, index);
        rt.loadSceneNow("GameOver");
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    // The button a press at the centre of the named object reaches.
    std::string hitAt(const std::string& name) {
        Object* o = rt.find(name);
        if (!o) return "(" + name + " not shown)";
        ScreenRect r = o->screenRect();
        Button* b = hitTestButton(rt, r.x + r.w / 2, r.y + r.h / 2);
        return b ? b->obj().name : "(nothing)";
    }
};

}  // namespace

TEST_F(GameOverLayout, TheWinLayoutsControlsCanBePressed) {
    prefs->setInt(K::SaveLevelNumberBeginner, 7);
    boot(0, 7.0f);
    for (const char* name :
         {"watchAdButton", "noThanksLevelComplete", "tryButton", "WatchVideo", "NoThanks"})
        EXPECT_EQ(hitAt(name), name);
    EXPECT_EQ(rt.find("nextButton"), nullptr) << "next waits for the earnings panel to close";
    Win_Lose_Canvas::instance()->NoThankxComplete();
    frames(30);
    for (const char* name : {"nextButton", "homeBtn", "restartBtn", "randomCarButton"})
        EXPECT_EQ(hitAt(name), name);
    EXPECT_EQ(rt.find("skipLevelButton"), nullptr) << "a won level offers no skip";
    frames(95);  // the eighth first win: the free-vehicle panel opens over the screen
    for (const char* name : {"noThanksMegaReward", "claimNow"}) EXPECT_EQ(hitAt(name), name);
}

TEST_F(GameOverLayout, TheFailLayoutsControlsCanBePressed) {
    boot(1, 5.0f);
    for (const char* name :
         {"homeBtn", "restartBtn", "skipLevelButton", "randomCarButton", "watchAdButton"})
        EXPECT_EQ(hitAt(name), name);
    EXPECT_EQ(rt.find("nextButton"), nullptr) << "no next after a fail";
    Win_Lose_Canvas::instance()->NoThankxComplete();  // the end menu: still the one row
    frames(30);
    for (const char* name : {"homeBtn", "restartBtn", "skipLevelButton", "randomCarButton"})
        EXPECT_EQ(hitAt(name), name);
    EXPECT_EQ(rt.find("nextButton"), nullptr) << "no next after a fail";
    EXPECT_EQ(rt.find("restartMainNextHome", true), nullptr) << "one home control, not two";
}
