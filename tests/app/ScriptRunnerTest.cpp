#include "app/ScriptRunner.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameHost.hpp"
#include "tests/FreshTempDir.hpp"

namespace fs = std::filesystem;

namespace {
HostOptions headless() {
    HostOptions o;
    o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
    return o;
}

struct Outcome {
    int code;
    int passed, failed;
    bool aborted;
    std::string err;
};

Outcome run(const std::string& text) {
    GameHost host(headless());
    ScriptRunner r(host);
    r.loadText(text, "t.pls");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = r.runHeadless();
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {code, r.passed(), r.failed(), r.aborted(), err + out};
}
}  // namespace

TEST(ScriptRunner, TokenizerKeepsQuotedArgumentsAndDropsComments) {
    std::string err;
    auto t = ScriptRunner::tokenize(R"(boot "Splash New"  # the first scene)", &err);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], "Splash New");
    EXPECT_TRUE(err.empty());
    t = ScriptRunner::tokenize(R"(expect GamePlayManager.levelText.text "")", &err);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2], "");
    ScriptRunner::tokenize(R"(boot "Splash)", &err);
    EXPECT_FALSE(err.empty());
}

TEST(ScriptRunner, ScriptErrorsAndFailuresCarryTheirLineNumbers) {
    struct Case {
        const char* script;
        bool aborted;
        int failed;
        const char* mentions;
    } cases[] = {
        {"profile fresh\nboot Beginner\nfly away\n", true, 0, "t.pls:3: script error: unknown command \"fly\""},
        {"profile fresh\nboot Beginner\nexpect GamePlayManager.noSuchField 1\n", true, 0,
         "t.pls:3: script error: GamePlayManager.noSuchField: GamePlayManager has no field"},
        {"profile fresh\nboot Beginner\ncall GamePlayManager.noSuchOp\n", true, 0, "t.pls:3: script error"},
        {"wait 1\n", true, 0, "needs a running game"},
        {"profile fresh\nboot Beginner\nexpect GamePlayManager.levelText.text \"LEVEL 2\"\nexpect scene Beginner\n",
         false, 1, "t.pls:3: FAILED: GamePlayManager.levelText.text is \"LEVEL 1\""},
        {"profile fresh\npref float Mode 1.0\nboot Beginner\nexpect GamePlayManager.modeValue 0\n", false, 0, "1 passed, 0 failed"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.script);
        EXPECT_EQ(r.aborted, c.aborted) << c.script;
        EXPECT_EQ(r.failed, c.failed) << c.script;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.script << "\n" << r.err;
        EXPECT_EQ(r.code != 0, c.aborted || c.failed > 0) << c.script;
    }
}

