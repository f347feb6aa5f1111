// Every screen keeps its controls and readings out of the banner strip: wherever the remote
// configuration puts a banner, whatever its size, nothing the player must press or read lies
// under it. A square banner has no strip: it finds room among the controls of the screen the
// game shows it on, or is not drawn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/AdOverlay.hpp"
#include "app/GameHost.hpp"
#include "app/ScriptRunner.hpp"
#include "app/ScriptServiceCommands.hpp"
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

// Plays a screen's script on a fresh game; false (with the output) when the script failed.
testing::AssertionResult reach(GameHost& host, const Screen& s) {
    registerServiceScriptCommands();
    ScriptRunner r(host);
    r.loadText(s.script, std::string(s.name) + ".pls");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = r.runHeadless();
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    if (code != 0) return testing::AssertionFailure() << out << err;
    return testing::AssertionSuccess();
}

HostOptions hostOptions() {
    HostOptions o;
    o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
    return o;
}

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
        GameHost host(hostOptions());
        ASSERT_TRUE(reach(host, s));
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

namespace {
// Every screen the game asks for a square banner on, brought to the moment it has asked. The
// full-screen ads that come with some of those moments are kept from loading, so the screen
// itself is what shows.
#define NO_FULLSCREEN                                                                  \
    "ad A fill interstitial off\nad B fill interstitial off\nad A fill rewarded off\n" \
    "ad B fill rewarded off\n"
// Past the splash, with the game's own configuration document applied (the one that switches
// every square banner on), as when the server sends it. Network B made its MREC at start under
// the identifier it had then, so it keeps that one.
#define SPLASH                                                           \
    "boot\nwait 3.5\ncall RemoteValues.GetServerPlacementInfoResponse\n" \
    "set MaxMediationController.MRecAdUnitId \"\"\n" NO_FULLSCREEN
#define IN_LEVEL RETURNING "pref int Mode 0\n" SPLASH "load Beginner\nwait 1\n"

const Screen kSquareScreens[] = {
    {"exit panel", RETURNING SPLASH "load MainMenu\nwait 1.5\n"
                                    "call MainMenu.OnDailyRewardNoThanks\n"
                                    "call MainMenu.OnExit\nwait 1\n"},
    {"main menu loading", RETURNING SPLASH "load MainMenu\nwait 1.5\n"
                                           "call MainMenu.OnDailyRewardNoThanks\n"
                                           "call MainMenu.NextBtnFun\nwait 1\n"},
    {"garage loading", RETURNING SPLASH "load RACING_GAME_GARAGE_demo_02\nwait 1\n"
                                        "call VehicleSelection.exitBack\nwait 1\n"},
    {"level row loading", RETURNING SPLASH "load RACING_GAME_GARAGE_demo_02\nwait 1\n"
                                           "call ModeScript.SelectionMode 0\nwait 1.6\n"
                                           "call ParkingModeLevelSelectionUI.SelectLevel 0\n"
                                           "wait 1\n"},
    {"level", IN_LEVEL "call GamePlayManager.pressContinue\nwait 1\n"},
    {"level with counters", RETURNING SPLASH "pref int Mode 0\npref float selectedLevel0 6\n"
                                             "load Beginner\nwait 1\n"
                                             "call GamePlayManager.pressContinue\nwait 1\n"},
    {"level, resumed", IN_LEVEL "call GamePlayManager.pressContinue\nwait 0.5\n"
                                "call GamePlayManager.levelPause\nwait 0.5\n"
                                "call GamePlayManager.resume\nwait 1\n"},
    {"Average level", RETURNING SPLASH "pref int Mode 1\nload \"Pro Parking\"\nwait 1\n"
                                       "call GamePlayManager.pressContinue\nwait 1\n"},
    {"Day", RETURNING SPLASH "load Day\nwait 1.5\ncall GamePlayManager.pressContinue\nwait 1\n"},
    {"level editor", RETURNING SPLASH "pref int Mode 4\nload SelfCreative\nwait 1.5\n"},
    {"pause, restart loading", IN_LEVEL "call GamePlayManager.pressContinue\nwait 0.5\n"
                                        "call GamePlayManager.levelPause\nwait 0.5\n"
                                        "call GamePlayManager.restart\nwait 1\n"},
    {"pause, home loading", IN_LEVEL "call GamePlayManager.pressContinue\nwait 0.5\n"
                                     "call GamePlayManager.levelPause\nwait 0.5\n"
                                     "call GamePlayManager.mainMenu\nwait 1\n"},
    {"try again loading", IN_LEVEL "call GamePlayManager.pressContinue\nwait 0.5\n"
                                   "call GamePlayManager.levelPause\nwait 0.5\n"
                                   "call GamePlayManager.RestartFunTryAgain\nwait 1\n"},
    {"result, next loading", IN_LEVEL "call GamePlayManager.levelComplete\nwait 2\n"
                                      "call Win_Lose_Canvas.waitForNextBTnClick\nwait 1.5\n"},
    {"result, restart loading", IN_LEVEL "call GamePlayManager.levelComplete\nwait 2\n"
                                         "call Win_Lose_Canvas.OnRestart\nwait 1\n"},
    {"result, home loading", IN_LEVEL "call GamePlayManager.levelFail\nwait 2.5\n"
                                      "call Win_Lose_Canvas.maninMenu\nwait 1\n"},
};

// A loading screen: nothing drawn before it can be seen.
bool hidesAllBelow(const Object& o) {
    const Image* img = o.get<Image>();
    ScreenRect r = o.screenRect();
    return img && img->enabled() && img->color.a * effectiveAlpha(o) > 0.99f && r.x <= 0 &&
           r.y <= 0 && r.w >= 1280 && r.h >= 720;
}

std::vector<AdBannerView> visibleSquares(Runtime& rt) {
    std::vector<AdBannerView> out;
    auto add = [&](const AdNetworkSimulator* sim) {
        if (!sim) return;
        for (const AdBannerView& b : sim->visibleBanners())
            if (b.format == AdFormat::Square) out.push_back(b);
    };
    add(rt.service<AdNetworkASimulator>());
    add(rt.service<AdNetworkBSimulator>());
    return out;
}
}  // namespace

