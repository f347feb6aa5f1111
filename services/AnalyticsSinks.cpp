/*
 * Turns calls on the four analytics services into uniform event records and delivers them to a
 * sink that appends JSON lines, keeps them in memory or passes them on to other sinks. Each
 * service call builds one AnalyticsEvent through make(), adds its fields and hands it to the sink
 * before returning. makeSinkServices() wires all four services to the same sink, which they hold
 * by reference, so the sink must outlive them. No locking is done here, so calls that reach one
 * sink from several threads need it outside.
 */
#include "services/AnalyticsSinks.hpp"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

// The switch has no default, so compilers that check enum switches can point out a new enumerator.
// The "?" is reached only by a value outside the enumerators.
const char* toString(ProgressionStatus v) {
    switch (v) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "?";
}

// Everything except Source reads as "sink", so a third enumerator would need its own case here.
const char* toString(ResourceFlow v) {
    return v == ResourceFlow::Source ? "source" : "sink";
}

const char* toString(AdEventAction v) {
    switch (v) {
        case AdEventAction::Loaded:
            return "loaded";
        case AdEventAction::Shown:
            return "shown";
        case AdEventAction::FailedShow:
            return "failed_show";
        case AdEventAction::Clicked:
            return "clicked";
    }
    return "?";
}

const char* toString(AdEventType v) {
    switch (v) {
        case AdEventType::Interstitial:
            return "interstitial";
        case AdEventType::RewardedVideo:
            return "rewarded_video";
        case AdEventType::Banner:
            return "banner";
    }
    return "?";
}

const char* toString(AdMediation v) {
    return v == AdMediation::NetworkA ? "network_a" : "network_b_mediation";
}

std::string revenueText(double revenue) {
    // The longest shortest-form double, such as "-2.2250738585072014e-308", takes 24 characters,
    // so the buffer can't run out and the error code isn't tested. to_chars adds no terminator,
    // which is why the string's end comes from res.ptr.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, revenue);
    return std::string(buf, res.ptr);
}

// These names are also the stems of the files JsonLinesSink writes and the keys
// analyticsServiceFromName() accepts, so changing one changes both.
const char* analyticsServiceName(AnalyticsServiceKind kind) {
    switch (kind) {
        case AnalyticsServiceKind::GameAnalytics:
            return "game-analytics";
        case AnalyticsServiceKind::AppAnalytics:
            return "app-analytics";
        case AnalyticsServiceKind::EventReporting:
            return "event-reporting";
        case AnalyticsServiceKind::Attribution:
            return "attribution";
    }
    return "?";
}

// Compares against analyticsServiceName() so the two directions can't drift apart. The match is
// exact and case-sensitive, and a new kind must be added to this list to be found.
std::optional<AnalyticsServiceKind> analyticsServiceFromName(const std::string& name) {
    for (auto k : {AnalyticsServiceKind::GameAnalytics, AnalyticsServiceKind::AppAnalytics,
                   AnalyticsServiceKind::EventReporting, AnalyticsServiceKind::Attribution})
        if (name == analyticsServiceName(k)) return k;
    return std::nullopt;
}

namespace {

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3", and 1234567 stays
// "1234567" where the stream's default of six digits would give "1.23457e+06". Digits beyond the
// fifteenth are lost, unlike in revenueText().
std::string numberText(double d) {
    std::ostringstream ss;
    ss << std::setprecision(15) << d;
    return ss.str();
}

// Keeps numbers as JSON numbers rather than text. The last std::get throws if the value holds a
// type not tested before it, so a new alternative in Value needs a branch here and in
// AnalyticsEvent::field().
nlohmann::json toJson(const AnalyticsEvent::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* d = std::get_if<double>(&v)) return *d;
    return std::get<std::int64_t>(v);
}

}  // namespace

// Returns the first field with this key as text. A missing key gives an empty string, the same as
// a field whose text is empty.
std::string AnalyticsEvent::field(const std::string& key) const {
    for (const auto& [k, v] : fields) {
        if (k != key) continue;
        if (auto* s = std::get_if<std::string>(&v)) return *s;
        if (auto* d = std::get_if<double>(&v)) return numberText(*d);
        return std::to_string(std::get<std::int64_t>(v));
    }
    return {};
}

// ---- sinks

JsonLinesSink::JsonLinesSink(std::string directory) : dir_(std::move(directory)) {}

std::string JsonLinesSink::filePath(AnalyticsServiceKind kind) const {
    return dir_ + "/" + analyticsServiceName(kind) + ".jsonl";
}

