/*
 * Keeps delayed and repeating calls in one unsorted list and runs those that have fallen due on
 * the scaled or the real clock. Scheduling stamps each call with a due time counted from the clock
 * values the last run stored, plus a rising sequence number. Each run rescans the list for every
 * call it makes, so a callback may freely add or cancel entries. Cancelling matches on the owner
 * pointer, while running checks the owner reference.
 */
#include "engine/Scheduler.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>

#include "engine/Component.hpp"

void Scheduler::invoke(Component* owner, const std::string& name, float delay,
                       std::function<void()> fn, TimeKind kind) {
    double now = kind == TimeKind::Scaled ? scaledNow_ : realNow_;
    // A negative delay counts as zero, and the interval of -1 marks a one-shot call, which run()
    // erases before calling it.
    calls_.push_back({++seq_, owner, OwnerRef(owner), name, now + std::max(0.0f, delay), -1.0f,
                      kind, std::move(fn)});
}

void Scheduler::invokeRepeating(Component* owner, const std::string& name, float delay,
                                float interval, std::function<void()> fn, TimeKind kind) {
    double now = kind == TimeKind::Scaled ? scaledNow_ : realNow_;
    // A zero interval would run the call for ever within one phase.
    float iv = std::max(interval, 0.001f);
    calls_.push_back({++seq_, owner, OwnerRef(owner), name, now + std::max(0.0f, delay), iv, kind,
                      std::move(fn)});
}

void Scheduler::cancel(Component* owner, const std::string& name) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void Scheduler::cancelAll(Component* owner) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner; });
}

bool Scheduler::isPending(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void Scheduler::run(double scaledNow, double realNow) {
    // Stored before any callback runs, so a zero-delay call made by one is due at this frame's
    // time and runs in this same pass.
    scaledNow_ = scaledNow;
    realNow_ = realNow;
    // Run due calls one at a time, earliest first; a call may schedule or cancel others.
    std::string lastRun;
    for (int ran = 0;; ++ran) {
        int best = -1;
        for (size_t i = 0; i < calls_.size(); ++i) {
            const Call& c = calls_[i];
            double now = c.kind == TimeKind::Scaled ? scaledNow : realNow;
            if (c.due > now + 1e-9) continue;
            // Equal due times go in scheduling order: with both due at 2.0, sequence 4 runs before
            // 7.
            if (best < 0 || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.seq < calls_[best].seq))
                best = static_cast<int>(i);
        }
        if (best < 0) return;
        if (ran >= kMaxCallsPerRun) {
            ++overruns_;
            lastOverrun_ = lastRun;
            spdlog::error(
                "[invoke] {} calls fell due in one frame, the last {}: the rest wait for the next "
                "frame (does it schedule itself again at once?)",
                kMaxCallsPerRun, lastRun);
            return;
        }
        // A copy, since the callback may grow or shrink calls_ while its own function is still
        // executing.
        Call call = calls_[best];
        if (call.interval < 0) {
            calls_.erase(calls_.begin() + best);
        } else {
            // Steps from the old due time, not from now, so late frames catch up: due 1.0,
            // interval 0.5, now 2.1 runs three times and leaves 2.5.
            calls_[best].due += call.interval;
        }
        // Destroying an owner cancels its calls; one that slipped past is dropped, never run on
        // freed memory.
        if (call.ref.gone()) {
            logOwnerGone(call.ref, call.name.c_str());
            std::erase_if(calls_, [&](const Call& c) { return c.owner && c.ref == call.ref; });
            continue;
        }
        lastRun = std::string(call.ref.typeName()) + "." + call.name;
        spdlog::debug("[invoke] {}", lastRun);
        call.fn();
    }
}

std::vector<std::string> Scheduler::dump() const {
    std::vector<std::string> out;
    for (auto& c : calls_) {
        char buf[64];
        // Shows a negative time for calls left overdue when a run hit its cap.
        std::snprintf(buf, sizeof buf, " in %.3fs (%s)",
                      c.due - (c.kind == TimeKind::Scaled ? scaledNow_ : realNow_),
                      c.kind == TimeKind::Scaled ? "scaled" : "real");
        out.push_back(std::string("call ") + c.ref.typeName() + "." + c.name + buf);
    }
    if (overruns_ > 0)
        out.push_back("scheduler stopped " + std::to_string(overruns_) + " time(s) at " +
                      std::to_string(kMaxCallsPerRun) + " calls in a frame, last after " +
                      lastOverrun_);
    return out;
}
