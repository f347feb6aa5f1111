/*
 * Checks how a setting gets its value: built-in defaults come first, a JSON file or text is laid
 * over them, and single overrides go on top. A value that is refused leaves whatever was there
 * before, and the return value reports it. Reading doesn't fail either: a wrong type or unknown
 * key gives an empty, zero or false result. The last test covers the data and configuration
 * folders, which depend on environment variables that EnvGuard sets and restores.
 */
#include "services/Settings.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include "tests/FreshTempDir.hpp"

namespace {

// The folder is made on the first call and shared by all later ones, so two tests using the same
// name would overwrite each other's file. The unnamed stream closes at the end of its statement,
// so the text is on disk before the path is returned.
std::filesystem::path tempFile(const std::string& name, const std::string& text) {
    static const std::filesystem::path dir = freshTempDir("parkline-settings-test");
    auto p = dir / name;
    std::ofstream(p) << text;
    return p;
}

TEST(Settings, BuiltInDefaults) {
    Settings s;
    EXPECT_EQ(s.getString("packageId"), "com.parkline.drivingschool");
    EXPECT_EQ(s.getString("storeWebPrefix"), "https://parkline.example.com/get?id=");
    EXPECT_EQ(s.getString("storeAppPrefix"), "https://parkline.example.com/rate?id=");
    EXPECT_EQ(s.getString("remoteConfigUrl"), "");
    EXPECT_EQ(s.getNumber("remoteConfigTimeoutSeconds"), 3.0);
    EXPECT_EQ(s.getInt("deviceMemNeeded"), 2048);
    EXPECT_EQ(s.getString("analyticsDir"), "");
    // Keys are dotted paths, so each format's switch is found by adding its name to the
    // simulator's prefix.
    for (const std::string& f : Settings::adFormats()) {
        EXPECT_TRUE(s.getBool("adSimA.fill." + f)) << f;
        EXPECT_TRUE(s.getBool("adSimB.fill." + f)) << f;
    }
    EXPECT_EQ(s.getNumber("adSimA.latencySeconds"), 0.5);
    EXPECT_EQ(s.getNumber("adSimB.latencySeconds"), 0.5);
}

TEST(Settings, FileOverridesAndBadValuesKeepTheirDefaultOnly) {
    Settings s;
    // Good and bad entries are mixed on purpose: text for a number, null for a text and an unknown
    // key sit beside values that must still take effect.
    auto p = tempFile("mixed.json", R"({
        "remoteConfigUrl": "http://127.0.0.1:9/config",
        "deviceMemNeeded": "lots",
        "adSimB": {"fill": {"rewarded": false}, "latencySeconds": 2},
        "packageId": null,
        "noSuchKey": 1
    })");
    EXPECT_FALSE(s.loadFile(p.string()));  // something was wrong, but the good values apply
    EXPECT_EQ(s.getString("remoteConfigUrl"), "http://127.0.0.1:9/config");
    EXPECT_EQ(s.getInt("deviceMemNeeded"), 2048);
    // Nested objects and dotted keys mean the same thing: rewarded inside fill inside adSimB is
    // adSimB.fill.rewarded. Setting it leaves its neighbour, banner, at the default.
    EXPECT_FALSE(s.getBool("adSimB.fill.rewarded"));
    EXPECT_TRUE(s.getBool("adSimB.fill.banner"));
    EXPECT_EQ(s.getNumber("adSimB.latencySeconds"), 2.0);
    EXPECT_EQ(s.getString("packageId"), "com.parkline.drivingschool");
}

