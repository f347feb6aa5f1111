/*
 * Probes the network at a fixed interval and tells a listener when the effective verdict changes.
 * After startChecks(), tick() counts the time down and check() runs the probe. An override hides
 * the probe's verdict while it is set, though probing goes on.
 */
#include "services/ReachabilityChecker.hpp"

const char* reachabilityStatusName(ReachabilityStatus s) {
    switch (s) {
        case ReachabilityStatus::PendingCheck:
            return "PendingCheck";
        case ReachabilityStatus::NoDnsConnection:
            return "NoDnsConnection";
        case ReachabilityStatus::WalledGarden:
            return "WalledGarden";
        case ReachabilityStatus::Connected:
            return "Connected";
    }
    return "?";
}

ReachabilityChecker::ReachabilityChecker(Probe probe, double intervalSeconds)
    : probe_(std::move(probe)), interval_(intervalSeconds > 0 ? intervalSeconds : 1.0) {}

void ReachabilityChecker::startChecks() {
    running_ = true;
    check();
}

void ReachabilityChecker::tick(double dt) {
    if (!running_) return;
    untilNext_ -= dt;
    if (untilNext_ <= 0) check();
}

void ReachabilityChecker::check() {
    // Restarted in full, so one tick of 5 s at a 1 s interval still makes a single probe.
    untilNext_ = interval_;
    ReachabilityStatus before = status();
    if (probe_) status_ = probe_();
    report(before);
}

void ReachabilityChecker::setOverride(std::optional<ReachabilityStatus> s) {
    ReachabilityStatus before = status();
    override_ = s;
    report(before);
}

void ReachabilityChecker::report(ReachabilityStatus before) {
    if (status() != before && changed_) {
        // A copy is called, so the listener may replace itself through setStatusChanged() while it
        // runs.
        auto listener = changed_;
        listener(status());
    }
}
