#include "app/Services.hpp"

#include <memory>

#include "app/GameHost.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "game/ads/GameSettings.hpp"
#include "game/analytics/AnalyticsHub.hpp"
#include "services/AdNetworkSimulator.hpp"
#include "services/Settings.hpp"

// One boot's worth of outside services. The runtime only borrows them: GameHost shuts the runtime
// down (every controller hands its listeners back) before it drops this bundle.
struct ServiceBundle {
    DataFolder folder;
    AdPacing pacing;
    std::unique_ptr<AdNetworkASimulator> adNetworkA;
    std::unique_ptr<AdNetworkBSimulator> adNetworkB;
    std::unique_ptr<AnalyticsHub> analytics;
};

std::shared_ptr<ServiceBundle> installServices(GameHost& host, Runtime& rt) {
    auto bundle = std::make_shared<ServiceBundle>();
    const Settings& settings = host.settings();
    // The profile the host opened is this run's data folder.
    bundle->folder.path = host.profileDir();
    rt.setService<DataFolder>(&bundle->folder);

    bundle->adNetworkA =
        std::make_unique<AdNetworkASimulator>(AdSimConfig::fromSettings(settings, "adSimA"));
    bundle->adNetworkB =
        std::make_unique<AdNetworkBSimulator>(AdSimConfig::fromSettings(settings, "adSimB"));
    rt.setService<AdNetworkASimulator>(bundle->adNetworkA.get());
    rt.setService<AdNetworkBSimulator>(bundle->adNetworkB.get());

    // Both networks keep to one pace, as one person sees the ads of both.
    bundle->pacing = AdPacing(AdPacingConfig::fromSettings(settings, !host.options().headless));
    // Asked at the moment of a show; the active vehicle is looked up then, never kept.
    bundle->pacing.setSpeedProbe([]() -> std::optional<float> {
        Vehicle* v = Vehicle::active();
        if (!v || !v->object() || v->obj().pendingDestroy()) return std::nullopt;
        return v->speedKmh;
    });
    bundle->adNetworkA->setPacing(&bundle->pacing);
    bundle->adNetworkB->setPacing(&bundle->pacing);
    rt.setService<AdPacing>(&bundle->pacing);

    std::string analyticsDir = settings.getString("analyticsDir");
    if (analyticsDir.empty()) analyticsDir = bundle->folder.path;
    bundle->analytics = std::make_unique<AnalyticsHub>(analyticsDir);
    rt.setService<AnalyticsHub>(bundle->analytics.get());
    return bundle;
}

void tickServices(ServiceBundle& services, float realDt) {
    // Real time: an ad's latency and a showing video's countdown do not stop with the game clock.
    double dt = realDt > 0 ? realDt : 0.0;
    services.pacing.tick(dt);
    services.adNetworkA->tick(dt);
    services.adNetworkB->tick(dt);
}

void notePointerPress(ServiceBundle& services) {
    services.pacing.notePointerPress();
}
