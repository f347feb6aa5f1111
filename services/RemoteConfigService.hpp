#pragma once
// Fetches the game's remote configuration document over HTTP without ever holding up a frame.
//
// fetch() starts the request on a worker thread; its completion is delivered only from poll(),
// which the game calls on the main thread once per frame. A fetch that has not finished within
// its timeout is completed from poll() with the fallback (the cached document or nothing), and
// whatever the worker brings back later is dropped.
//
// The last document the server sent that parses as JSON is kept in a cache file. The result
// says where the text came from:
//   Server     - the server answered 200; `text` is its body exactly as received (it may still be
//                malformed: checking it is the caller's job, and a body that does not parse is
//                never cached)
//   LocalCache - the fetch failed and a cached document exists; `text` is that document
//   Default    - no address is set, the address is not http(s), or the fetch failed with no
//                cache; `text` is empty
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class ConfigOrigin { Server, LocalCache, Default };

const char* configOriginName(ConfigOrigin origin);

struct RemoteConfigResult {
    ConfigOrigin origin = ConfigOrigin::Default;
    std::string text;
    // Why the server was not used (empty for Server): "no address set", "HTTP 500", ...
    std::string reason;
};

class RemoteConfigService {
  public:
    struct Options {
        std::string url;                 // empty: no remote configuration
        double timeoutSeconds = 3.0;     // for the whole fetch: connect, wait and read
        std::string cacheFile;           // empty: no cache
        std::size_t maxBytes = 1 << 20;  // a larger body counts as a failed fetch
    };
    using Completion = std::function<void(const RemoteConfigResult&)>;

    explicit RemoteConfigService(Options options);
    // Never waits for a worker: pending completions are dropped.
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Starts one fetch. `done` runs later, inside poll(), exactly once.
    void fetch(Completion done);
    // Main thread, once per frame: delivers the fetches that have finished or timed out.
    void poll();
    // Fetches started and not yet delivered.
    std::size_t pending() const { return jobs_.size(); }

    const Options& options() const { return options_; }
    // The cached document, if there is one.
    std::optional<std::string> readCache() const;

    // "<data folder>/remote-config-cache.json"
    static std::string defaultCacheFile(const std::string& dataDir);
    // True for "http://..." and "https://..." addresses with a host.
    static bool isFetchableUrl(const std::string& url);

    // Reads the value under `key` of a configuration document (a JSON object). A string value is
    // returned as is (consoles store JSON documents as text), any other value as its JSON text.
    // nullopt with `error` set when the document does not parse or is not an object; nullopt
    // with `error` empty when the key is absent.
    static std::optional<std::string> valueOf(const std::string& documentText,
                                              const std::string& key, std::string* error);

    struct Job;

  private:
    void complete(Job& job, RemoteConfigResult result);
    RemoteConfigResult fallback(std::string reason) const;

    Options options_;
    std::vector<std::shared_ptr<Job>> jobs_;
};
