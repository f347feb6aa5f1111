/*
 * Plays short scripts through ScriptRunner against a headless GameHost and checks the exit code,
 * the pass and fail counts, the abort flag and the printed text. run() gives a script a new host,
 * while runWithProbe() first boots the game and adds a Probe whose fields and operations the
 * script reaches by name. Both return an Outcome that the table-driven tests compare with the
 * expected row. A script error aborts the run, whereas an unmet expectation only counts as a
 * failure. Two further tests drive GameHost itself: one with damaged level content, one with a
 * second boot that must keep the profile.
 */
#include "app/ScriptRunner.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameHost.hpp"
#include "engine/Component.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"
#include "tests/FreshTempDir.hpp"

namespace fs = std::filesystem;

namespace {
// Reads the content folder of the source tree, so the tests play the real scenes and levels and
// depend on their names and values.
HostOptions headless() {
    HostOptions o;
    o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
    return o;
}

// What one script run left behind. aborted and failed are kept apart because a script error sets
// the first without raising the second, yet either must make code nonzero.
struct Outcome {
    int code;
    int passed, failed;
    bool aborted;
    // Holds captured stderr followed by stdout, so a table row can look for an error message or
    // for the closing count without knowing which stream carried it.
    std::string err;
};

// A new host for each call keeps table rows from sharing a running game. The name t.pls is what
// error messages put before the line number, as in "t.pls:3:".
Outcome run(const std::string& text) {
    GameHost host(headless());
    ScriptRunner r(host);
    r.loadText(text, "t.pls");
    // Capturing starts just before the run and both streams are fetched right after it. GoogleTest
    // allows one open capture per stream, so a capture left open would break the next row.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int code = r.runHeadless();
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {code, r.passed(), r.failed(), r.aborted(), err + out};
}

// A component with the argument forms the game's own operations use: a notice that takes a
// message and a sign, and an enumeration field.
enum class Sign : int { Stop = 0, Yield = 1, OneWay = 2 };
// The order must follow the values of Sign, because a name's index is cast straight to the
// enumeration: "Yield" is index 1 and becomes Sign::Yield. The list has static lifetime, so the
// pointer handed to opSeveral stays valid.
const std::vector<std::string> kSigns = {"Stop", "Yield", "OneWay"};

// Scripts reach this component through what describe() registers: "set Probe.count 5" writes a
// field, "expect Probe.count 5" reads it back, and "call Probe.notify ..." runs a lambda whose
// effect shows in those same fields.
class Probe : public Component {
    PL_COMPONENT(Probe)
  public:
    std::string lastMessage;
    Sign lastSign = Sign::Stop;
    // Goes up by one for each notify call, so a script can tell that an operation ran exactly as
    // often as it was called.
    int count = 0;
    float limit = 30;
    bool strict = false;
    void describe(Describe& d) override {
        d.field("lastMessage", lastMessage);
        d.field("lastSign", lastSign, kSigns);
        d.field("count", count);
        d.field("limit", limit);
        d.field("strict", strict);
        // The two entries fix both the number and the kinds of arguments. The lambda relies on
        // that: it reads a[0] as a string and a[1] as an integer without checking the size, so the
        // list and the lambda must change together.
        d.opSeveral("notify",
                    {{Describe::ArgKind::String, nullptr}, {Describe::ArgKind::Enum, &kSigns}},
                    [this](const std::vector<Describe::Arg>& a) {
                        lastMessage = a[0].s;
                        lastSign = static_cast<Sign>(a[1].i);
                        ++count;
                    });
        // The single-argument form passes a plain int, whether the script wrote a name or a
        // number: "OneWay" arrives as 2.
        d.opEnum("pick", kSigns, [this](int v) { lastSign = static_cast<Sign>(v); });
    }
};

// Boots the game, puts a Probe into it, then plays the script.
Outcome runWithProbe(const std::string& text) {
    GameHost host(headless());
    {
        ScriptRunner boot(host);
        boot.loadText("profile fresh\nboot Beginner\nframes 2\n");
        // The boot's standard output is captured and dropped, so text a row looks for cannot come
        // from the boot script.
        testing::internal::CaptureStdout();
        boot.runHeadless();
        testing::internal::GetCapturedStdout();
    }
    // Added after the boot so that it lands in the runtime the script then plays in.
    host.runtime()->create("Probe")->add<Probe>();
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
    // An empty pair of quotes still counts as an argument, giving three tokens. Dropping it would
    // make it impossible to expect an empty text.
    t = ScriptRunner::tokenize(R"(expect GamePlayManager.levelText.text "")", &err);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2], "");
    // A quote that is never closed is reported through err.
    ScriptRunner::tokenize(R"(boot "Splash)", &err);
    EXPECT_FALSE(err.empty());
}

