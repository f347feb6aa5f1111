#pragma once
// Named delayed calls. Every call has an owner and a name, so "cancel the pending X" and "cancel
// everything of this component" are one call each; destroying the owner cancels its calls, and a
// call whose owner is gone all the same (a stale entry) is dropped instead of run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Owned.hpp"

class Component;

enum class TimeKind { Scaled, Real };

class Scheduler {
  public:
    // Runs fn once after delay seconds of the given clock. A delay of 0 runs at the next
    // scheduler phase, even at time scale 0.
    void invoke(Component* owner, const std::string& name, float delay, std::function<void()> fn,
                TimeKind kind = TimeKind::Scaled);
    // Runs fn after delay and then every interval seconds until cancelled.
    void invokeRepeating(Component* owner, const std::string& name, float delay, float interval,
                         std::function<void()> fn, TimeKind kind = TimeKind::Scaled);
    void cancel(Component* owner, const std::string& name);
    void cancelAll(Component* owner);
    bool isPending(const Component* owner, const std::string& name) const;
    size_t pendingCount() const { return calls_.size(); }

    // Runs every call that is due at the given clock readings, in due order. A phase runs at
    // most kMaxCallsPerRun calls (a call that keeps scheduling itself at once would never let
    // the frame end); the rest wait for the next frame, and the stop is logged and counted.
    static constexpr int kMaxCallsPerRun = 100000;
    void run(double scaledNow, double realNow);
    // How often a phase stopped at the limit, and the call that ran last when it last did.
    uint64_t overruns() const { return overruns_; }
    const std::string& lastOverrun() const { return lastOverrun_; }
    void setNow(double scaledNow, double realNow) {
        scaledNow_ = scaledNow;
        realNow_ = realNow;
    }
    std::vector<std::string> dump() const;  // "Owner.name in 0.35s" lines for the inspector and log
    void clear() { calls_.clear(); }

  private:
    struct Call {
        uint64_t seq;
        Component* owner;
        OwnerRef ref;
        std::string name;
        double due;
        float interval;  // < 0: once
        TimeKind kind;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    uint64_t seq_ = 0;
    uint64_t overruns_ = 0;
    std::string lastOverrun_;
    double scaledNow_ = 0, realNow_ = 0;
};