void JsonLinesSink::write(const AnalyticsEvent& event) {
    // Stream and failure flag are kept per service, so one file that can't be written doesn't stop
    // the others.
    File& f = files_[static_cast<int>(event.service)];
    if (f.broken) return;
    if (!f.out.is_open()) {
        // The error_code overload doesn't throw. A directory that couldn't be created shows up as
        // the failed open below.
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        // Append mode keeps the lines of earlier runs, and binary mode keeps '\n' a single byte on
        // Windows too.
        f.out.open(filePath(event.service), std::ios::app | std::ios::binary);
        if (!f.out) {
            // Once per service: analytics must never take the game down or flood the log.
            spdlog::error("[analytics] cannot open {} ({}); {} events are dropped from now on",
                          filePath(event.service), std::strerror(errno),
                          analyticsServiceName(event.service));
            f.broken = true;
            return;
        }
    }
    nlohmann::json line;
    // One counter serves all services, so lines from separate files can be merged back into call
    // order, and gaps within one file are normal. Events dropped above use up no number.
    line["seq"] = ++seq_;
    // Wall-clock seconds with a fraction. The clock can be set back, so order lines by seq rather
    // than by time.
    line["time"] =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    line["kind"] = event.kind;
    line["name"] = event.name;
    // Starts as an object so that an event without fields writes {} instead of null.
    nlohmann::json params = nlohmann::json::object();
    // A repeated key keeps its last value here, whereas field() returns the first. The JSON object
    // sorts its keys, so the file doesn't show field order.
    for (const auto& [k, v] : event.fields) params[k] = toJson(v);
    line["params"] = std::move(params);
    // Indent -1 puts the object on one line and line breaks inside strings are escaped, so each
    // event is exactly one line. The replace handler swaps invalid UTF-8 for U+FFFD, where the
    // default handler would throw.
    f.out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing per event pushes the line out at once and lets the check below see a failed write,
    // such as a full disk, on the event that caused it.
    f.out.flush();
    if (!f.out) {
        spdlog::error("[analytics] cannot write {}; {} events are dropped from now on",
                      filePath(event.service), analyticsServiceName(event.service));
        f.broken = true;
    }
}

void RecordingSink::write(const AnalyticsEvent& event) {
    // A limit of 0 means no limit. Otherwise the older half goes in one step, which keeps the
    // costly front removal rare: with a limit of 100, the 101st event drops 50 and leaves 51.
    if (limit_ && events_.size() >= limit_)
        events_.erase(events_.begin(), events_.begin() + static_cast<long>(events_.size() / 2));
    events_.push_back(event);
}

// An empty name doesn't match, so flush records can't be found this way, only through eventsOf().
// Events already dropped by the limit don't count as received.
bool RecordingSink::received(AnalyticsServiceKind service, const std::string& name) const {
    for (const auto& e : events_)
        if (e.service == service && !e.name.empty() && e.name == name) return true;
    return false;
}

// Returns copies in recording order, so the result stays valid when write() later drops events.
std::vector<AnalyticsEvent> RecordingSink::eventsOf(AnalyticsServiceKind service) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : events_)
        if (e.service == service) out.push_back(e);
    return out;
}

// Runs the sinks one after another in list order. Each pointer must be non-null and its sink still
// alive.
void FanOutSink::write(const AnalyticsEvent& event) {
    for (AnalyticsSink* s : sinks_) s->write(event);
}

// ---- the four services over a sink

