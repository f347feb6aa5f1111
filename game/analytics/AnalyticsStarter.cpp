/*
 * Initializes the game-analytics service on start; without a hub it does nothing.
 */
#include "game/analytics/AnalyticsStarter.hpp"

#include "game/analytics/AnalyticsHub.hpp"

void AnalyticsStarter::start() {
    if (AnalyticsHub* hub = AnalyticsHub::current()) hub->gameAnalytics().initialize();
}
