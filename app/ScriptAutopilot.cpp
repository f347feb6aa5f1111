#include "app/ScriptAutopilot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptRunner.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/LevelRoute.hpp"
#include "game/play/TriggeringManager.hpp"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRadToDeg = 180.0f / kPi;
constexpr float kLookahead = 3.0f;   // metres ahead on the route the driver aims at
constexpr float kPassRadius = 1.5f;  // a way point in the middle of a leg counts as reached
constexpr float kStopRadius =
    0.12f;  // where the car must turn round or finish: a bay allows little more
constexpr float kComfortBrake = 1.2f;  // m/s² the driver plans to slow down with
constexpr float kPedalGain = 0.8f;     // pedal per m/s of speed error
constexpr float kStillKmh = 0.8f;

float yawOf(Vec3 d) {
    return std::atan2(d.x, d.z) * kRadToDeg;
}
float wrapDeg(float d) {
    while (d > 180.f) d -= 360.f;
    while (d < -180.f) d += 360.f;
    return d;
}
float flatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

struct LastDrive {
    bool hit = false;
    bool ended = false;
    float seconds = 0;
};
LastDrive g_last;

// One drive: a careful driver who follows the way points leg by leg, slows for every point where
// the direction of travel changes, and stops there before changing gear.
class Autopilot {
  public:
    Autopilot(Runtime& r, int frames, bool trace)
        : rt_(r), framesLeft_(frames), loads_(r.sceneLoadCount()), trace_(trace) {}

    bool step() {
        if (rt_.sceneLoadCount() != loads_) return finish(true);
        if (framesLeft_-- <= 0) return finish(false);
        ++frames_;
        if (auto* tm = TriggeringManager::instance(); tm && tm->isCarCollisionHappened) hit_ = true;
        Vehicle* v = Vehicle::active();
        if (!route_) findRoute();
        if (!v || !route_ || route_->points.empty()) return true;
        drive(*v);
        if (trace_ && frames_ % 30 == 0) {
            Vec3 p = v->obj().position();
            std::printf("autopilot %.1fs: at %.2f,%.2f yaw %.0f, %.1f km/h, leg %zu\n",
                        frames_ / 60.0, p.x, p.z, v->obj().rotation().yawDegrees(),
                        v->forwardSpeed() * 3.6, k_);
        }
        return true;
    }

  private:
    void findRoute() {
        auto* gpm = GamePlayManager::instance();
        if (!gpm || !gpm->currentMission || !gpm->playerCar) return;
        route_ = gpm->currentMission->get<LevelRoute>();
        legStart_ = gpm->playerCar->position();
    }

    const LevelRoute::Point& pt(size_t i) const { return route_->points[i]; }
    // The last point of the run of legs driven in the same direction as leg k.
    size_t runEnd(size_t k) const {
        size_t e = k;
        while (e + 1 < route_->points.size() && pt(e + 1).reverse == pt(k).reverse) ++e;
        return e;
    }

    void drive(Vehicle& v) {
        Object& car = v.obj();
        if (!v.engineOn && v.controlEnabled) v.startEngine();  // the ignition button
        VehicleControls& c = v.controls;
        c.release();
        const auto& pts = route_->points;
        if (k_ >= pts.size()) {
            c.handBrake = true;  // the route is done: hold still while the level finishes
            return;
        }
        Vec3 p = car.position();
        Vec3 fwd = car.forward();
        fwd.y = 0;
        const float vf = v.forwardSpeed();
        const bool reverse = pt(k_).reverse;
        const size_t end = runEnd(k_);

        // Way points inside a run are passed on the move; a run end is reached by stopping on it.
        while (k_ < end) {
            Vec3 a = legStart_, b = pt(k_).pos;
            float len = flatDistance(a, b);
            float along =
                len > 1e-3f ? ((p.x - a.x) * (b.x - a.x) + (p.z - a.z) * (b.z - a.z)) / len : len;
            if (flatDistance(p, b) > kPassRadius && along < len) break;
            legStart_ = pt(k_).pos;
            ++k_;
        }
        const Vec3 goal = pt(end).pos;
        float toGoal = flatDistance(p, goal);
        {
            // Distance still to drive along the run, not as the crow flies.
            float rest = flatDistance(p, pt(k_).pos);
            for (size_t i = k_; i < end; ++i) rest += flatDistance(pt(i).pos, pt(i + 1).pos);
            toGoal = rest;
        }
        Vec3 toEnd = goal - p;
        bool passedEnd =
            (toEnd.x * (reverse ? -fwd.x : fwd.x) + toEnd.z * (reverse ? -fwd.z : fwd.z)) < 0;
        if (toGoal < kStopRadius || (passedEnd && flatDistance(p, goal) < 2.0f)) {
            if (std::fabs(vf) * 3.6f > kStillKmh) {
                c.handBrake = true;
                return;
            }
            legStart_ = goal;
            k_ = end + 1;
            c.handBrake = true;
            return;
        }

        // Aim: a point kLookahead along the route from the car, past the goal on the last leg's
        // line.
        Vec3 aim = lookahead(p, end);
        Vec3 heading = reverse ? fwd * -1.0f : fwd;
        float alpha = wrapDeg(yawOf(aim - p) - yawOf(heading)) / kRadToDeg;
        float ld = std::max(flatDistance(p, aim), 0.5f);
        float wheelBase = std::max(1.0f, v.length * 0.6f);
        float delta = std::atan(2.0f * wheelBase * std::sin(alpha) / ld) * kRadToDeg;
        if (reverse) delta = -delta;  // going backwards the wheels turn the path the other way
        float lockShare =
            lerpf(1.0f, v.highSpeedLockFactor, clamp01(std::fabs(vf) * 3.6f / 100.0f));
        c.steeringWheelInput =
            std::clamp(delta / std::max(1.0f, v.steerLock * lockShare), -1.0f, 1.0f);

        // Speed: the leg's speed, less when the goal is near, less again when facing away from the
        // aim.
        float want = pt(k_).speedKmh / 3.6f;
        want = std::min(
            want,
            std::sqrt(2.0f * kComfortBrake * std::max(toGoal - kStopRadius * 0.5f, 0.0f)) + 0.3f);
        if (std::fabs(alpha) > 0.6f) want = std::min(want, 1.5f);
        float speed = reverse ? -vf : vf;  // along the way we want to go
        float err = want - speed;
        float pedal = std::clamp(err * kPedalGain, -1.0f, 1.0f);
        if (speed < -0.3f) pedal = -1.0f;  // rolling the wrong way: the other pedal brakes
        // Forward: throttle is +y, brake -y. Backwards the pedals swap meaning.
        c.joystickInput.y = reverse ? -pedal : pedal;
    }