// The square the game asked for, and a square at each of the nine anchors the configuration can
// name, leave every shown control and reading of the screen visible; on every such screen there
// is room for it.
TEST(BannerClear, ASquareBannerCoversNoControlOrReadingWhereverTheGameShowsIt) {
    for (const Screen& s : kSquareScreens) {
        SCOPED_TRACE(s.name);
        GameHost host(hostOptions());
        ASSERT_TRUE(reach(host, s));
        Runtime& rt = *host.runtime();
        std::vector<AdBannerView> squares = visibleSquares(rt);
        EXPECT_FALSE(squares.empty()) << "the game showed no square banner here";
        for (int a = 0; a <= static_cast<int>(AdAnchor::BottomRight); ++a) {
            AdBannerView b;
            b.format = AdFormat::Square;
            b.anchor = static_cast<AdAnchor>(a);
            b.width = 300, b.height = 250;
            squares.push_back(b);
        }
        std::vector<Object*> shown;
        for (Object* obj : uiDrawList(rt)) {
            if (hidesAllBelow(*obj)) shown.clear();
            if (matters(*obj)) shown.push_back(obj);
        }
        EXPECT_GT(shown.size(), 0u) << "the screen was not reached";
        for (const AdBannerView& b : squares) {
            std::optional<AdRect> at = adBannerDrawRect(rt, b);
            EXPECT_TRUE(at.has_value()) << "no room for a square at " << adAnchorName(b.anchor);
            if (!at) continue;
            for (Object* obj : shown) {
                ScreenRect rect = obj->screenRect();
                EXPECT_FALSE(overlaps(rect, *at))
                    << obj->name << " at " << rect.x << "," << rect.y << " " << rect.w << "x"
                    << rect.h << " under a square at " << at->x << "," << at->y << " (anchor "
                    << adAnchorName(b.anchor) << ")";
            }
        }
    }
}
