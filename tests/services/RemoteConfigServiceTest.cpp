/*
 * Runs RemoteConfigService against a real HTTP server on the loopback address and checks where
 * each result comes from: the server, the cache file or the defaults. A test starts a request with
 * fetch and then calls poll until the callback has delivered the result. The cache lives in a
 * folder made afresh for every test; some tests fill it by fetching a good document first, others
 * write the file directly. Failures are produced by a closed port, an error status, an oversized
 * body or a handler that stalls.
 */
#include "services/RemoteConfigService.hpp"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#include "tests/FreshTempDir.hpp"

namespace {

using namespace std::chrono_literals;

// Compared character by character with both the delivered text and the cache file, so a service
// that reformatted the document would fail.
const char* kGoodDoc =
    R"({"RemoteJsonValues": {"Banner": {"GamePlay_Banner": {"AdStatus": false}}}})";

// 66,000 arrays inside each other (132 KB): valid JSON that no recursive writer survives.
std::string deepDocument() {
    const int depth = 66'000;
    return "{\"RemoteJsonValues\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// A configuration server on 127.0.0.1 with an ephemeral port.
class LocalServer {
  public:
    // The routes are in place before the server starts, and the constructor returns once it is
    // running, so a test can send requests straight away.
    LocalServer() {
        server_.Get("/good", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kGoodDoc, "application/json");
        });
        server_.Get("/malformed", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>{oops", "text/html");
        });
        server_.Get("/deep", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(deepDocument(), "application/json");
        });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            // The body is valid JSON, so the status alone has to make the fetch fail.
            res.status = 500;
            res.set_content("{}", "application/json");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Just over 3 MB of blanks between brackets (3 << 20 is 3,145,728): valid and shallow
            // JSON, so its size is the sole ground for refusal.
            res.set_content("[" + std::string(3 << 20, ' ') + "]", "application/json");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Stalls for up to 1000 steps of 10 ms, about 10 s, but looks at release_ on each step
            // so that it can be let go early.
            for (int i = 0; i < 1000 && !release_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content(kGoodDoc, "application/json");
        });
        // Binding happens here and not on the thread, so the port is known before anyone calls
        // url.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop is called, hence a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LocalServer() {
        // Releasing comes first: a stalled handler would otherwise keep the server from winding
        // down, and the join below would wait for it.
        release_ = true;
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void release() { release_ = true; }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Written by the test's thread and read by the server's handler threads, so it has to be
    // atomic.
    std::atomic<bool> release_{false};
};

// A port nothing listens on: bound once, then given back.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, which asks the system to choose a free one;
    // getsockname then tells which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is stored in network byte order and has to be turned round before it goes into a
    // URL.
    return ntohs(addr.sin_port);
}

class RemoteConfigServiceTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = freshTempDir("parkline-rc"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Every service built in one test shares the same cache file whatever its URL, so one service
    // can leave a document for the next to find.
    RemoteConfigService::Options options(const std::string& url, double timeout = 2.0) {
        RemoteConfigService::Options o;
        o.url = url;
        o.timeoutSeconds = timeout;
        o.cacheFile = RemoteConfigService::defaultCacheFile(dir_.string());
        return o;
    }
    // Sends one request and polls until it is answered. The callback writes to locals by
    // reference, so they have to outlive the polling.
    static RemoteConfigResult fetchAndWait(RemoteConfigService& svc) {
        std::optional<RemoteConfigResult> got;
        int calls = 0;
        svc.fetch([&](const RemoteConfigResult& r) {
            got = r;
            ++calls;
        });
        // Far above the usual 2 s request timeout, so a request that never completes ends in a
        // failed check instead of a hang.
        auto until = std::chrono::steady_clock::now() + 15s;
        while (!got && std::chrono::steady_clock::now() < until) {
            svc.poll();
            std::this_thread::sleep_for(2ms);
        }
        // A few more polls after the answer would bring out a second delivery of the same result.
        for (int i = 0; i < 5; ++i) svc.poll();
        EXPECT_EQ(calls, 1);
        // With no answer this reads as Default, which some tests expect, but the check on calls
        // has already failed by then.
        return got.value_or(RemoteConfigResult{ConfigOrigin::Default, "", "never completed"});
    }
    // Empty when there is no cache file.
    std::string cacheText() const {
        std::ifstream in(RemoteConfigService::defaultCacheFile(dir_.string()));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir_;
};

TEST_F(RemoteConfigServiceTest, ServerDocumentIsDeliveredAndCached) {
    LocalServer server;
    RemoteConfigService svc(options(server.url("/good")));
    RemoteConfigResult r = fetchAndWait(svc);
    EXPECT_EQ(r.origin, ConfigOrigin::Server);
    EXPECT_EQ(r.text, kGoodDoc);
    EXPECT_EQ(cacheText(), kGoodDoc);
}

TEST_F(RemoteConfigServiceTest, FailedFetchFallsBackToTheCache) {
    {
        // This server is gone before the failures begin, so the good document can come from
        // nowhere but the cache.
        LocalServer server;
        RemoteConfigService svc(options(server.url("/good")));
        ASSERT_EQ(fetchAndWait(svc).origin, ConfigOrigin::Server);
    }
    LocalServer server;
    // Three kinds of failure in turn: a refused connection, status 500 and a body that is too
    // large. As the text is compared after each one, a failed fetch that damaged the cache would
    // show up too.
    for (std::string url : {"http://127.0.0.1:" + std::to_string(closedPort()) + "/good",
                            server.url("/fail"), server.url("/big")}) {
        RemoteConfigService svc(options(url));
        RemoteConfigResult r = fetchAndWait(svc);
        EXPECT_EQ(r.origin, ConfigOrigin::LocalCache) << url;
        EXPECT_EQ(r.text, kGoodDoc) << url;
        EXPECT_FALSE(r.reason.empty()) << url;
    }
}

TEST_F(RemoteConfigServiceTest, FailedFetchWithoutCacheGivesDefaults) {
    RemoteConfigService svc(options("http://127.0.0.1:" + std::to_string(closedPort()) + "/x"));
    RemoteConfigResult r = fetchAndWait(svc);
    EXPECT_EQ(r.origin, ConfigOrigin::Default);
    EXPECT_TRUE(r.text.empty());
}

TEST_F(RemoteConfigServiceTest, NoOrUnsupportedAddressGivesDefaultsEvenWithACache) {
    // The planted cache is good, so getting Default shows that an unusable address skips it,
    // unlike a usable address that fails.
    std::ofstream(RemoteConfigService::defaultCacheFile(dir_.string())) << kGoodDoc;
    // An empty address, two other schemes, a scheme without a host and a word with no scheme at
    // all.
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "http://", "gopher"}) {
        RemoteConfigService svc(options(url));
        RemoteConfigResult r = fetchAndWait(svc);
        EXPECT_EQ(r.origin, ConfigOrigin::Default) << url;
        EXPECT_TRUE(r.text.empty()) << url;
    }
}

TEST_F(RemoteConfigServiceTest, MalformedDocumentIsHandedOverButNotCached) {
    LocalServer server;
    {
        RemoteConfigService svc(options(server.url("/good")));
        ASSERT_EQ(fetchAndWait(svc).origin, ConfigOrigin::Server);
    }
    RemoteConfigService svc(options(server.url("/malformed")));
    RemoteConfigResult r = fetchAndWait(svc);
    EXPECT_EQ(r.origin, ConfigOrigin::Server);
    // The caller gets the raw text and has to cope with it; being valid JSON matters for the
    // cache, not for delivery.
    EXPECT_EQ(r.text, "<html>{oops");
    EXPECT_EQ(cacheText(), kGoodDoc);  // the last good document stays
}

