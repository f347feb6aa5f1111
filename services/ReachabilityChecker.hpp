#pragma once
// Decides, every few seconds, whether the network can really be reached. The probe answers with
// one of four verdicts; a walled garden (a network that intercepts traffic, such as a captive
// portal) is not a connection. Time is injected through tick(); notices come from tick() or
// from setOverride(), on the caller's thread.
#include <functional>
#include <optional>

enum class ReachabilityStatus { PendingCheck, NoDnsConnection, WalledGarden, Connected };

const char* reachabilityStatusName(ReachabilityStatus s);

class ReachabilityChecker {
  public:
    using Probe = std::function<ReachabilityStatus()>;

    explicit ReachabilityChecker(Probe probe, double intervalSeconds = 1.0);

    // Starts the repeated check; the first probe runs at once.
    void startChecks();
    void tick(double realSeconds);
    ReachabilityStatus status() const { return override_ ? *override_ : status_; }
    void setStatusChanged(std::function<void(ReachabilityStatus)> listener) {
        changed_ = std::move(listener);
    }
    // Pins the verdict (tests, scripts); nullopt goes back to the probe.
    void setOverride(std::optional<ReachabilityStatus> status);

  private:
    void check();
    void report(ReachabilityStatus before);

    Probe probe_;
    double interval_;
    double untilNext_ = 0;
    bool running_ = false;
    ReachabilityStatus status_ = ReachabilityStatus::PendingCheck;
    std::optional<ReachabilityStatus> override_;
    std::function<void(ReachabilityStatus)> changed_;
};
