// The whole game against a configuration server on 127.0.0.1: each case boots at the splash,
// plays to the main menu and checks where the ad configuration came from, what the records hold
// and what the log says. A document that is not good changes nothing at all.
#include <gtest/gtest.h>
#include <httplib.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/GameHost.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/GoogleAdMobController.hpp"
#include "game/ads/MaxMediationController.hpp"
#include "game/ads/RemoteValues.hpp"
#include "services/RemoteConfigService.hpp"

namespace {

using namespace std::chrono_literals;

// Every log line of the game, kept so a case can ask what was said.
class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
  public:
    bool saw(const std::string& part) {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string all() {
        std::lock_guard lock(mutex_);
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines_.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}

  private:
    std::vector<std::string> lines_;
};

// Installed once for the whole program: fetch workers that outlive a case may still log.
CaptureSink& capture() {
    static auto sink = [] {
        auto s = std::make_shared<CaptureSink>();
        spdlog::default_logger()->sinks().push_back(s);
        spdlog::set_level(spdlog::level::info);
        return s;
    }();
    return *sink;
}

const char* kGood = R"({"RemoteJsonValues": {
    "AdIds": {"MaxIds": {"MaxBannerId": "b0b0b0b0b0b0b0b0", "MaxRewardedId": "r1r1r1r1r1r1r1r1"},
              "AdmobIds": {"AdmobRewardedId1": "admob-rewarded-1"}},
    "Banner": {"GamePlay_Banner": {"AdStatus": true, "AdType": "Admob", "AdSize": "Smart",
                                   "BannerPosition": "BottomRight"}},
    "Interstitial": {"PauseButton_Interstitial": {"AdStatus": false, "AdType": "MAX"}},
    "AutoAd_Interstitial": {"AdStatus": false, "AdType": "MAX", "AdShowTime": 90},
    "Other_Varibles": {"Check_Device_Internet": false, "Random_AdsTimer": 20},
    "NotAPlacement": {"AdStatus": true}
}})";

// Consoles keep the value as text: the same document, quoted.
std::string goodAsText() {
    nlohmann::json doc = nlohmann::json::parse(kGood);
    nlohmann::json outer;
    outer["RemoteJsonValues"] = doc["RemoteJsonValues"].dump();
    return outer.dump();
}

const char* kPartial =
    R"({"RemoteJsonValues": {"Banner": {"GamePlay_Banner": {"AdType": "Admob"}}}})";
const char* kMalformed = R"({"RemoteJsonValues": {"Banner": {"GamePlay_Banner": )";
// A good interstitial change beside a banner status of the wrong type: neither may land.
const char* kWrongTyped = R"({"RemoteJsonValues": {
    "Interstitial": {"PauseButton_Interstitial": {"AdStatus": false}},
    "Banner": {"GamePlay_Banner": {"AdStatus": "yes"}}}})";
const char* kHtml = "<!DOCTYPE html><html><body><h1>Sign in to the hotel Wi-Fi</h1></body></html>";
const char* kNoKey = R"({"SomethingElse": 1})";

