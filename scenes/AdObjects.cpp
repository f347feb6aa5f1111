#include "scenes/AdObjects.hpp"

#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"
#include "game/ads/GoogleAdMobController.hpp"
#include "game/ads/MaxMediationController.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/analytics/AnalyticsStarter.hpp"
#include "game/analytics/ConnectionWatcher.hpp"
#include "game/analytics/DeviceRamCheck.hpp"
#include "game/analytics/FpsCount.hpp"
#include "game/ui/ModalPanel.hpp"
#include "scenes/UiBuild.hpp"

namespace {

// Above every other canvas, the loading overlay included: while it shows, nothing below it can
// be pressed.
constexpr int kNoInternetOrder = 200;

Object* buildNoInternetPanel(Runtime& rt) {
    Object* canvas = uiCanvas(rt, "NoInternetCanvas", kNoInternetOrder);
    canvas->dontDestroyOnLoad = true;
    Object* panel = uiFullscreen(rt, "NoInternet", canvas, {0, 0, 0, 0.8f}, false);
    // It has nothing to press, but while it shows the keys must not drive the car below it.
    markModal(panel);

    UiDef box;
    box.size = {640, 300};
    box.color = {0.12f, 0.14f, 0.19f, 1};
    Object* dialog = uiPanel(rt, "NoInternetDialog", panel, box);

    UiDef title;
    title.anchor = {0.5f, 0};
    title.pivot = {0.5f, 0};
    title.pos = {0, 40};
    title.size = {600, 60};
    title.color = {0.95f, 0.75f, 0.1f, 1};
    uiText(rt, "NoInternetTitle", dialog, "NO INTERNET", title, 40);

    UiDef body;
    body.pos = {0, 30};
    body.size = {560, 120};
    uiText(
        rt, "NoInternetMessage", dialog,
        "Please check your internet connection. The game goes on as soon as you are back online.",
        body, 24);
    return panel;
}

}  // namespace

void buildAdObjects(Runtime& rt) {
    // Everything is wired before anything wakes, as when a scene file is read.
    Runtime::BuildScope scope(rt);
    Object* ram = rt.create("DeviceRamCheck");
    ram->add<DeviceRamCheck>();
    ram->dontDestroyOnLoad = true;

    // Both networks stay switched off until RemoteValues has applied a configuration.
    Object* admob = rt.create("AdmobManager");
    auto* networkA = admob->add<GoogleAdMobController>();
    admob->setActive(false);
    admob->dontDestroyOnLoad = true;
    Object* max = rt.create("MAXManager");
    auto* networkB = max->add<MaxMediationController>();
    max->setActive(false);
    max->dontDestroyOnLoad = true;

    Object* remote = rt.create("RemoteValues");
    auto* rv = remote->add<RemoteValues>();
    rv->AdmobManager = networkA;
    rv->MAXManager = networkB;
    remote->dontDestroyOnLoad = true;

    Object* watcherObject = rt.create("ConnectionWatcher");
    auto* watcher = watcherObject->add<ConnectionWatcher>();
    watcher->NoInternet = buildNoInternetPanel(rt);
    watcherObject->dontDestroyOnLoad = true;

    rt.create("AnalyticsStarter")->add<AnalyticsStarter>();

    Object* fps = rt.create("FpsCount");
    fps->add<FpsCount>();
    fps->dontDestroyOnLoad = true;
}
