/*
 * Checks how a simulated device's network, memory and screen size reach the connection watcher,
 * the RAM check and the frame counter. The watcher tests boot the fixture first, then change
 * either the checker's override or the device's own reachability and run frames until the clock
 * and the panel react. The other two tests skip the boot, so they hand the device to the runtime
 * themselves, and do so before adding a component, because its values are read straight after the
 * add with no frame in between.
 */
#include "game/analytics/ConnectionWatcher.hpp"
#include "game/analytics/FpsCount.hpp"

#include "engine/Object.hpp"
#include "tests/game/ads/AdsFixture.hpp"

namespace {

struct DeviceChecksTest : AdsFixture {
    ConnectionWatcher* watcher = nullptr;
    Object* panel = nullptr;
    void bootWatcher(bool checkInternet) {
        boot();
        {
            Runtime::BuildScope scope(runtime);
            panel = runtime.create("NoInternet");
            panel->setActive(false);
            watcher = runtime.create("ConnectionWatcher")->add<ConnectionWatcher>();
            watcher->NoInternet = panel;
        }
        run(1.0 / 60);  // the built-in defaults land (and switch the check off)
        // Has to follow the frame above: set any earlier, the value would be overwritten by the
        // defaults and the check would stay off.
        rv->CheckInternet = checkInternet;
    }
};

TEST_F(DeviceChecksTest, WalledGardenCountsAsOffline) {
    bootWatcher(true);
    run(0.05);
    EXPECT_TRUE(watcher->InternetAccess);
    // The device itself stays reachable here, so the override alone takes the game offline, and
    // clearing it is enough to bring the game back.
    watcher->checker().setOverride(ReachabilityStatus::WalledGarden);
    run(0.05);
    EXPECT_FALSE(watcher->InternetAccess);
    EXPECT_EQ(runtime.clock.timeScale, 0.0f);
    EXPECT_TRUE(panel->activeSelf());
    watcher->checker().setOverride(std::nullopt);
    run(0.05);
    EXPECT_TRUE(watcher->InternetAccess);
    EXPECT_EQ(runtime.clock.timeScale, 1.0f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DeviceChecksTest, OfflineDeviceFreezesTheGameUntilBackOnline) {
    bootWatcher(true);
    device.reach = Reachability::NotReachable;
    run(1.1);  // the next check notices
    EXPECT_EQ(runtime.clock.timeScale, 0.0f);
    EXPECT_TRUE(panel->activeSelf());
    device.reach = Reachability::ViaCarrierDataNetwork;
    run(1.1);
    EXPECT_EQ(runtime.clock.timeScale, 1.0f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DeviceChecksTest, CheckOffLeavesAnOfflineGameAlone) {
    bootWatcher(false);
    // A scale that is neither 0 (frozen) nor 1 (released), so a write of either value by the
    // watcher would show.
    runtime.clock.timeScale = 0.2f;
    device.reach = Reachability::NotReachable;
    run(2);
    EXPECT_EQ(runtime.clock.timeScale, 0.2f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DeviceChecksTest, RamIsOkAtTheThreshold) {
    runtime.setDevice(&device);
    struct Case {
        int mem;
        bool ok;
    } cases[] = {{2048, true}, {2047, false}, {8192, true}};
    DeviceRamCheck* first = nullptr;
    for (const auto& c : cases) {
        // Set before the add, as the verdict is read right after it. 2047 is one short of the 2048
        // needed and fails, while 2048 itself passes.
        device.systemMB = c.mem;
        DeviceRamCheck* check = runtime.create("DeviceRamCheck")->add<DeviceRamCheck>();
        if (!first) first = check;
        EXPECT_EQ(check->deviceMemNeeded, 2048);
        EXPECT_EQ(check->Ram_Ok, c.ok) << c.mem;
    }
    EXPECT_EQ(DeviceRamCheck::Instance, first);  // the first one wins
}

TEST_F(DeviceChecksTest, RenderResolutionIsThreeQuartersOfTheScreen) {
    device.width = 1920;
    device.height = 1080;
    runtime.setDevice(&device);
    FpsCount* f = runtime.create("FpsCount")->add<FpsCount>();
    EXPECT_EQ(FpsCount::instance(), f);
    // 1920 x 3/4 = 1440 and 1080 x 3/4 = 810.
    EXPECT_EQ(f->renderWidth, 1440);
    EXPECT_EQ(f->renderHeight, 810);
    EXPECT_EQ(f->targetFrameRate, 60);
    // A later counter does not take over the instance, yet it too is kept across scene loads.
    FpsCount* second = runtime.create("FpsCount2")->add<FpsCount>();
    EXPECT_EQ(FpsCount::instance(), f);
    EXPECT_TRUE(second->object()->dontDestroyOnLoad);
}

}  // namespace
