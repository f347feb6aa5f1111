#pragma once
// The four analytics services the game reports to, as interfaces. Which concrete service sits
// behind each is the build's choice; AnalyticsSinks.hpp has the ones that write JSON lines and
// the one that records in memory. Every call is fire-and-forget: no result, no throw.
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdEventAction { Loaded, Shown, FailedShow, Clicked };
enum class AdEventType { Interstitial, RewardedVideo, Banner };
// Who mediated an ad whose revenue is reported: network A itself, or network B's mediation.
enum class AdMediation { NetworkA, NetworkBMediation };

const char* toString(ProgressionStatus v);
const char* toString(ResourceFlow v);
const char* toString(AdEventAction v);
const char* toString(AdEventType v);
const char* toString(AdMediation v);

// A revenue as the reports carry it in text: the shortest form that reads back as the same
// number, so no digit the network paid is lost ("0.00125", "1.234567").
std::string revenueText(double revenue);

// Network B's description of a served ad, as its revenue notice carries it.
struct AdImpression {
    std::string networkName;  // the network that served the ad
    std::string adUnitId;
    std::string format;
    double revenue = 0.0;
};

// Typed design, progression, resource, business and ad events.
class GameAnalyticsService {
  public:
    virtual ~GameAnalyticsService() = default;
    virtual void initialize() = 0;
    virtual void designEvent(const std::string& eventId) = 0;
    // `score` is only sent for Complete and Fail.
    virtual void progressionEvent(ProgressionStatus status, const std::string& progression,
                                  int score) = 0;
    virtual void resourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void businessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType) = 0;
    virtual void adEvent(AdEventAction action, AdEventType type, const std::string& sdkName,
                         const std::string& placement) = 0;
    // Network B's impression-level revenue, which this service reports on its own once
    // subscribed to network B.
    virtual void impressionRevenue(const AdImpression& impression) = 0;
};

// Named events, optionally with named string or number parameters (order kept).
class AppAnalyticsService {
  public:
    using Param = std::pair<std::string, std::variant<std::string, double>>;
    virtual ~AppAnalyticsService() = default;
    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const std::vector<Param>& params) = 0;
};

// Named events, buffered until flush().
class EventReportingService {
  public:
    virtual ~EventReportingService() = default;
    virtual void reportEvent(const std::string& name) = 0;
    virtual void flush() = 0;
};

// Named events with string values, and ad-revenue reports.
class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void trackEvent(const std::string& name,
                            const std::map<std::string, std::string>& values) = 0;
    virtual void trackAdRevenue(const std::string& platform, AdMediation mediation, double revenue,
                                const std::string& currency,
                                const std::map<std::string, std::string>& values) = 0;
};
