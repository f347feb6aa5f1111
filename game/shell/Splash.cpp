/*
 * Seeds first-launch preferences and leaves for the main menu on a timer. The privacy value
 * chooses the path: while it is zero, startLoading adds an earlier scene change and a start event
 * to the regular timer.
 */
#include "game/shell/Splash.hpp"

#include "engine/Describe.hpp"
#include "engine/Prefs.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/RemoteValues.hpp"
#include "game/shell/PrefKeys.hpp"
#include "game/shell/ShellHelpers.hpp"

void Splash::awake() {
    Prefs& p = rt().prefs();
    // Setting FirstRun here also makes the settings panel's own first-run seeding skip itself
    // later.
    if (p.getInt(PrefKeys::FirstRun) == 0) {
        p.setInt(PrefKeys::Controls, 1);
        p.setInt(PrefKeys::FirstRun, 1);
    }
    if (p.getInt(PrefKeys::privacy) != 0) {
        Shell::show(loadingPanel, true);
    } else {
        p.setFloat(PrefKeys::sound, 1.0f);
        p.setFloat(PrefKeys::music, 1.0f);
        Shell::show(loadingPanel, true);
        startLoading();
    }
    // On the first launch the 2 s change has already left this scene by then, which cancels it.
    rt().scheduler.invoke(this, "changeScene", kLaunchDelay, [this] { changeScene(); });
}

void Splash::describe(Describe& d) {
    d.field("loadingPanel", loadingPanel);
    d.field("privacyPolicyPanel", privacyPolicyPanel);
}

void Splash::startLoading() {
    Shell::show(privacyPolicyPanel, false);
    Shell::show(loadingPanel, true);
    // The event must fire before the scene change cancels it: 1.5 s against 2 s.
    rt().scheduler.invoke(this, "logStart", kStartEventDelay, [this] { logStart(); });
    rt().prefs().setInt(PrefKeys::privacy, 1);
    rt().scheduler.invoke(this, "changeSceneFirst", kFirstLaunchDelay, [this] { changeScene(); });
}

void Splash::logStart() {
    auto* rv = RemoteValues::Instance;
    if (!rv) return;
    if (rt().prefs().getInt(PrefKeys::privacy) != 0)
        rv->LogGameStart();
    else
        rv->LogOpenFirst();
}

void Splash::changeScene() {
    // Drops the timers still pending for this component, so a second scene change can't follow.
    rt().scheduler.cancelAll(this);
    rt().loadScene("MainMenu");
}
