// Every screen keeps its controls and readings out of the banner strip: wherever the remote
// configuration puts a banner, whatever its size, nothing the player must press or read lies
// under it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.hpp"
#include "app/ScriptRunner.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "services/AdNetworkSimulator.hpp"

namespace {
struct Screen {
    const char* name;
    const char* script;  // brings the game to the screen
};

// A returning player's store: past the first-run screens.
#define RETURNING                                                                    \
    "profile fresh\npref int PlayAd 1\npref int First 1\npref int ProfileSubmit 1\n" \
    "pref int Cutscene 1\npref float FirstTimeVisit 1\npref int PrivacyPolicy 1\n"

const Screen kScreens[] = {
    {"main menu, first launch", "profile fresh\nboot MainMenu\nwait 1.5\n"},
    {"main menu", RETURNING "boot MainMenu\nwait 1.5\ncall MainMenu.OnDailyRewardNoThanks\n"},
    {"garage", RETURNING "boot RACING_GAME_GARAGE_demo_02\nwait 1\n"},
    {"garage profile", RETURNING "boot RACING_GAME_GARAGE_demo_02\nwait 1\n"
                                 "call PlayerProfileCustomizationScreen.OpenProfile\nwait 0.5\n"},
    {"mode screen", RETURNING "boot RACING_GAME_GARAGE_demo_02\nwait 1\n"
                              "call VehicleSelection.play\nwait 0.5\n"},
    {"level row", RETURNING "boot RACING_GAME_GARAGE_demo_02\nwait 1\n"
                            "call ModeScript.SelectionMode 0\nwait 1.6\n"},
    {"level", RETURNING "pref int Mode 0\nboot Beginner\nwait 1\n"
                        "call GamePlayManager.pressContinue\nwait 1\n"},
    {"level with counters", RETURNING "pref int Mode 0\npref float selectedLevel0 6\n"
                                      "boot Beginner\nwait 1\ncall GamePlayManager.pressContinue\n"
                                      "wait 1\n"},
    {"pause", RETURNING "pref int Mode 0\nboot Beginner\nwait 1\n"
                        "call GamePlayManager.pressContinue\ncall GamePlayManager.levelPause\n"
                        "wait 0.5\n"},
    {"Average level", RETURNING "pref int Mode 1\nboot \"Pro Parking\"\nwait 1\n"
                                "call GamePlayManager.pressContinue\nwait 1\n"},
    {"lesson", RETURNING "pref int Mode 0\nboot Lesson\nwait 1.5\n"},
    {"Day", RETURNING "boot Day\nwait 1.5\n"},
    {"level editor", RETURNING "pref int Mode 4\nboot SelfCreative\nwait 1.5\n"},
    {"level complete", RETURNING "pref int Mode 0\nboot Beginner\nwait 1\n"
                                 "call GamePlayManager.levelComplete\nwait 2\n"},
    {"level failed", RETURNING "pref int Mode 0\nboot Beginner\nwait 1\n"
                               "call GamePlayManager.levelFail\nwait 2.5\n"},
};

bool overlaps(const ScreenRect& a, const AdRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.w && a.y < b.y + b.height && b.y < a.y + a.h;
}

// Every banner either network can show: each anchor at each size.
std::vector<AdBannerView> everyBanner() {
    std::vector<AdBannerView> all;
    const std::pair<int, int> sizes[] = {{320, 50}, {1280, 50}, {1280, 32}};
    // The six anchors a banner's "BannerPosition" can name.
    const AdAnchor anchors[] = {AdAnchor::TopLeft,      AdAnchor::TopCenter,
                                AdAnchor::TopRight,     AdAnchor::BottomLeft,
                                AdAnchor::BottomCenter, AdAnchor::BottomRight};
    for (AdAnchor a : anchors)
        for (auto [w, h] : sizes) {
            AdBannerView b;
            b.anchor = a;
            b.width = w, b.height = h;
            all.push_back(b);
        }
    return all;
}

// What the player must be able to press or read: shown buttons and texts with something in them.
bool matters(const Object& o) {
    if (effectiveAlpha(o) <= 0.01f) return false;
    if (auto* b = o.get<Button>(); b && b->isActiveAndEnabled()) return true;
    if (auto* t = o.get<Text>(); t && t->enabled() && !t->text.empty()) return true;
    return false;
}
}  // namespace

TEST(BannerClear, NoControlOrReadingOfAnyScreenLiesUnderABannerAtAnyAnchor) {
    const auto banners = everyBanner();
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        HostOptions o;
        o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
        GameHost host(o);
        ScriptRunner r(host);
        r.loadText(s.script, std::string(s.name) + ".pls");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = r.runHeadless();
        std::string out = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(code, 0) << out;
        Runtime& rt = *host.runtime();
        size_t shown = 0;
        for (Object* obj : uiDrawList(rt)) {
            if (!matters(*obj)) continue;
            ++shown;
            ScreenRect rect = obj->screenRect();
            for (const AdBannerView& b : banners)
                EXPECT_FALSE(overlaps(rect, b.rect()))
                    << obj->name << " at " << rect.x << "," << rect.y << " " << rect.w << "x"
                    << rect.h << " under a " << b.width << "x" << b.height << " banner at "
                    << adAnchorName(b.anchor);
        }
        EXPECT_GT(shown, 3u) << "the screen was not reached";
    }
}
