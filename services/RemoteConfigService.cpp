/*
 * Runs each configuration request on a detached worker thread and hands the result over in poll().
 * fetch() queues a Job; the worker in runFetch() downloads the body, caches it if it parses and
 * stores an Outcome in the Shared block, which poll() reads under its mutex. A failed or overdue
 * request falls back to the cached document. Service and worker have only that block and the cache
 * file in common, and each holds its own reference to the block, so either may end first.
 */
#include "services/RemoteConfigService.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "services/JsonReader.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// A worker gets a little longer than the timeout to deliver on its own before poll() gives up on
// it, so a server that answers right at the limit is not lost to a race.
constexpr auto kGrace = std::chrono::milliseconds(250);

struct Outcome {
    bool ok = false;  // the server answered 200 with a whole body
    std::string body;
    std::string reason;
};

// What the worker and the main thread share. The worker never touches the service itself, so
// the service can go away while a request is still out.
struct Shared {
    // Guards finished and outcome. abandoned is atomic instead, so the worker can test it during
    // the download and the destructor can set it without waiting for a lock.
    std::mutex m;
    bool finished = false;
    Outcome outcome;
    std::atomic<bool> abandoned{false};
};

struct SplitUrl {
    std::string schemeHostPort;
    std::string path;
};

// Cuts the address into the part httplib::Client takes and the path to request, which keeps its
// query and is "/" when no slash follows the host. The scheme must be lower case; an empty host,
// or one with blanks, a line break or '@', gives nullopt.
std::optional<SplitUrl> splitUrl(const std::string& url) {
    std::size_t schemeEnd;
    if (url.rfind("http://", 0) == 0)
        schemeEnd = 7;
    else if (url.rfind("https://", 0) == 0)
        schemeEnd = 8;
    else
        return std::nullopt;
    std::size_t slash = url.find('/', schemeEnd);
    std::string host =
        url.substr(schemeEnd, slash == std::string::npos ? std::string::npos : slash - schemeEnd);
    if (host.empty() || host.find_first_of(" \t\r\n@") != std::string::npos) return std::nullopt;
    SplitUrl out;
    out.schemeHostPort = url.substr(0, schemeEnd) + host;
    out.path = slash == std::string::npos ? "/" : url.substr(slash);
    return out;
}

// Nesting deeper than the reader allows counts as not parsing: such a document would take the
// stack down the moment anyone turned a value of it back into text, and once cached it would do
// so at every start.
bool parsesAsJson(const std::string& text, std::string* why = nullptr) {
    nlohmann::json scratch;
    return json_reader::parse(text, &scratch, why);
}