class ConfigServer {
  public:
    ConfigServer() {
        serve("/good", kGood);
        serve("/good-text", goodAsText());
        serve("/partial", kPartial);
        serve("/malformed", kMalformed);
        serve("/wrong-typed", kWrongTyped);
        serve("/html", kHtml, "text/html");
        serve("/no-key", kNoKey);
        // 66,000 arrays inside each other: good JSON that would overflow the stack when written
        // back as text, and crash every later start once cached.
        serve("/deep", "{\"RemoteJsonValues\": " + std::string(66'000, '[') +
                           std::string(66'000, ']') + "}");
        // 10 MB of a document that would be good if it were whole.
        std::string huge = std::string(R"({"RemoteJsonValues": {}, "padding": ")") +
                           std::string(10u << 20, 'x') + "\"}";
        serve("/huge", huge);
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_);
            holding_ = true;
            cv_.wait_for(lock, 10s, [this] { return released_; });
            holding_ = false;
            res.set_content(kGood, "application/json");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(kGood, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~ConfigServer() {
        release();
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    bool holdingSlowAnswer() {
        std::lock_guard lock(m_);
        return holding_;
    }
    void release() {
        {
            std::lock_guard lock(m_);
            released_ = true;
        }
        cv_.notify_all();
    }

  private:
    void serve(const std::string& path, std::string body,
               const std::string& type = "application/json") {
        server_.Get(path, [body, type](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, type);
        });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex m_;
    std::condition_variable cv_;
    bool holding_ = false, released_ = false;
};

enum class Applied { Server, Fallback, Nothing };

struct Case {
    const char* path;
    const char* origin;  // as the service's completion log names it
    Applied applied;
    const char* logged;                             // a part of the line that says why
    std::function<void(RemoteValuesLoad&)> change;  // the server's change to the built-in records
};

class RemoteConfigLoopback : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new ConfigServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override { capture().clear(); }

    std::unique_ptr<GameHost> makeHost(const std::string& path) {
        HostOptions o;
        o.contentDir = std::string(PARKLINE_SOURCE_DIR) + "/content";
        o.settingsFile = "/nonexistent/parkline-settings.json";
        o.settingOverrides = {"remoteConfigUrl=" + server_->url(path),
                              "remoteConfigTimeoutSeconds=1"};
        auto host = std::make_unique<GameHost>(o);
        return host;
    }

    // Plays from the splash to the main menu in simulated time, as fast as the machine goes:
    // the game never waits for the server on the way.
    static bool playToMainMenu(GameHost& host) {
        for (int i = 0; i < 60 * 10 && host.runtime()->activeScene() != "MainMenu"; ++i)
            host.frame(1.0f / 60);
        return host.runtime()->activeScene() == "MainMenu";
    }

    // Keeps the game running until the fetch has completed one way or the other.
    static bool playUntilFetchDone(GameHost& host) {
        auto deadline = std::chrono::steady_clock::now() + 15s;
        while (std::chrono::steady_clock::now() < deadline) {
            host.frame(1.0f / 60);
            if (capture().saw("[remote-config] received") || capture().saw("[remote-config] using"))
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    static bool networksOn() {
        return GoogleAdMobController::Instance != nullptr &&
               MaxMediationController::Instance != nullptr;
    }

    static ConfigServer* server_;
};
ConfigServer* RemoteConfigLoopback::server_ = nullptr;

void goodChange(RemoteValuesLoad& r) {
    r.AdIds.MaxIds.MaxBannerId = "b0b0b0b0b0b0b0b0";
    r.AdIds.MaxIds.MaxRewardedId = "r1r1r1r1r1r1r1r1";
    r.AdIds.AdmobIds.AdmobRewardedId1 = "admob-rewarded-1";
    r.Banner.GamePlay_Banner = {};
    r.Banner.GamePlay_Banner.AdStatus = true;
    r.Banner.GamePlay_Banner.AdType = "Admob";
    r.Banner.GamePlay_Banner.AdSize = "Smart";
    r.Banner.GamePlay_Banner.BannerPosition = "BottomRight";
    r.Interstitial.PauseButton_Interstitial.AdStatus = false;
    r.Interstitial.PauseButton_Interstitial.AdType = "MAX";
    r.AutoAd_Interstitial = {false, "MAX", 90};
    r.Other_Varibles = {false, 20};
}

TEST_F(RemoteConfigLoopback, EveryAnswerOfTheServerReachesTheMenuAndOnlyGoodOnesApply) {
    const Case cases[] = {
        {"/good", "received", Applied::Server, "from the server", goodChange},
        {"/good-text", "received", Applied::Server, "from the server", goodChange},
        {"/partial", "received", Applied::Server, "from the server",
         [](RemoteValuesLoad& r) { r.Banner.GamePlay_Banner.AdType = "Admob"; }},
        // No "RemoteJsonValues" on the server: the built-in document is what applies.
        {"/no-key", "received", Applied::Server, "from the server", [](RemoteValuesLoad&) {}},
        {"/malformed", "received", Applied::Nothing, "not valid JSON", nullptr},
        {"/wrong-typed", "received", Applied::Nothing, "AdStatus", nullptr},
        {"/html", "received", Applied::Nothing, "not valid JSON", nullptr},
        {"/deep", "received", Applied::Nothing, "nested more than 64 levels deep", nullptr},
        {"/huge", "using built-in defaults", Applied::Fallback, "larger than", nullptr},
        {"/slow", "using built-in defaults", Applied::Fallback, "fetch from", nullptr},
        {"/fail", "using built-in defaults", Applied::Fallback, "HTTP 500", nullptr},
    };
    const std::string builtIn = RemoteValuesLoad::builtIn().toJson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        capture().clear();
        auto host = makeHost(c.path);
        ASSERT_TRUE(host->freshProfile());
        ASSERT_TRUE(host->boot("Splash New")) << host->lastError();

        const bool slow = std::string(c.path) == "/slow";
        if (slow) {
            // The request is out (the boot sent it) before the first frame is played.
            auto until = std::chrono::steady_clock::now() + 5s;
            while (!server_->holdingSlowAnswer() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(1ms);
            ASSERT_TRUE(server_->holdingSlowAnswer());
        }
        ASSERT_TRUE(playToMainMenu(*host));
        // The menu came up while the server was still sitting on its answer.
        if (slow) {
            EXPECT_TRUE(server_->holdingSlowAnswer());
        }
        ASSERT_TRUE(playUntilFetchDone(*host)) << capture().all();

        EXPECT_TRUE(capture().saw(std::string("[remote-config] ") + c.origin)) << capture().all();
        EXPECT_TRUE(capture().saw(c.logged)) << capture().all();

        RemoteValues* rv = RemoteValues::Instance;
        ASSERT_NE(rv, nullptr);
        const RemoteValuesLoad& got = rv->LoadRemoteValues;
        switch (c.applied) {
            case Applied::Server: {
                RemoteValuesLoad want = RemoteValuesLoad::builtIn();
                c.change(want);
                EXPECT_EQ(got.toJson(), want.toJson());
                EXPECT_EQ(rv->timeToComplete, want.Other_Varibles.Random_AdsTimer);
                EXPECT_EQ(rv->CheckInternet, want.Other_Varibles.Check_Device_Internet);
                EXPECT_TRUE(networksOn());
                EXPECT_EQ(MaxMediationController::Instance->BannerAdUnitId,
                          want.AdIds.MaxIds.MaxBannerId);
                EXPECT_TRUE(rv->timerStarted);
                break;
            }
            case Applied::Fallback:
                EXPECT_FALSE(got.SquareBanner.Gameplay_SquareBanner.AdStatus);
                EXPECT_EQ(got.SquareBanner.ExitPanel_SquareBanner.AdType, "MAX");
                EXPECT_EQ(got.AutoAd_Interstitial.AdType, "MAX");
                EXPECT_FALSE(rv->CheckInternet);
                EXPECT_TRUE(networksOn());
                break;
            case Applied::Nothing:
                EXPECT_EQ(got.toJson(), builtIn);  // not one member of it
                EXPECT_FALSE(networksOn());
                EXPECT_FALSE(rv->timerStarted);
                break;
        }
        // The document is kept for later in the run's own profile, and only when it was good
        // JSON from the server.
        std::string cache = RemoteConfigService::defaultCacheFile(host->profileDir());
        if (c.applied == Applied::Server) {
            EXPECT_TRUE(std::filesystem::exists(cache));
        } else if (std::string(c.path) != "/wrong-typed") {
            EXPECT_FALSE(std::filesystem::exists(cache));
        }
        host.reset();
    }
    server_->release();
}

// A failing server after a good one: the cached document is the origin, and a cached document
// switches nothing on by itself.
TEST_F(RemoteConfigLoopback, AFailingServerAfterAGoodOneLeavesTheCachedRecordsUnapplied) {
    auto host = makeHost("/good");
    ASSERT_TRUE(host->freshProfile());
    ASSERT_TRUE(host->boot("Splash New"));
    ASSERT_TRUE(playToMainMenu(*host));
    ASSERT_TRUE(playUntilFetchDone(*host));
    ASSERT_TRUE(networksOn());
    std::string profile = host->profileDir();
    host->shutdown();

    // Same profile, the server now failing.
    capture().clear();
    HostOptions o = host->options();
    o.profileDir = profile;
    o.settingOverrides = {"remoteConfigUrl=" + server_->url("/fail"),
                          "remoteConfigTimeoutSeconds=1"};
    GameHost again(o);
    ASSERT_TRUE(again.boot("Splash New"));
    ASSERT_TRUE(playToMainMenu(again));
    ASSERT_TRUE(playUntilFetchDone(again));
    EXPECT_TRUE(capture().saw("[remote-config] using local cache (HTTP 500)")) << capture().all();
    EXPECT_TRUE(capture().saw("configuration from the local cache: nothing applied"));
    EXPECT_EQ(RemoteValues::Instance->LoadRemoteValues.toJson(),
              RemoteValuesLoad::builtIn().toJson());
    EXPECT_FALSE(networksOn());
    again.shutdown();
    host.reset();  // removes the temporary profile
}

}  // namespace
