// Outside addresses come from settings and layouts; whatever they contain, opening one must start
// the opener with the address as its single argument and never run anything else.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/Device.hpp"
#include "engine/Runtime.hpp"
#include "game/shell/MainMenu.hpp"
#include "game/shell/UnlockStatic.hpp"
#include "services/Settings.hpp"
#include "tests/FreshTempDir.hpp"

namespace fs = std::filesystem;

namespace {

// Uses a small script as the opener: DesktopDevice gets its path, and the script records the
// arguments it was started with in argvFile. Each test works in a fresh directory that TearDown
// removes.
struct OpenAddressTest : ::testing::Test {
    fs::path dir;
    fs::path opener;
    fs::path argvFile;

    void SetUp() override {
        dir = freshTempDir("parkline-open");
        // The script fills argv.part and then renames it to this name, so once the file exists its
        // content is complete. waitForArgv goes by existence alone and could otherwise read half a
        // record.
        argvFile = dir / "argv.txt";
        opener = dir / "opener.sh";
        // Writes the number of arguments, then each argument on its own line.
        std::ofstream(opener)
            << "#!/bin/sh\n"
            << "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
            << (dir / "argv.part").string() << "'\n"
            << "mv '" << (dir / "argv.part").string() << "' '" << argvFile.string() << "'\n";
        // Adds the execute permission, without which the script could not be started by its path.
        fs::permissions(opener, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The opener runs apart from the test, so this polls for its record, at most 500 times 10 ms,
    // or 5 s. The first line is the argument count and the arguments follow; if no record appears,
    // the stream fails to open and the result is empty.
    std::vector<std::string> waitForArgv() {
        for (int i = 0; i < 500 && !fs::exists(argvFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(argvFile);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

TEST_F(OpenAddressTest, HostileAddressesReachTheOpenerAsOneArgumentAndRunNothing) {
    // These files would appear only if a shell ran the text of an address as a command.
    const std::string pwned = (dir / "pwned").string();
    const std::string pwned2 = (dir / "pwned2").string();
    const std::vector<std::string> hostile = {
        "https://x/$(touch " + pwned + ")",
        "; touch " + pwned2,
        "https://x/`touch " + pwned + "`?a=1&b=2 | touch " + pwned2,
    };
    for (const std::string& url : hostile) {
        SCOPED_TRACE(url);
        // A record left from the previous round would end the wait at once and be taken for this
        // one.
        fs::remove(argvFile);
        DesktopDevice device(opener.string());
        Runtime rt;
        rt.setDevice(&device);
        MainMenu* menu = rt.create("MainMenu")->add<MainMenu>();
        menu->OnLink(url);
        std::vector<std::string> argv = waitForArgv();
        // One line for the count and one for the address. Splitting at the spaces would give more
        // lines, and the assertion also guards the indexing below.
        ASSERT_EQ(argv.size(), 2u);
        EXPECT_EQ(argv[0], "1");
        EXPECT_EQ(argv[1], url);
        // Give a shell, had one been involved, time to act.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(fs::exists(pwned));
        EXPECT_FALSE(fs::exists(pwned2));
    }
}

TEST_F(OpenAddressTest, HostileSettingIsOpenedWholeThroughTheLinkButtons) {
    const std::string pwned = (dir / "pwned").string();
    // Declared before the Runtime, which is given only its address, so it is destroyed after the
    // Runtime.
    Settings settings;
    ASSERT_TRUE(settings.set("privacyPolicyUrl", "https://x/$(touch " + pwned + ")"));
    DesktopDevice device(opener.string());
    Runtime rt;
    rt.setDevice(&device);
    rt.setService<Settings>(&settings);
    UnlockStatic* links = rt.create("UnlockStatic")->add<UnlockStatic>();
    // Takes the address from the privacyPolicyUrl setting, a different way in from
    // MainMenu::OnLink above.
    links->applyPrivacyPolicy();
    std::vector<std::string> argv = waitForArgv();
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(argv[1], "https://x/$(touch " + pwned + ")");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(pwned));
}

TEST_F(OpenAddressTest, AddressesThatLookLikeOptionsOrAreEmptyAreRefused) {
    DesktopDevice device(opener.string());
    Runtime rt;
    rt.setDevice(&device);
    MainMenu* menu = rt.create("MainMenu")->add<MainMenu>();
    // One address for each refusal: a leading dash, which an opener could read as an option,
    // nothing at all, and a line break inside.
    menu->OnLink("--help");
    menu->OnLink("");
    menu->OnLink("https://x/\nrm");
    // There is no event to wait for when nothing should happen, so a fixed pause gives a wrongly
    // started script time to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(argvFile));
    EXPECT_TRUE(device.openedUrls.empty());
}

TEST(LinkAddresses, StoreListingsJoinThePrefixSettingAndThePackageId) {
    Settings settings;
    ASSERT_TRUE(settings.set("packageId", "com.example.park"));
    ASSERT_TRUE(settings.set("storeWebPrefix", "https://store.example/details?id="));
    ASSERT_TRUE(settings.set("storeAppPrefix", "store://details?id="));
    FakeDevice device;
    Runtime rt;
    rt.setDevice(&device);
    rt.setService<Settings>(&settings);
    Object* o = rt.create("Menu");
    MainMenu* menu = o->add<MainMenu>();
    UnlockStatic* links = o->add<UnlockStatic>();
    // The order of these calls fixes the indexes below: web listing, app listing, developer page.
    menu->OnRateUs();
    links->rateUsYes();
    links->moreApps();
    ASSERT_EQ(device.openedUrls.size(), 3u);
    EXPECT_EQ(device.openedUrls[0], "https://store.example/details?id=com.example.park");
    EXPECT_EQ(device.openedUrls[1], "store://details?id=com.example.park");
    // This setting is not changed in the test, so the value is read from the same Settings object
    // rather than written out.
    EXPECT_EQ(device.openedUrls[2], settings.getString("developerPageUrl"));
}

TEST(LinkAddresses, WithoutLoadedSettingsTheBuiltInAddressesAreUsed) {
    FakeDevice device;
    Runtime rt;
    rt.setDevice(&device);
    // No Settings service is registered here, so the address has to match the one a newly
    // constructed Settings holds.
    UnlockStatic* links = rt.create("Links")->add<UnlockStatic>();
    links->applyPrivacyPolicy();
    ASSERT_EQ(device.openedUrls.size(), 1u);
    EXPECT_EQ(device.openedUrls[0], Settings().getString("privacyPolicyUrl"));
    // Without this, the equality above would also hold for two empty strings.
    EXPECT_FALSE(device.openedUrls[0].empty());
}

}  // namespace
