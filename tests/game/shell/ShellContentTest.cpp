/*
 * Checks the loading of the prize list and the profile content, first from the shipped directory
 * and then from damaged files written to a temporary one. Each damaged case pairs a text with a
 * fragment that the error must contain, and the error must also give the path of the file. This
 * keeps messages useful to whoever edits the content by hand.
 */
#include "scenes/ShellContent.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include "tests/FreshTempDir.hpp"

namespace fs = std::filesystem;

namespace {

struct ShellContentTest : ::testing::Test {
    fs::path dir;
    void SetUp() override { dir = freshTempDir("parkline-shell-content"); }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary that closes at the end of its statement, so the text is on file
    // before a loader opens the returned path.
    std::string write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
};

TEST_F(ShellContentTest, TheShippedContentLoads) {
    ShellContent c;
    std::string err;
    ASSERT_TRUE(loadShellContent(PARKLINE_CONTENT_DIR, c, &err)) << err;
    EXPECT_GE(c.dailyPrizes.size(), 5u);  // days 2 to 5 carry vehicles
    EXPECT_GE(static_cast<int>(c.avatars.size()), kMinAvatars);
    // The two lists run in parallel, one name and one sprite for each flag.
    EXPECT_EQ(c.countryNames.size(), c.flagSprites.size());
    EXPECT_GE(c.countryNames.size(), 2u);  // flag 0 cannot be accepted, so there must be more
}

// Errors name entries by an index from 0 while "day" counts from 1, so the second entry is days[1]
// and its "day" must be 2.
TEST_F(ShellContentTest, DamagedPrizeListsAreReportedWithFileAndEntry) {
    struct Case {
        const char* text;
        const char* mustSay;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "top level"},
        {R"({"days": []})", "\"days\""},
        {R"({"days": [{"amount": 100}, {"amount": -5}]})", "days[1]"},
        {R"({"days": [{"amount": 1.5}]})", "days[0]"},
        {R"({"days": [{"day": 1, "amount": 1}, {"day": 3, "amount": 1}]})", "\"day\" must be 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string path = write("daily_rewards.json", c.text);
        ShellContent out;
        // A value put in beforehand shows whether a failed load cleared the list or left part of
        // it, such as the valid 100 ahead of the -5.
        out.dailyPrizes = {7};
        std::string err;
        EXPECT_FALSE(loadDailyRewards(path, out, &err));
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_NE(err.find(c.mustSay), std::string::npos) << err;
        EXPECT_EQ(out.dailyPrizes, std::vector<int>{7});  // untouched
    }
}

TEST_F(ShellContentTest, DamagedProfileContentIsReportedWithFileAndEntry) {
    // Enough avatars to meet the minimum of 5, so the cases that use it fail on their flags and
    // not before.
    const std::string fiveAvatars = R"("avatars": ["a","b","c","d","e"])";
    struct Case {
        std::string text;
        const char* mustSay;
    } cases[] = {
        {R"({"avatars": ["a","b"], "flags": [{"country":"X","sprite":"x"}]})", "at least 5"},
        {"{" + fiveAvatars + R"(, "flags": []})", "\"flags\""},
        {"{" + fiveAvatars + R"(, "flags": [{"country":"X","sprite":"x"}, {"country":"Y"}]})",
         "flags[1] (\"Y\")"},
        {"{" + fiveAvatars + R"(, "flags": [{"sprite":"x"}]})", "flags[0]"},
        {R"({"avatars": ["a","b","c","d",5], "flags": [{"country":"X","sprite":"x"}]})",
         "avatars[4]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string path = write("profile.json", c.text);
        ShellContent out;
        std::string err;
        EXPECT_FALSE(loadProfileContent(path, out, &err));
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_NE(err.find(c.mustSay), std::string::npos) << err;
    }
    std::string err;
    ShellContent out;
    // A missing directory must be reported as unreadable, not as bad JSON.
    EXPECT_FALSE(loadShellContent((dir / "missing").string(), out, &err));
    EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
}

}  // namespace