TEST_F(RemoteConfigServiceTest, DeeplyNestedDocumentIsRefusedAndNeverCached) {
    LocalServer server;
    {
        RemoteConfigService svc(options(server.url("/good")));
        ASSERT_EQ(fetchAndWait(svc).origin, ConfigOrigin::Server);
    }
    RemoteConfigService svc(options(server.url("/deep")));
    RemoteConfigResult r = fetchAndWait(svc);
    // The refusal concerns caching and reading values; the text itself is still delivered as the
    // server's.
    EXPECT_EQ(r.origin, ConfigOrigin::Server);
    EXPECT_EQ(cacheText(), kGoodDoc) << "a refused document must not replace the cache";

    std::string err;
    // valueOf makes its own depth check, so a caller who goes on with the delivered text gets an
    // error naming the key instead of running out of stack.
    EXPECT_FALSE(RemoteConfigService::valueOf(r.text, "RemoteJsonValues", &err));
    EXPECT_NE(err.find("nested more than"), std::string::npos) << err;
    EXPECT_NE(err.find("RemoteJsonValues"), std::string::npos) << err;

    // A deep document cached by an older build is not read back either.
    std::ofstream(RemoteConfigService::defaultCacheFile(dir_.string())) << deepDocument();
    // The closed port forces a look at the cache, where the deep document just planted has to be
    // turned down.
    RemoteConfigService offline(
        options("http://127.0.0.1:" + std::to_string(closedPort()) + "/good"));
    EXPECT_EQ(fetchAndWait(offline).origin, ConfigOrigin::Default);
}

TEST_F(RemoteConfigServiceTest, SlowServerFallsBackWithoutHoldingUpPoll) {
    LocalServer server;
    std::ofstream(RemoteConfigService::defaultCacheFile(dir_.string())) << kGoodDoc;
    // The 0.3 s limit runs out long before the handler would answer by itself.
    RemoteConfigService svc(options(server.url("/slow"), 0.3));
    std::optional<RemoteConfigResult> got;
    svc.fetch([&](const RemoteConfigResult& r) { got = r; });
    svc.poll();  // the request is out; poll returns at once with nothing to deliver
    EXPECT_FALSE(got.has_value());
    // A request counts as pending from fetch until its result is delivered, hence 1 here and 0 at
    // the end.
    EXPECT_EQ(svc.pending(), 1u);
    auto until = std::chrono::steady_clock::now() + 8s;
    while (!got && std::chrono::steady_clock::now() < until) {
        svc.poll();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->origin, ConfigOrigin::LocalCache);
    EXPECT_EQ(svc.pending(), 0u);
    server.release();
}

TEST_F(RemoteConfigServiceTest, ServiceCanGoAwayWhileARequestIsOut) {
    LocalServer server;
    bool called = false;
    {
        RemoteConfigService svc(options(server.url("/slow"), 1.0));
        // The service is destroyed right after this, with the server still stalling.
        svc.fetch([&](const RemoteConfigResult&) { called = true; });
    }
    server.release();
    // Once released, the late answer gets a moment to arrive; it must not reach a callback whose
    // service is gone.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigServiceTest, DamagedCacheIsIgnored) {
    // Cut off after the key, so it cannot be parsed, and the closed port leaves no other source.
    std::ofstream(RemoteConfigService::defaultCacheFile(dir_.string())) << "{\"half\": ";
    RemoteConfigService svc(options("http://127.0.0.1:" + std::to_string(closedPort()) + "/"));
    EXPECT_EQ(fetchAndWait(svc).origin, ConfigOrigin::Default);
}

TEST(RemoteConfigValueOf, ReadsObjectAndTextValues) {
    std::string err;
    auto v = RemoteConfigService::valueOf(R"({"K": {"a": 1}})", "K", &err);
    ASSERT_TRUE(v);
    // An object value is written out anew and loses its spaces, while a text value, as in the next
    // case, comes back exactly as it was, space included.
    EXPECT_EQ(*v, R"({"a":1})");
    v = RemoteConfigService::valueOf(R"({"K": "{\"a\": 2}"})", "K", &err);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, R"({"a": 2})");
    EXPECT_FALSE(RemoteConfigService::valueOf(R"({"L": 1})", "K", &err));
    // A missing key gives no value and no error, so callers can tell "not set" from a document
    // that cannot be used, as in the two cases below.
    EXPECT_TRUE(err.empty());
    EXPECT_FALSE(RemoteConfigService::valueOf("[1]", "K", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(RemoteConfigService::valueOf("<html>", "K", &err));
    EXPECT_FALSE(err.empty());
}

}  // namespace
