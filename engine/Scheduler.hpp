#pragma once
// Named delayed calls. Every call has an owner and a name, so "cancel the pending X" and "cancel
// everything of this component" are one call each; destroying the owner cancels its calls.
#include <functional>
#include <string>
#include <vector>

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

    // Runs every call that is due at the given clock readings, in due order.
    void run(double scaledNow, double realNow);
    void setNow(double scaledNow, double realNow) { scaledNow_ = scaledNow; realNow_ = realNow; }
    std::vector<std::string> dump() const;  // "Owner.name in 0.35s" lines for the inspector and log
    void clear() { calls_.clear(); }

private:
    struct Call {
        uint64_t seq;
        Component* owner;
        std::string name;
        double due;
        float interval;  // < 0: once
        TimeKind kind;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    uint64_t seq_ = 0;
    double scaledNow_ = 0, realNow_ = 0;
};