TEST(Settings, UnreadableOrDamagedFilesChangeNothing) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"truncated.json", R"({"remoteConfigUrl": "http://x)"},
        {"array.json", R"(["remoteConfigUrl"])"},
        {"empty.json", ""},
    };
    // New settings for every row, so that a value left behind by one file can't be mistaken for
    // the effect of another.
    for (const auto& c : cases) {
        Settings s;
        // Valid JSON is not enough, as the array row shows: the top level has to be an object. An
        // empty file counts as damaged, whereas a missing one, below, is fine.
        EXPECT_FALSE(s.loadFile(tempFile(c.name, c.text).string())) << c.name;
        EXPECT_EQ(s.getString("remoteConfigUrl"), "") << c.name;
        EXPECT_EQ(s.getInt("deviceMemNeeded"), 2048) << c.name;
    }
    Settings s;
    EXPECT_TRUE(s.loadFile("/nonexistent/dir/settings.json"));  // no file is fine
    EXPECT_EQ(s.getInt("deviceMemNeeded"), 2048);
}

TEST(Settings, CommandLineOverridesBeatTheFile) {
    Settings s;
    // A file may also spell the dotted key out flat instead of nesting objects.
    ASSERT_TRUE(s.loadText(R"({"deviceMemNeeded": 1024, "adSimA.fill.banner": false})", "t"));
    EXPECT_TRUE(s.setFromArgument("deviceMemNeeded=4096"));
    EXPECT_TRUE(s.set("adSimA.fill.banner", "on"));
    // Key and value arrive separately here, so an equals sign inside the value is kept.
    EXPECT_TRUE(s.set("termsUrl", "https://x.test/a=b"));
    EXPECT_EQ(s.getInt("deviceMemNeeded"), 4096);
    EXPECT_TRUE(s.getBool("adSimA.fill.banner"));
    EXPECT_EQ(s.getString("termsUrl"), "https://x.test/a=b");

    // Rejected overrides keep what was there.
    EXPECT_FALSE(s.set("deviceMemNeeded", "12abc"));
    EXPECT_FALSE(s.set("deviceMemNeeded", ""));
    EXPECT_FALSE(s.set("adSimA.fill.banner", "maybe"));
    EXPECT_FALSE(s.set("noSuchKey", "1"));
    EXPECT_FALSE(s.setFromArgument("missingEquals"));
    // Still the earlier override of 4096, not the file's 1024 or the built-in 2048.
    EXPECT_EQ(s.getInt("deviceMemNeeded"), 4096);
    EXPECT_TRUE(s.getBool("adSimA.fill.banner"));
}

TEST(Settings, ReadsOfTheWrongTypeOrUnknownKeysAreHarmless) {
    Settings s;
    // The number is not turned into text: the answer is empty, not "2048".
    EXPECT_EQ(s.getString("deviceMemNeeded"), "");
    EXPECT_FALSE(s.getBool("packageId"));
    EXPECT_EQ(s.getNumber("nothing.here"), 0.0);
    EXPECT_FALSE(s.has("nothing.here"));
}

// Sets an environment variable for one scope and puts the old value back.
struct EnvGuard {
    std::string name, old;
    // Tells a variable that was not set from one set to empty text, so that the destructor removes
    // the first and restores the second.
    bool had;
    EnvGuard(const char* n, const char* value) : name(n) {
        const char* o = std::getenv(n);
        had = o != nullptr;
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (had) old = o;
        setenv(n, value, 1);
    }
    ~EnvGuard() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

TEST(Settings, FoldersFollowXdgVariables) {
    {
        // These guards end with the block, so the second pair starts from the original
        // environment.
        EnvGuard d("XDG_DATA_HOME", "/tmp/xdg-data"), c("XDG_CONFIG_HOME", "/tmp/xdg-conf");
        EXPECT_EQ(Settings::dataDir(), "/tmp/xdg-data/parkline");
        EXPECT_EQ(Settings::defaultFilePath(), "/tmp/xdg-conf/parkline/settings.json");
    }
    // A relative value is not a valid base: fall back to the home folder.
    EnvGuard d("XDG_DATA_HOME", "relative"), c("XDG_CONFIG_HOME", ""), h("HOME", "/home/someone");
    // Both values are unusable as a base, one relative and the other empty, so each folder falls
    // back to its usual place under HOME.
    EXPECT_EQ(Settings::dataDir(), "/home/someone/.local/share/parkline");
    EXPECT_EQ(Settings::configDir(), "/home/someone/.config/parkline");
}

}  // namespace
