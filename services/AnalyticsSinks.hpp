#pragma once
// Where analytics events end up. The four service interfaces of Analytics.hpp are implemented
// here by small adapters that turn each call into one AnalyticsEvent and hand it to a sink:
//  - JsonLinesSink appends one JSON line per event to "<dir>/<service>.jsonl";
//  - RecordingSink keeps everything in memory, so tests and scripts can ask what a service got;
//  - FanOutSink passes each event to several sinks.
//
// The name an event is recorded and matched under:
//   game-analytics   design: the event id; progression: the progression string; resource and
//                    business: the item type; ad: "<action>:<placement>" ("shown:Rewarded");
//                    impression revenue: "impression"; initialise: "initialize"
//   app-analytics    the event name
//   event-reporting  the event name (a flush is recorded with kind "flush" and no name)
//   attribution      the event name; an ad-revenue report: "ad_revenue"
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/Analytics.hpp"

enum class AnalyticsServiceKind { GameAnalytics, AppAnalytics, EventReporting, Attribution };

// "game-analytics", "app-analytics", "event-reporting", "attribution"
const char* analyticsServiceName(AnalyticsServiceKind kind);
std::optional<AnalyticsServiceKind> analyticsServiceFromName(const std::string& name);

struct AnalyticsEvent {
    using Value = std::variant<std::string, double, std::int64_t>;
    AnalyticsServiceKind service = AnalyticsServiceKind::GameAnalytics;
    std::string kind;  // design, progression, resource, business, ad, impression, event, ...
    std::string name;
    std::vector<std::pair<std::string, Value>> fields;  // in the order they were given

    // The field's value as text ("" if absent); numbers in their shortest form.
    std::string field(const std::string& key) const;
};

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void write(const AnalyticsEvent& event) = 0;
};

class JsonLinesSink : public AnalyticsSink {
  public:
    explicit JsonLinesSink(std::string directory);
    void write(const AnalyticsEvent& event) override;
    std::string filePath(AnalyticsServiceKind kind) const;

  private:
    struct File {
        std::ofstream out;
        bool broken = false;
    };
    std::string dir_;
    File files_[4];
    std::uint64_t seq_ = 0;
};

class RecordingSink : public AnalyticsSink {
  public:
    // At most `limit` events are kept (0: no limit); the oldest go first.
    explicit RecordingSink(std::size_t limit = 0) : limit_(limit) {}
    void write(const AnalyticsEvent& event) override;
    bool received(AnalyticsServiceKind service, const std::string& name) const;
    std::vector<AnalyticsEvent> eventsOf(AnalyticsServiceKind service) const;
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

  private:
    std::size_t limit_;
    std::vector<AnalyticsEvent> events_;
};

class FanOutSink : public AnalyticsSink {
  public:
    void add(AnalyticsSink* sink) { sinks_.push_back(sink); }
    void write(const AnalyticsEvent& event) override;

  private:
    std::vector<AnalyticsSink*> sinks_;
};

// The four services, writing to one sink (which must outlive them).
struct AnalyticsServices {
    std::unique_ptr<GameAnalyticsService> gameAnalytics;
    std::unique_ptr<AppAnalyticsService> appAnalytics;
    std::unique_ptr<EventReportingService> eventReporting;
    std::unique_ptr<AttributionService> attribution;
};
AnalyticsServices makeSinkServices(AnalyticsSink& sink);
