#pragma once
// Holds the game still behind the no-internet panel while the device is offline, when the ad
// configuration asks for a connection ("Check_Device_Internet"). Back online, the game clock
// returns to the speed it had when the watcher stopped it.
#include <memory>

#include "engine/Component.hpp"
#include "services/ReachabilityChecker.hpp"

class Object;

class ConnectionWatcher : public Component {
    PL_COMPONENT(ConnectionWatcher)
  public:
    static inline ConnectionWatcher* Instance = nullptr;

    ConnectionWatcher();
    ~ConnectionWatcher() override;

    Object* NoInternet = nullptr;
    bool InternetAccess = true;
    float checkIntervalSeconds = 1.0f;  // how often the checker probes

    void awake() override;
    void update() override;
    void onDestroy() override;
    void describe(Describe& d) override;

    void CheckNow();
    void CheckAutoNetStatus();

    // Online needs a connected verdict and a way onto a network.
    bool deviceOnline() const;
    ReachabilityChecker& checker() { return *checker_; }

  private:
    void statusChanged(ReachabilityStatus status);
    // The watcher survives every load, so it must give the clock back as it found it: a pause
    // menu (0) or a slowed parking finish must not be forced back to full speed.
    void holdGame();
    void releaseGame();

    std::unique_ptr<ReachabilityChecker> checker_;
    bool holding_ = false;
    float heldScale_ = 1;
};
