#pragma once
// A bare runtime with the two ad networks, RemoteValues and the analytics hub wired the way the
// first scene wires them, on simulators the test drives directly.
#include <gtest/gtest.h>

#include "engine/Device.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/GoogleAdMobController.hpp"
#include "game/ads/MaxMediationController.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/analytics/AnalyticsHub.hpp"
#include "game/analytics/DeviceRamCheck.hpp"
#include "services/AdNetworkSimulator.hpp"
#include "services/RemoteConfigService.hpp"
#include "services/Settings.hpp"

struct AdsFixture : ::testing::Test {
    // The services outlive the runtime that publishes them, as in the app.
    FakeDevice device;
    Settings settings;
    AdNetworkASimulator simA;
    AdNetworkBSimulator simB;
    AnalyticsHub hub{""};
    Runtime runtime;
    RemoteValues* rv = nullptr;
    GoogleAdMobController* a = nullptr;
    MaxMediationController* b = nullptr;

    // Builds the first scene. `before` may change the RemoteValues fields before it wakes.
    void boot(std::function<void(RemoteValues&)> before = {}) {
        runtime.setDevice(&device);
        runtime.setService<Settings>(&settings);
        runtime.setService<AdNetworkASimulator>(&simA);
        runtime.setService<AdNetworkBSimulator>(&simB);
        runtime.setService<AnalyticsHub>(&hub);
        Runtime::BuildScope scope(runtime);
        Object* ram = runtime.create("DeviceRamCheck");
        ram->add<DeviceRamCheck>();
        Object* ao = runtime.create("AdmobManager");
        a = ao->add<GoogleAdMobController>();
        ao->setActive(false);
        Object* bo = runtime.create("MAXManager");
        b = bo->add<MaxMediationController>();
        bo->setActive(false);
        Object* ro = runtime.create("RemoteValues");
        rv = ro->add<RemoteValues>();
        rv->AdmobManager = a;
        rv->MAXManager = b;
        if (before) before(*rv);
    }
    // Applies a server document as the fetch's completion would.
    // The game's own fetch (no address: built-in defaults) lands on the first frame, so one
    // frame runs first and the served document is what stays.
    void serve(const std::string& remoteJsonValues) {
        run(1.0 / 60);
        rv->ApplyRemoteSettings(RemoteConfigResult{
            ConfigOrigin::Server, std::string(R"({"RemoteJsonValues": )") + remoteJsonValues + "}",
            ""});
    }
    void run(double seconds) {
        int n = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < n; ++i) {
            simA.tick(1.0 / 60);
            simB.tick(1.0 / 60);
            runtime.frame(1.0f / 60);
        }
    }
};