TEST(ScriptRunner, ScriptErrorsAndFailuresCarryTheirLineNumbers) {
    struct Case {
        const char* script;
        // In the "LEVEL 2" row the text differs, so failed is 1 while aborted stays false. The
        // unknown command "fly" does the reverse: aborted is true and failed stays 0.
        bool aborted;
        int failed;
        const char* mentions;
    } cases[] = {
        {"profile fresh\nboot Beginner\nfly away\n", true, 0,
         "t.pls:3: script error: unknown command \"fly\""},
        {"profile fresh\nboot Beginner\nexpect GamePlayManager.noSuchField 1\n", true, 0,
         "t.pls:3: script error: GamePlayManager.noSuchField: GamePlayManager has no field"},
        {"profile fresh\nboot Beginner\ncall GamePlayManager.noSuchOp\n", true, 0,
         "t.pls:3: script error"},
        {"wait 1\n", true, 0, "needs a running game"},
        {"profile fresh\nboot Beginner\nexpect GamePlayManager.levelText.text \"LEVEL 2\"\nexpect "
         "scene Beginner\n",
         false, 1, "t.pls:3: FAILED: GamePlayManager.levelText.text is \"LEVEL 1\""},
        {"profile fresh\npref float Mode 1.0\nboot Beginner\nexpect GamePlayManager.modeValue 0\n",
         false, 0, "1 passed, 0 failed"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.script);
        EXPECT_EQ(r.aborted, c.aborted) << c.script;
        EXPECT_EQ(r.failed, c.failed) << c.script;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.script << "\n" << r.err;
        // The exit code must be nonzero exactly when the script aborted or an expectation failed,
        // so a caller can rely on it alone.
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
        // passed is compared too, so an expectation that was silently skipped would show up as a
        // missing pass.
        int passed, failed;
        // Tolerance example: a timescale of 1 against 1.05 differs by 0.05, which passes within
        // 0.1 and fails within 0.01.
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
        {boot + "expect GamePlayManager.playerCar.position 0.01,0,-20.02 within 0.05\n", false, 1,
         0, "1 passed"},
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

// One expectation holds and one does not, since the running scene is Beginner and not GameOver.
// The summary must show both counts and the code must be 1.
TEST(ScriptRunner, ClosingLineCountsPassesAndFailures) {
    Outcome r = run("profile fresh\nboot Beginner\nexpect scene Beginner\nexpect scene GameOver\n");
    EXPECT_NE(r.err.find("1 passed, 1 failed"), std::string::npos) << r.err;
    EXPECT_EQ(r.code, 1);
}

TEST(GameHost, MalformedContentStopsWithFileAndEntry) {
    fs::path dir = freshTempDir("parkline-badcontent");
    // The folder has to exist before the changed level file is written, because an ofstream does
    // not create directories.
    fs::create_directories(dir / "levels");
    fs::copy_file(fs::path(PARKLINE_SOURCE_DIR) / "content" / "vehicles.json",
                  dir / "vehicles.json");
    // Copies only top-level files and skips those already present, since copy_file fails on an
    // existing target. The levels folder is not copied, so beginner.json is the only level file
    // there.
    for (auto& e : fs::directory_iterator(fs::path(PARKLINE_SOURCE_DIR) / "content"))
        if (e.is_regular_file() && !fs::exists(dir / e.path().filename()))
            fs::copy_file(e.path(), dir / e.path().filename());
    {
        // The shipped levels with one bad number in the second level's start point.
        std::ifstream in(fs::path(PARKLINE_SOURCE_DIR) / "content" / "levels" / "beginner.json");
        nlohmann::json doc = nlohmann::json::parse(in);
        // Puts a string where a number belongs. Indexes count from zero, so the error must name
        // levels[1] and start.pos[1].
        doc["levels"][1]["start"]["pos"][1] = "far";
        // The stream closes at the end of this block, so the whole file is on disk before the host
        // reads it.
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

    // The same host boots once more with the file gone, which must give a different error from the
    // malformed one.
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
    // The script has no "profile fresh" line, so the reward earned before the second boot has to
    // survive it for TotalEarning to read 500.
    r.loadText(
        "call GamePlayManager.AfterCashRewardAd\nboot Beginner\nexpect pref float TotalEarning "
        "500\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(r.runHeadless(), 0);
    testing::internal::GetCapturedStdout();
}

// set writes a described field, call hands over several arguments and enumerations by name or
// number, and a mistyped name is answered with the nearest one.
TEST(ScriptRunner, SetCallWithSeveralArgumentsAndNearestNames) {
    struct Case {
        std::string script;
        bool aborted;
        int passed;
        // The "zzzzzz" row ends its text with a line break right after the name, so it matches
        // only if no suggestion follows. "cuont" is close enough to "count" to get one.
        const char* mentions;
    } cases[] = {
        {"set Probe.count 5\nset Probe.limit 20.5\nset Probe.strict true\n"
         "expect Probe.count 5\nexpect Probe.limit 20.5\nexpect Probe.strict true\n",
         false, 3, "3 passed, 0 failed"},
        {"set Probe.lastSign Yield\nexpect Probe.lastSign Yield\nset Probe.lastSign 2\n"
         "expect Probe.lastSign OneWay\n",
         false, 2, "2 passed"},
        // An unnamed number is kept as it is: the game decides what it means.
        {"set Probe.lastSign 9\nexpect Probe.lastSign 9\n", false, 1, "1 passed"},
        {"set Probe.lastSign Nope\n", true, 0, "lastSign takes a name (Stop, Yield, OneWay)"},
        {"set Probe.strict maybe\n", true, 0, "strict takes true or false"},
        {"set Probe.count 1.5\n", true, 0, "count takes an integer"},
        {"set Probe.count\n", true, 0, "set Type.field VALUE"},
        {"set Probe.cuont 3\n", true, 0, "Probe has no field \"cuont\" (did you mean \"count\"?)"},
        {"set Probe.zzzzzz 3\n", true, 0, "Probe has no field \"zzzzzz\"\n"},
        {"call Probe.notify \"keep left\" Yield\nexpect Probe.lastMessage \"keep left\"\n"
         "expect Probe.lastSign Yield\ncall Probe.notify again 0\nexpect Probe.lastSign Stop\n"
         "expect Probe.count 2\n",
         false, 4, "4 passed"},
        {"call Probe.notify \"keep left\"\n", true, 0, "Probe.notify takes 2 argument(s), got 1"},
        {"call Probe.notify hi Nowhere\n", true, 0,
         "argument 2 of notify (\"Nowhere\") must be a name (Stop, Yield, OneWay) or a number"},
        {"call Probe.pick OneWay\nexpect Probe.lastSign OneWay\ncall Probe.pick 1\n"
         "expect Probe.lastSign Yield\n",
         false, 2, "2 passed"},
        {"call Probe.pick Stop Yield\n", true, 0, "pick takes one argument, got 2"},
        {"call Probe.notfy a Stop\n", true, 0, "(did you mean \"notify\"?)"},
        {"expect Probe.lastSing Stop\n", true, 0, "(did you mean \"lastSign\"?)"},
        {"expect TutorialManager.isGuideDialogueOn false\n", true, 0,
         "(did you mean \"isGuideDialougeOn\"?)"},
        {"expect TutorialManager.trafficSign.scael 1,1,1\n", false, 0, "(did you mean \"scale\"?)"},
        // A level's prompt setting and a picture's rectangle.
        {"set CustomizeLevel.engineThenSeatBelt true\nexpect CustomizeLevel.engineThenSeatBelt "
         "true\n"
         "set object.trafficSign.scale -2,2,1\nset object.trafficSign.size 50,60\n"
         "set object.trafficSign.anchoredPosition 10,-5\n"
         "expect TutorialManager.trafficSign.scale -2,2,1\n"
         "expect TutorialManager.trafficSign.size 50,60\n"
         "expect TutorialManager.trafficSign.anchoredPosition 10,-5\n",
         false, 4, "4 passed"},
        {"set object.trafficSign.size 50\n", true, 0, "size takes x,y"},
    };
    // Each row gets its own booted game and Probe, so notify's count starts at 0 and two calls
    // give 2.
    for (const Case& c : cases) {
        Outcome r = runWithProbe(c.script);
        EXPECT_EQ(r.aborted, c.aborted) << c.script << "\n" << r.err;
        EXPECT_EQ(r.passed, c.passed) << c.script << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.script << "\n" << r.err;
    }
}