// Write-then-rename, so a crash mid-write never leaves a torn cache behind.
bool writeCache(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // The temporary file sits beside the target because a rename is atomic only within one file
    // system. Its name carries the thread's hash to keep overlapping workers apart.
    std::string tmp =
        path + ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Flushing brings a write error, such as a full disk, to light before the rename;
        // otherwise it could surface only in the destructor, unseen.
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

// The worker's body. Everything comes by value because the service may be destroyed while this
// runs.
void runFetch(std::shared_ptr<Shared> shared, SplitUrl url, double timeoutSeconds,
              std::size_t maxBytes, std::string cacheFile) {
    Outcome out;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    try {
        httplib::Client cli(url.schemeHostPort);
        auto secs = static_cast<time_t>(timeoutSeconds);
        // The fraction goes into microseconds: 3.5 s gives 3 and 500000. These limits apply to
        // single socket operations, so a server that trickles data could outlast them; the
        // deadline is therefore tested again whenever a chunk arrives.
        auto usecs = static_cast<time_t>((timeoutSeconds - static_cast<double>(secs)) * 1e6);
        cli.set_connection_timeout(secs, usecs);
        cli.set_read_timeout(secs, usecs);
        cli.set_write_timeout(secs, usecs);
        cli.set_follow_location(true);

        std::string body;
        bool tooBig = false, late = false;
        auto res = cli.Get(
            url.path, httplib::Headers{{"Accept", "application/json"}},
            [&](const httplib::Response&) { return !shared->abandoned.load(); },
            [&](const char* data, std::size_t len) {
                if (shared->abandoned.load()) return false;
                if (Clock::now() > deadline) return late = true, false;
                // Tested before appending, so the buffer never passes maxBytes; a body of exactly
                // maxBytes is accepted.
                if (body.size() + len > maxBytes) return tooBig = true, false;
                body.append(data, len);
                return true;
            });
        // A receiver that returns false makes httplib report a cancelled request, so the flags are
        // read first to give the real cause.
        if (tooBig)
            out.reason = "document larger than " + std::to_string(maxBytes) + " bytes";
        else if (late)
            out.reason = "timed out while reading";
        else if (!res)
            out.reason = httplib::to_string(res.error());
        else if (res->status != 200)
            out.reason = "HTTP " + std::to_string(res->status);
        else {
            out.ok = true;
            out.body = std::move(body);
        }
    } catch (const std::exception& e) {
        out.reason = e.what();
    }

    // Caching comes before the outcome is published and stays off the main thread. A document that
    // fails the parse leaves the older cache in place and is still delivered as the server's.
    if (out.ok && !cacheFile.empty() && !shared->abandoned.load()) {
        std::string why;
        if (!parsesAsJson(out.body, &why))
            spdlog::warn("[remote-config] the server's document is refused ({}); not cached", why);
        else if (!writeCache(cacheFile, out.body))
            spdlog::warn("[remote-config] cannot write the cache file {}", cacheFile);
    }

    std::lock_guard lock(shared->m);
    // Outcome and finished change under one lock, so poll() cannot see finished without its
    // outcome.
    shared->outcome = std::move(out);
    shared->finished = true;
}

}  // namespace

// Either immediate or shared is set. poll() relies on this, since it dereferences shared whenever
// immediate is empty.
struct RemoteConfigService::Job {
    std::shared_ptr<Shared> shared;
    Completion done;
    Clock::time_point giveUpAt;
    std::optional<RemoteConfigResult> immediate;  // decided without a request
};

const char* configOriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Server:
            return "server";
        case ConfigOrigin::LocalCache:
            return "local cache";
        case ConfigOrigin::Default:
            return "built-in defaults";
    }
    return "?";
}

RemoteConfigService::RemoteConfigService(Options options) : options_(std::move(options)) {
    // The negated comparison refuses NaN too; 60 itself is accepted. The later conversions to a
    // clock duration and to time_t need a finite value of modest size.
    if (!(options_.timeoutSeconds > 0) || options_.timeoutSeconds > 60) {
        spdlog::warn("[remote-config] timeout {} s is out of range; using 3 s",
                     options_.timeoutSeconds);
        options_.timeoutSeconds = 3.0;
    }
}

RemoteConfigService::~RemoteConfigService() {
    // Only raises the flag: a detached worker still downloading stops at its next callback, and
    // the undelivered completions go with jobs_.
    for (auto& job : jobs_)
        if (job->shared) job->shared->abandoned = true;
}

std::string RemoteConfigService::defaultCacheFile(const std::string& dataDir) {
    return dataDir + "/remote-config-cache.json";
}

bool RemoteConfigService::isFetchableUrl(const std::string& url) {
    return splitUrl(url).has_value();
}

std::optional<std::string> RemoteConfigService::readCache() const {
    if (options_.cacheFile.empty()) return std::nullopt;
    std::string text, why;
    std::error_code ec;
    // A missing cache is normal, on a first run for instance, so it gives no warning.
    if (!std::filesystem::exists(options_.cacheFile, ec)) return std::nullopt;
    if (!json_reader::readText(options_.cacheFile, &text, &why)) {
        spdlog::warn("[remote-config] the cache file {} {}; ignoring it", options_.cacheFile, why);
        return std::nullopt;
    }
    // Only good documents are written, but the file may have been damaged since, or written by
    // an older build that cached what this one refuses.
    if (!parsesAsJson(text, &why)) {
        spdlog::warn("[remote-config] the cache file {} is refused ({}); ignoring it",
                     options_.cacheFile, why);
        return std::nullopt;
    }
    return text;
}