    Vec3 lookahead(Vec3 p, size_t end) const {
        float left = kLookahead;
        Vec3 from = p;
        for (size_t i = k_; i <= end; ++i) {
            float d = flatDistance(from, pt(i).pos);
            if (d >= left) return Vec3::lerp(from, pt(i).pos, left / d);
            left -= d;
            from = pt(i).pos;
        }
        // Past the goal, along the line of the last leg, so the car arrives straight.
        Vec3 a = end > 0 && end > k_ ? pt(end - 1).pos : legStart_;
        Vec3 dir = pt(end).pos - a;
        float l = std::hypot(dir.x, dir.z);
        if (l < 1e-3f) return pt(end).pos;
        return pt(end).pos + dir * (left / l);
    }

    bool finish(bool ended) {
        g_last = {hit_, ended, frames_ / 60.0f};
        if (Vehicle* v = Vehicle::active(); v && !ended) v->controls.release();
        std::printf("autopilot: %s after %.1f s, %s\n", ended ? "level ended" : "time ran out",
                    frames_ / 60.0, hit_ ? "with a hit" : "no hit");
        std::fflush(stdout);
        return false;
    }

    Runtime& rt_;
    int framesLeft_;
    int frames_ = 0;
    int loads_;
    const LevelRoute* route_ = nullptr;
    size_t k_ = 0;
    Vec3 legStart_{};
    bool hit_ = false;
    bool trace_ = false;
};

}  // namespace

void registerAutopilotCommand() {
    ScriptRunner::addCommand(
        "autopilot", [](ScriptRunner& sr, const ScriptRunner::Args& a, std::string* err) {
            Runtime* r = sr.runtime();
            if (!r) return (*err = "\"autopilot\" needs a running game: boot first", false);
            double seconds = 120;
            bool trace = a.size() > 2 && a[2] == "trace";
            if (a.size() > 1) {
                char* end = nullptr;
                seconds = std::strtod(a[1].c_str(), &end);
                if (*end || !(seconds > 0)) return (*err = "autopilot [SECONDS]", false);
            }
            auto pilot = std::make_shared<Autopilot>(
                *r, static_cast<int>(std::lround(seconds * 60.0)), trace);
            g_last = {};
            sr.runEachFrame([pilot] { return pilot->step(); });
            return true;
        });
    ScriptRunner::addExpectation("autopilot", [](ScriptRunner&, const ScriptRunner::Args& a,
                                                 std::string* detail, std::string* err) {
        if (a.size() < 4) return (*err = "expect autopilot hit|ended true|false", false);
        bool seen;
        if (a[2] == "hit")
            seen = g_last.hit;
        else if (a[2] == "ended")
            seen = g_last.ended;
        else
            return (*err = "expect autopilot hit|ended true|false", false);
        bool want = a[3] == "true";
        *detail = "autopilot " + a[2] + " is " + (seen ? "true" : "false") + ", expected " + a[3];
        return seen == want;
    });
}
