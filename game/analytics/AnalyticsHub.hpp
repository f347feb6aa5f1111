#pragma once
// The game's four analytics services in one place: every event goes to the JSON-lines files in
// the data folder (or the "analyticsDir" setting) and to an in-memory record that scripts and
// tests can ask ("did the attribution service receive paid_ad_impression?").
//
// The app may publish one as a runtime service; otherwise RemoteValues makes its own and
// publishes it for as long as it lives. AnalyticsHub::current() is null when there is neither,
// and every caller then simply reports nothing.
#include <memory>
#include <string>

#include "services/AnalyticsSinks.hpp"

class AnalyticsHub {
  public:
    // An empty folder keeps events in memory only.
    explicit AnalyticsHub(const std::string& folder);
    ~AnalyticsHub();

    GameAnalyticsService& gameAnalytics() { return *services_.gameAnalytics; }
    AppAnalyticsService& appAnalytics() { return *services_.appAnalytics; }
    EventReportingService& eventReporting() { return *services_.eventReporting; }
    AttributionService& attribution() { return *services_.attribution; }
    RecordingSink& recording() { return recording_; }

    // The folder the settings name ("analyticsDir", else the data folder).
    static std::string folderFromSettings();
    static AnalyticsHub* current();

  private:
    RecordingSink recording_;
    std::unique_ptr<JsonLinesSink> files_;
    FanOutSink fanOut_;
    AnalyticsServices services_;
};