RemoteConfigResult RemoteConfigService::fallback(std::string reason) const {
    RemoteConfigResult r;
    r.reason = std::move(reason);
    if (auto cached = readCache()) {
        r.origin = ConfigOrigin::LocalCache;
        r.text = std::move(*cached);
    }
    return r;
}

void RemoteConfigService::fetch(Completion done) {
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    const std::string& url = options_.url;
    if (url.empty()) {
        // Even a result known now goes through the queue, so done never runs inside fetch(). The
        // cache is not consulted in this case.
        job->immediate = RemoteConfigResult{ConfigOrigin::Default, "", "no address set"};
    } else if (auto split = splitUrl(url)) {
        job->shared = std::make_shared<Shared>();
        job->giveUpAt = Clock::now() +
                        std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(options_.timeoutSeconds)) +
                        kGrace;
        std::thread(runFetch, job->shared, *split, options_.timeoutSeconds, options_.maxBytes,
                    options_.cacheFile)
            .detach();
    } else {
        spdlog::error("[remote-config] \"{}\" is not an http:// or https:// address; not fetched",
                      url);
        job->immediate = RemoteConfigResult{ConfigOrigin::Default, "", "unsupported address"};
    }
    jobs_.push_back(std::move(job));
}

void RemoteConfigService::complete(Job& job, RemoteConfigResult result) {
    if (result.origin == ConfigOrigin::Server)
        spdlog::info("[remote-config] received {} bytes from the server", result.text.size());
    else
        spdlog::info("[remote-config] using {} ({})", configOriginName(result.origin),
                     result.reason);
    if (job.done) job.done(result);
}

void RemoteConfigService::poll() {
    if (jobs_.empty()) return;
    // Take the finished jobs out first: a completion may start another fetch.
    std::vector<std::pair<std::shared_ptr<Job>, RemoteConfigResult>> ready;
    const auto now = Clock::now();
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        Job& job = **it;
        std::optional<RemoteConfigResult> result;
        if (job.immediate) {
            result = std::move(job.immediate);
        } else {
            std::unique_lock lock(job.shared->m);
            if (job.shared->finished) {
                Outcome out = std::move(job.shared->outcome);
                lock.unlock();
                if (out.ok)
                    result = RemoteConfigResult{ConfigOrigin::Server, std::move(out.body), ""};
                else {
                    spdlog::warn("[remote-config] fetch from {} failed: {}", options_.url,
                                 out.reason);
                    result = fallback(out.reason);
                }
            } else if (now >= job.giveUpAt) {
                lock.unlock();
                // The worker may still be downloading. The flag makes its callbacks return false,
                // and a late outcome has no reader once the job is erased.
                job.shared->abandoned = true;
                spdlog::warn("[remote-config] fetch from {} took longer than {} s; giving up",
                             options_.url, options_.timeoutSeconds);
                result = fallback("timed out");
            }
        }
        if (result) {
            // Copying the shared pointer keeps the Job alive after the erase, until its completion
            // has run.
            ready.emplace_back(*it, std::move(*result));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [job, result] : ready) complete(*job, std::move(result));
}

std::optional<std::string> RemoteConfigService::valueOf(const std::string& documentText,
                                                        const std::string& key,
                                                        std::string* error) {
    if (error) error->clear();
    nlohmann::json doc;
    std::string why;
    if (!json_reader::parse(documentText, &doc, &why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (!doc.is_object()) {
        if (error) *error = "the document is not a JSON object";
        return std::nullopt;
    }
    auto it = doc.find(key);
    if (it == doc.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // dump() writes compact text with object keys sorted, so the result may be spelled differently
    // from the document: { "b": 1.50, "a": null } gives {"a":null,"b":1.5}. A key holding null
    // returns "null", not nullopt. The recursion stays shallow because parse() has limited the
    // nesting.
    return it->dump();
}