namespace {

using Kind = AnalyticsServiceKind;

AnalyticsEvent make(Kind service, std::string kind, std::string name) {
    AnalyticsEvent e;
    e.service = service;
    e.kind = std::move(kind);
    e.name = std::move(name);
    return e;
}

class SinkGameAnalytics : public GameAnalyticsService {
  public:
    explicit SinkGameAnalytics(AnalyticsSink& s) : sink_(s) {}
    void initialize() override { sink_.write(make(Kind::GameAnalytics, "init", "initialize")); }
    void designEvent(const std::string& id) override {
        sink_.write(make(Kind::GameAnalytics, "design", id));
    }
    void progressionEvent(ProgressionStatus status, const std::string& progression,
                          int score) override {
        auto e = make(Kind::GameAnalytics, "progression", progression);
        e.fields.emplace_back("status", std::string(toString(status)));
        if (status != ProgressionStatus::Start)
            e.fields.emplace_back("score", static_cast<std::int64_t>(score));
        sink_.write(e);
    }
    void resourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override {
        auto e = make(Kind::GameAnalytics, "resource", itemType);
        e.fields.emplace_back("flow", std::string(toString(flow)));
        e.fields.emplace_back("currency", currency);
        // Widening keeps the float's own rounding: 0.1f is written as 0.10000000149011612.
        e.fields.emplace_back("amount", static_cast<double>(amount));
        e.fields.emplace_back("itemType", itemType);
        e.fields.emplace_back("itemId", itemId);
        sink_.write(e);
    }
    void businessEvent(const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId, const std::string& cartType) override {
        auto e = make(Kind::GameAnalytics, "business", itemType);
        e.fields.emplace_back("currency", currency);
        e.fields.emplace_back("amount", static_cast<std::int64_t>(amount));
        e.fields.emplace_back("itemType", itemType);
        e.fields.emplace_back("itemId", itemId);
        e.fields.emplace_back("cartType", cartType);
        sink_.write(e);
    }
    void adEvent(AdEventAction action, AdEventType type, const std::string& sdkName,
                 const std::string& placement) override {
        // Joins action and placement so that received() can tell them apart by name, for example
        // "failed_show:level_end". Both are also stored as separate fields.
        auto e = make(Kind::GameAnalytics, "ad", std::string(toString(action)) + ":" + placement);
        e.fields.emplace_back("action", std::string(toString(action)));
        e.fields.emplace_back("adType", std::string(toString(type)));
        e.fields.emplace_back("sdk", sdkName);
        e.fields.emplace_back("placement", placement);
        sink_.write(e);
    }
    void impressionRevenue(const AdImpression& imp) override {
        auto e = make(Kind::GameAnalytics, "impression", "impression");
        e.fields.emplace_back("network", imp.networkName);
        e.fields.emplace_back("adUnitId", imp.adUnitId);
        e.fields.emplace_back("format", imp.format);
        e.fields.emplace_back("revenue", imp.revenue);
        sink_.write(e);
    }

  private:
    AnalyticsSink& sink_;
};

class SinkAppAnalytics : public AppAnalyticsService {
  public:
    explicit SinkAppAnalytics(AnalyticsSink& s) : sink_(s) {}
    void logEvent(const std::string& name) override {
        sink_.write(make(Kind::AppAnalytics, "event", name));
    }
    void logEvent(const std::string& name, const std::vector<Param>& params) override {
        auto e = make(Kind::AppAnalytics, "event", name);
        for (const auto& [k, v] : params) {
            // Param holds either a string or a double, so the else branch can rely on a double.
            if (auto* s = std::get_if<std::string>(&v))
                e.fields.emplace_back(k, *s);
            else
                e.fields.emplace_back(k, std::get<double>(v));
        }
        sink_.write(e);
    }

  private:
    AnalyticsSink& sink_;
};

class SinkEventReporting : public EventReportingService {
  public:
    explicit SinkEventReporting(AnalyticsSink& s) : sink_(s) {}
    void reportEvent(const std::string& name) override {
        sink_.write(make(Kind::EventReporting, "event", name));
    }
    // Nothing is buffered here, since reportEvent() writes straight to the sink. The flush is only
    // recorded, as an event with an empty name.
    void flush() override { sink_.write(make(Kind::EventReporting, "flush", "")); }

  private:
    AnalyticsSink& sink_;
};

class SinkAttribution : public AttributionService {
  public:
    explicit SinkAttribution(AnalyticsSink& s) : sink_(s) {}
    void trackEvent(const std::string& name,
                    const std::map<std::string, std::string>& values) override {
        auto e = make(Kind::Attribution, "event", name);
        for (const auto& [k, v] : values) e.fields.emplace_back(k, v);
        sink_.write(e);
    }
    void trackAdRevenue(const std::string& platform, AdMediation mediation, double revenue,
                        const std::string& currency,
                        const std::map<std::string, std::string>& values) override {
        auto e = make(Kind::Attribution, "ad_revenue", "ad_revenue");
        e.fields.emplace_back("platform", platform);
        e.fields.emplace_back("mediation", std::string(toString(mediation)));
        e.fields.emplace_back("revenue", revenue);
        e.fields.emplace_back("currency", currency);
        // The prefix keeps the caller's keys apart from the fixed ones: a caller's "currency"
        // becomes "values.currency" and can't overwrite the real one in the JSON. trackEvent() has
        // no fixed fields and needs no prefix.
        for (const auto& [k, v] : values) e.fields.emplace_back("values." + k, v);
        sink_.write(e);
    }

  private:
    AnalyticsSink& sink_;
};

}  // namespace

// The caller owns the returned services but must keep the sink alive for as long as any of them is
// used.
AnalyticsServices makeSinkServices(AnalyticsSink& sink) {
    AnalyticsServices s;
    s.gameAnalytics = std::make_unique<SinkGameAnalytics>(sink);
    s.appAnalytics = std::make_unique<SinkAppAnalytics>(sink);
    s.eventReporting = std::make_unique<SinkEventReporting>(sink);
    s.attribution = std::make_unique<SinkAttribution>(sink);
    return s;
}
