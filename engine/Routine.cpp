/*
 * Keeps the coroutine frames of timed routines and decides when each one goes on. start takes the
 * frame over and runs it to its first wait, resume notes what it waits for next, and run resumes
 * those whose wait is over. Entries are looked up again by id after a resume, because a routine
 * may start or stop others and so move the list. A stopped entry loses its handle first and is
 * erased afterwards.
 */
#include "engine/Routine.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "engine/Component.hpp"

void Routine::promise_type::unhandled_exception() {
    // The game never throws across a frame; a routine that does is a programming error, logged
    // and ended rather than taking the frame down.
    try {
        // Rethrown only to reach its type. The coroutine then goes to its final suspend, so resume
        // sees it as done and destroys it.
        throw;
    } catch (const std::exception& e) {
        spdlog::error("[routine] ended by exception: {}", e.what());
    } catch (...) {
        spdlog::error("[routine] ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

Routines::~Routines() {
    clear();
}

void Routines::clear() {
    // Taken out of list_ first, so code run by a frame's destructors finds an empty list and
    // cannot disturb this loop.
    auto l = std::move(list_);
    list_.clear();
    for (auto& e : l)
        if (e.h) kill(e.h);
}

void Routines::start(Component* owner, const std::string& name, Routine r) {
    Routine::Handle h = r.release();
    if (!h) return;
    uint64_t id = nextId_++;
    list_.push_back({id, owner, OwnerRef(owner), name, h, RoutineWait::None, 0, 0});
    // Runs synchronously up to its first wait.
    for (auto& e : list_)
        if (e.id == id) {
            resume(e);
            break;
        }
    std::erase_if(list_, [](const Entry& e) { return !e.h; });
}

void Routines::resume(Entry& e) {
    Routine::Handle h = e.h;
    h.promise().wait = {};
    uint64_t id = e.id;
    // Saved and put back below, because a routine may start another one, which runs nested inside
    // this resume.
    Routine::Handle outer = running_;
    bool outerStopped = stopRunning_;
    running_ = h;
    stopRunning_ = false;
    h.resume();
    bool stopped = stopRunning_;
    running_ = outer;
    stopRunning_ = outerStopped;
    if (stopped) {  // stopped from inside itself: its frame could only be destroyed now
        h.destroy();
        return;
    }
    // The list may have grown (reallocated) while the routine ran.
    auto it = std::find_if(list_.begin(), list_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == list_.end()) return;
    if (h.done()) {
        h.destroy();
        it->h = {};
        return;
    }
    RoutineWait w = h.promise().wait;
    it->kind = w.kind;
    it->frame = frame_;
    if (w.kind == RoutineWait::Scaled)
        it->due = scaledNow_ + w.seconds;
    else if (w.kind == RoutineWait::Real)
        it->due = realNow_ + w.seconds;
    else
        it->due = 0;
}

void Routines::kill(Routine::Handle h) {
    // A coroutine cannot be destroyed while it is executing, so the running one is only flagged
    // and resume destroys it once control is back there.
    if (h == running_)
        stopRunning_ = true;
    else
        h.destroy();
}

void Routines::stop(Component* owner, const std::string& name) {
    for (auto& e : list_)
        if (e.owner == owner && e.name == name && e.h) {
            auto h = e.h;
            e.h = {};
            kill(h);
        }
    std::erase_if(list_, [](const Entry& e) { return !e.h; });
}

void Routines::stopAll(Component* owner) {
    for (auto& e : list_)
        if (e.owner == owner && e.h) {
            auto h = e.h;
            e.h = {};
            kill(h);
        }
    std::erase_if(list_, [](const Entry& e) { return !e.h; });
}

bool Routines::isRunning(const Component* owner, const std::string& name) const {
    return std::any_of(list_.begin(), list_.end(),
                       [&](const Entry& e) { return e.owner == owner && e.name == name && e.h; });
}

void Routines::run(double scaledNow, double realNow, uint64_t frame) {
    scaledNow_ = scaledNow;
    realNow_ = realNow;
    frame_ = frame;
    std::vector<uint64_t> due;
    for (auto& e : list_) {
        if (!e.h) continue;
        bool ready = false;
        switch (e.kind) {
            case RoutineWait::Scaled:
                // WaitSeconds{0.5f} taken at scaled time 2.0 is due at 2.5; the 1e-9 absorbs
                // rounding in the summed time.
                ready = scaledNow + 1e-9 >= e.due;
                break;
            case RoutineWait::Real:
                ready = realNow + 1e-9 >= e.due;
                break;
            case RoutineWait::Frame:
            case RoutineWait::None:
                // Strictly later: a routine that began this wait in frame 10 goes on in frame 11,
                // even if run is called again during frame 10.
                ready = frame > e.frame;
                break;
        }
        if (ready) due.push_back(e.id);
    }
    // Works from ids gathered beforehand: a routine started by one of these waits for the next
    // run, and one stopped by them is skipped.
    for (uint64_t id : due) {
        auto it =
            std::find_if(list_.begin(), list_.end(), [&](const Entry& x) { return x.id == id; });
        if (it == list_.end() || !it->h) continue;
        if (it->ref.gone()) {
            logOwnerGone(it->ref, it->name.c_str());
            auto h = it->h;
            it->h = {};
            kill(h);
            continue;
        }
        resume(*it);
    }
    std::erase_if(list_, [](const Entry& e) { return !e.h; });
}

std::vector<std::string> Routines::dump() const {
    std::vector<std::string> out;
    for (auto& e : list_) out.push_back(std::string("routine ") + e.ref.typeName() + "." + e.name);
    return out;
}
