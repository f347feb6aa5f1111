/*
 * Puts up the loading overlay with a picture that depends on the active scene, then loads the
 * requested scene through a single delayed call.
 */
#include "game/shell/LoadingPanel.hpp"

#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

LoadingPanel* LoadingPanel::instance() {
    return firstInstance<LoadingPanel>();
}
void LoadingPanel::awake() {
    claimFirstInstance(this);
}
void LoadingPanel::onDestroy() {
    releaseFirstInstance(this);
}

void LoadingPanel::describe(Describe& d) {
    d.field("dialouge", dialouge);
    d.field("splashLogo", splashLogo);
    d.field("otherThanSplashLogo", otherThanSplashLogo);
    d.field("sceneName", sceneName);
    d.opString("LoadScene", [this](const std::string& n) { LoadScene(n); });
}

void LoadingPanel::LoadScene(const std::string& name) {
    if (dialouge) dialouge->setActive(true);
    bool fromSplash = rt().activeScene() == "Splash New";
    if (fromSplash && splashLogo) splashLogo->setActive(true);
    if (!fromSplash && otherThanSplashLogo) otherThanSplashLogo->setActive(true);
    // A second request inside the wait only changes the name: the pending load picks it up.
    sceneName = name;
    // A repeat does not restart the delay: requests at 0 s and 3 s still give one load, at 4.5 s,
    // of the second name.
    if (!rt().scheduler.isPending(this, "loadNow"))
        rt().scheduler.invoke(this, "loadNow", kLoadDelay, [this] { loadNow(); });
}

void LoadingPanel::loadNow() {
    rt().loadScene(sceneName);
}
