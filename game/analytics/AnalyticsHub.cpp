#include "game/analytics/AnalyticsHub.hpp"

#include "engine/Runtime.hpp"
#include "game/ads/GameSettings.hpp"
#include "services/Settings.hpp"

namespace {
// Enough for any script or test to look back over a session, small enough for a long one.
constexpr std::size_t kRecordLimit = 20000;
}  // namespace

AnalyticsHub::AnalyticsHub(const std::string& folder) : recording_(kRecordLimit) {
    fanOut_.add(&recording_);
    if (!folder.empty()) {
        files_ = std::make_unique<JsonLinesSink>(folder);
        fanOut_.add(files_.get());
    }
    services_ = makeSinkServices(fanOut_);
}

AnalyticsHub::~AnalyticsHub() = default;

std::string AnalyticsHub::folderFromSettings() {
    std::string dir = gameSettings().getString("analyticsDir");
    return dir.empty() ? gameDataFolder() : dir;
}

AnalyticsHub* AnalyticsHub::current() {
    Runtime* r = Runtime::current();
    return r ? r->service<AnalyticsHub>() : nullptr;
}
