#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine Blink::run() {
//       while (true) { image->enabled = !image->enabled; co_await WaitSeconds{0.5f}; }
//   }
//   rt().routines.start(this, "blink", run());
//
// A routine runs synchronously up to its first wait. It belongs to a component and a name; stopping
// the component's routines (or destroying the component) destroys the coroutine frame, so code
// after a wait never runs on a dead object. A routine whose owner is gone without being stopped (a
// stale entry) is destroyed instead of resumed.
#include <coroutine>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Owned.hpp"

class Component;

struct RoutineWait {
    enum Kind { None, Scaled, Real, Frame } kind = None;
    double seconds = 0;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

  private:
    Handle h_{};
};

// Awaitables
struct WaitSeconds {  // scaled game time
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Scaled, seconds};
    }
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Real, seconds};
    }
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Frame, 0};
    }
    void await_resume() const noexcept {}
};

class Routines {
  public:
    ~Routines();
    void start(Component* owner, const std::string& name, Routine r);
    void stop(Component* owner, const std::string& name);
    void stopAll(Component* owner);
    bool isRunning(const Component* owner, const std::string& name) const;
    size_t count() const { return list_.size(); }
    // Resumes every routine whose wait is over.
    void run(double scaledNow, double realNow, uint64_t frame);
    void setNow(double scaledNow, double realNow, uint64_t frame) {
        scaledNow_ = scaledNow;
        realNow_ = realNow;
        frame_ = frame;
    }
    std::vector<std::string> dump() const;
    void clear();

  private:
    struct Entry {
        uint64_t id;
        Component* owner;
        OwnerRef ref;
        std::string name;
        Routine::Handle h;
        RoutineWait::Kind kind;
        double due;
        uint64_t frame;
    };
    void resume(Entry& e);
    void kill(Routine::Handle h);
    Routine::Handle running_{};
    bool stopRunning_ = false;
    std::vector<Entry> list_;
    uint64_t nextId_ = 1;
    double scaledNow_ = 0, realNow_ = 0;
    uint64_t frame_ = 0;
};