// Each command's written forms: what it accepts, and the near misses it refuses as script
// errors instead of quietly doing something else.
TEST(ScriptRunner, ArgumentFormsAndTolerances) {
    const std::string boot = "profile fresh\nboot Beginner\nframes 2\n";
    struct Case {
        std::string script;
        bool aborted;
        int passed, failed;
        const char* mentions;
    } cases[] = {
        {boot + "wait frames 3\nexpect scene Beginner\n", false, 1, 0, "1 passed, 0 failed"},
        {boot + "wait frames\n", true, 0, 0, "t.pls:4: script error: wait frames N"},
        {boot + "key up sideways\n", true, 0, 0, "t.pls:4: script error: key NAME down|up"},
        {boot + "call GamePlayManager.levelPause now\n", true, 0, 0, "takes no argument"},
        {boot + "call LoadingPanel.LoadScene\n", true, 0, 0, "needs an argument"},
        {boot + "call LoadingPanel.LoadScene \"Splash New\"\n" +
             "expect LoadingPanel.sceneName \"Splash New\"\n",
         false, 1, 0, "1 passed, 0 failed"},
        {"online maybe\n", true, 0, 0, "t.pls:1: script error: online true|false"},
        {"pref int Big 99999999999\n", true, 0, 0, "not an integer"},
        {boot + "expect timescale 1.05 within 0.1\n", false, 1, 0, "1 passed"},
        {boot + "expect timescale 1.05 within 0.01\n", false, 0, 1,
         "t.pls:4: FAILED: timescale is"},
        {boot + "expect timescale 1 within\n", true, 0, 0, "within needs a TOLERANCE"},
        {boot + "expect timescale 1 within -1\n", true, 0, 0, "within TOLERANCE"},
        {boot + "expect timescale 1 2\n", true, 0, 0, "expect timescale VALUE"},
        {boot + "expect scene Splash New\n", true, 0, 0, "expect scene NAME"},
        {boot + "pref float F 2.5\nexpect pref float F 2.4 within 0.2\nexpect pref float F 2.4\n",
         false, 1, 1, "t.pls:6: FAILED: pref F is 2.5, expected 2.4"},
        {boot + "expect GamePlayManager.playerCar.position 0.01,0,-20.02 within 0.05\n", false,
         1, 0, "1 passed"},
        {boot + "expect GamePlayManager.playerCar.position 0.2,0,-20 within 0.05\n", false, 0, 1,
         "t.pls:4: FAILED"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.script);
        EXPECT_EQ(r.aborted, c.aborted) << c.script << "\n" << r.err;
        EXPECT_EQ(r.passed, c.passed) << c.script << "\n" << r.err;
        EXPECT_EQ(r.failed, c.failed) << c.script << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.script << "\n" << r.err;
        EXPECT_EQ(r.code != 0, c.aborted || c.failed > 0) << c.script;
    }
}

TEST(ScriptRunner, ClosingLineCountsPassesAndFailures) {
    Outcome r = run("profile fresh\nboot Beginner\nexpect scene Beginner\nexpect scene GameOver\n");
    EXPECT_NE(r.err.find("1 passed, 1 failed"), std::string::npos) << r.err;
    EXPECT_EQ(r.code, 1);
}

TEST(GameHost, MalformedContentStopsWithFileAndEntry) {
    fs::path dir = freshTempDir("parkline-badcontent");
    fs::create_directories(dir / "levels");
    fs::copy_file(fs::path(PARKLINE_SOURCE_DIR) / "content" / "vehicles.json", dir / "vehicles.json");
    for (auto& e : fs::directory_iterator(fs::path(PARKLINE_SOURCE_DIR) / "content"))
        if (e.is_regular_file() && !fs::exists(dir / e.path().filename())) fs::copy_file(e.path(), dir / e.path().filename());
    {
        // The shipped levels with one bad number in the second level's start point.
        std::ifstream in(fs::path(PARKLINE_SOURCE_DIR) / "content" / "levels" / "beginner.json");
        nlohmann::json doc = nlohmann::json::parse(in);
        doc["levels"][1]["start"]["pos"][1] = "far";
        std::ofstream f(dir / "levels" / "beginner.json");
        f << doc.dump(1);
    }
    HostOptions o;
    o.contentDir = dir.string();
    GameHost host(o);
    host.freshProfile();
    EXPECT_FALSE(host.boot("Beginner"));
    EXPECT_NE(host.lastError().find("beginner.json"), std::string::npos) << host.lastError();
    EXPECT_NE(host.lastError().find("levels[1]"), std::string::npos) << host.lastError();
    EXPECT_NE(host.lastError().find("start.pos[1]"), std::string::npos) << host.lastError();

    fs::remove(dir / "levels" / "beginner.json");
    EXPECT_FALSE(host.boot("Beginner"));
    EXPECT_NE(host.lastError().find("cannot be read"), std::string::npos) << host.lastError();
    fs::remove_all(dir);
}

TEST(GameHost, BootingAgainKeepsTheProfile) {
    GameHost host(headless());
    ASSERT_TRUE(host.freshProfile());
    ASSERT_TRUE(host.boot("Beginner"));
    host.frame(1.0f / 60);
    ScriptRunner r(host);
    r.loadText("call GamePlayManager.AfterCashRewardAd\nboot Beginner\nexpect pref float TotalEarning 500\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(r.runHeadless(), 0);
    testing::internal::GetCapturedStdout();
}
