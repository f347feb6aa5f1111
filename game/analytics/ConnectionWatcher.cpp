#include "game/analytics/ConnectionWatcher.hpp"

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Owned.hpp"
#include "engine/Runtime.hpp"
#include "game/ads/RemoteValues.hpp"

namespace {
bool checkOn() {
    return RemoteValues::Instance && RemoteValues::Instance->CheckInternet;
}
}  // namespace

ConnectionWatcher::ConnectionWatcher() = default;
ConnectionWatcher::~ConnectionWatcher() = default;

void ConnectionWatcher::awake() {
    if (!Instance) {
        Instance = this;
        rt().setStaticInstance(kTypeName, this);
        rt().addStaticReset(kTypeName, [] { Instance = nullptr; });
    } else if (Instance != this) {
        // The older watcher goes; it clears the static reference as it does.
        rt().destroy(Instance->object());
    }
    // The desktop has no captive-portal probe of its own: the device layer's reachability
    // decides, and a walled garden can be pinned through the checker's override.
    checker_ = std::make_unique<ReachabilityChecker>(
        [] {
            return rt().device().online() ? ReachabilityStatus::Connected
                                          : ReachabilityStatus::NoDnsConnection;
        },
        checkIntervalSeconds);
    checker_->setStatusChanged(ownedBy(this, [this](ReachabilityStatus s) { statusChanged(s); }));
    CheckNow();
}

void ConnectionWatcher::onDestroy() {
    releaseGame();  // a watcher that goes never leaves the game frozen behind it
    if (Instance == this) {
        Instance = nullptr;
        rt().clearStaticInstance(kTypeName, this);
    }
}

void ConnectionWatcher::CheckNow() {
    checker_->startChecks();
}

void ConnectionWatcher::update() {
    checker_->tick(rt().clock.unscaledDeltaTime);
    CheckAutoNetStatus();
}

bool ConnectionWatcher::deviceOnline() const {
    Reachability reach = rt().device().reachability();
    return checker_->status() == ReachabilityStatus::Connected &&
           (reach == Reachability::ViaLocalAreaNetwork ||
            reach == Reachability::ViaCarrierDataNetwork);
}

void ConnectionWatcher::CheckAutoNetStatus() {
    if (!checkOn()) return;
    if (!deviceOnline()) {
        holdGame();
        InternetAccess = false;
        if (NoInternet) NoInternet->setActive(true);
    } else {
        InternetAccess = true;
        if (NoInternet) NoInternet->setActive(false);
        releaseGame();
    }
}

void ConnectionWatcher::statusChanged(ReachabilityStatus s) {
    if (!checkOn()) return;
    if (s == ReachabilityStatus::Connected) {
        releaseGame();
        InternetAccess = true;
    } else {
        InternetAccess = false;
        holdGame();
    }
}

void ConnectionWatcher::holdGame() {
    float& scale = rt().clock.timeScale;
    // Someone (a pause menu's resume behind the panel) set the clock while we held it: that is
    // the speed to return to.
    if (!holding_ || scale != 0) heldScale_ = scale;
    holding_ = true;
    scale = 0;
}

void ConnectionWatcher::releaseGame() {
    if (!holding_) return;
    holding_ = false;
    rt().clock.timeScale = heldScale_;
}

void ConnectionWatcher::describe(Describe& d) {
    d.field("NoInternet", NoInternet);
    d.field("InternetAccess", InternetAccess);
    d.op("CheckNow", [this] { CheckNow(); });
    d.op("CheckAutoNetStatus", [this] { CheckAutoNetStatus(); });
}
