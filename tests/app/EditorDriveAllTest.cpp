// Every level the editor can build is drivable: for each template, starting point and prop set,
// a player's build through the three tabs, then the autopilot along the route the template
// records for that start, to a won level with nothing hit on the way.
#include <gtest/gtest.h>

#include <string>

#include "app/GameHost.hpp"
#include "app/ScriptAutopilot.hpp"
#include "app/ScriptRunner.hpp"
#include "game/editor/SelfCreativeContent.hpp"

namespace {

const editor::EditorFile& file() {
    static editor::EditorFile f = [] {
        editor::EditorFile out;
        std::string err;
        EXPECT_TRUE(editor::loadEditorFile(
            std::string(PARKLINE_SOURCE_DIR) + "/content/levels/selfcreative.json", out, &err))
            << err;
        return out;
    }();
    return f;
}

// The whole build as a player makes it: the arrows to the start and the props, Confirm, then
// every highlighted road piece in turn.
std::string buildAndDrive(int t, int s, int p, int vehicle) {
    const editor::TemplateDef& td = file().templates[t];
    std::string sc = "profile fresh\n";
    sc += "pref float SelfCreativeMission " + std::to_string(t) + ".0\n";
    sc += "pref int SelectedVehicleIndex " + std::to_string(vehicle) + "\n";
    sc += "boot SelfCreative\nframes 2\n";
    sc += "expect SelfCreativeMode.currentCreativeMissionID " + std::to_string(t) + "\n";
    for (int k = 0; k < s; ++k) sc += "click startRight\nwait 0.6\n";
    sc += "click startEquip\n";
    for (int k = 0; k < p; ++k) sc += "click propsRight\nwait 0.6\n";
    sc += "click propsEquip\n";
    for (size_t k = 1; k < td.patches.size(); ++k)
        sc += "wait 0.8\nclick roadButton" + std::to_string(td.patches[k].roadID) + "\n";
    sc += "wait 6.5\n";
    sc += "expect GamePlayManager.playerCar.active true\n";
    sc += "autopilot 240\n";
    sc += "expect autopilot ended true\nexpect scene GameOver\nexpect pref int GameStatus 0\n";
    sc += "expect autopilot hit false\n";
    return sc;
}

struct Combo {
    int t, s, p;
};

class EditorDriveAll : public ::testing::TestWithParam<int> {};

TEST_P(EditorDriveAll, EveryStartAndPropSetOfTheTemplateIsWon) {
    const int t = GetParam();
    registerAutopilotCommand();
    ASSERT_LT(t, static_cast<int>(file().templates.size()));
    int combo = 0;
    for (int s = 0; s < static_cast<int>(file().starts.size()); ++s)
        for (int p = 0; p < static_cast<int>(file().propButtons.size()); ++p, ++combo) {
            // Each combination in another vehicle, the long bus among them.
            int vehicle = (combo * 3 + t) % 11;
            HostOptions o;
            o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
            GameHost host(o);
            ScriptRunner r(host);
            r.loadText(buildAndDrive(t, s, p, vehicle), "drive.pls");
            testing::internal::CaptureStdout();
            int code = r.runHeadless();
            std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(code, 0) << "template " << t << ", start " << s << ", props " << p
                               << ", vehicle " << vehicle << "\n"
                               << out;
        }
}

INSTANTIATE_TEST_SUITE_P(Templates, EditorDriveAll, ::testing::Values(0, 1, 2));

}  // namespace
