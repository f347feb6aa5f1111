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
#include "engine/WaypointMover.hpp"
#include "engine/Widgets.hpp"
#include "game/editor/CustomizeLevel.hpp"
#include "game/play/GamePlayManager.hpp"
#include "game/play/LevelRoute.hpp"
#include "game/play/TriggeringManager.hpp"
#include "game/play/TutorialManager.hpp"
#include "game/rules/RuleLog.hpp"
#include "game/rules/SignalPhases.hpp"
#include "game/rules/ZebraCrossingPeople.hpp"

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
constexpr float kHoldRadius = 0.6f;   // a stop line need not be met to the centimetre
constexpr float kCommitBrake = 3.0f;  // m/s²: nearer than this lets a light change go by

float yawOf(Vec3 d) {
    return std::atan2(d.x, d.z) * kRadToDeg;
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
    Autopilot(Runtime& r, int frames, bool trace, bool careless)
        : rt_(r),
          framesLeft_(frames),
          loads_(r.sceneLoadCount()),
          trace_(trace),
          careless_(careless) {}

    bool step() {
        if (rt_.sceneLoadCount() != loads_) return finish(true);
        if (framesLeft_-- <= 0) return finish(false);
        ++frames_;
        if (auto* tm = TriggeringManager::instance(); tm && tm->isCarCollisionHappened) hit_ = true;
        Vehicle* v = Vehicle::active();
        if (!route_) findRoute();
        if (!v || !route_ || points_->empty()) return true;
        if (!meetLevel(*v)) return true;
        drive(*v);
        if (trace_ && frames_ % 30 == 0) {
            Vec3 p = v->obj().position();
            std::printf("autopilot %.1fs: at %.2f,%.2f yaw %.0f, %.1f km/h, leg %zu%s\n",
                        frames_ / 60.0, p.x, p.z, v->obj().rotation().yawDegrees(),
                        v->forwardSpeed() * 3.6, k_, hit_ ? ", hit" : "");
        }
        return true;
    }

  private:
    void findRoute() {
        auto* gpm = GamePlayManager::instance();
        if (!gpm || !gpm->currentMission || !gpm->playerCar) return;
        route_ = gpm->currentMission->get<LevelRoute>();
        if (route_) points_ = careless_ ? &route_->carelessPoints : &route_->points;
        legStart_ = gpm->playerCar->position();
    }

    static bool shown(Object* o) { return o && o->activeInHierarchy(); }

    // Looked up by name once per drive: a search of the whole scene every frame cost more than
    // the level's simulation.
    Object* introFlight() {
        if (!flightSought_) {
            flightSought_ = true;
            Object* f = rt_.find("animationCamera");
            flightId_ = f ? f->id() : 0;
        }
        return flightId_ ? rt_.byId(flightId_) : nullptr;
    }
    bool flightSought_ = false;
    uint64_t flightId_ = 0;
    static bool press(Object* o) {
        auto* b = o ? o->get<Button>() : nullptr;
        return b && b->click();
    }

    // What a player does before and between driving: watch the intro flight to its end, press the
    // ignition and the seat belt when they are asked for, confirm the controls tutorial, and
    // answer a turn guide with the indicator it asks for. False while the car must not move.
    bool meetLevel(Vehicle& v) {
        v.controls.release();
        if (shown(introFlight())) return false;
        if (auto* tm = TutorialManager::instance()) {
            if (shown(tm->leftControlsTutorial) || shown(tm->rightControlsTutorial)) {
                press(rt_.find("okGotIt"));
                return false;
            }
            if (shown(tm->guideDialogue)) {
                // Turn guides wait for their close control; the others close themselves.
                const bool left = shown(tm->leftTurnBg), right = shown(tm->rightTurnBg);
                if (left || right) {
                    v.setIndicator(left ? Vehicle::IndicatorLeft : Vehicle::IndicatorRight);
                    press(rt_.find("guideCloseButton"));
                }
                return true;  // the clock is slowed: keep steering through it
            }
        }
        if (shown(v.ignitionButton) && !v.engineOn) {
            press(v.ignitionButton);
            return false;
        }
        if (shown(v.seatBeltButton) && !v.seatBeltOn) {
            press(v.seatBeltButton);
            return false;
        }
        if (auto* cl = CustomizeLevel::instance();
            cl && (cl->engineThenSeatBelt || cl->onlySeatBeltAtStart) && !v.seatBeltOn)
            return false;                                      // the prompt is on its way
        if (!v.engineOn && v.controlEnabled) v.startEngine();  // a level without prompts
        return v.controlEnabled;
    }

    const LevelRoute::Point& pt(size_t i) const { return (*points_)[i]; }

    // Whether the car must wait before point i now: its light is not green (unless the car is
    // too near to stop gently), or someone is on its crossing.
    bool blocked(size_t i, const Vehicle& v) const {
        const LevelRoute::Point& q = pt(i);
        Object* mission =
            GamePlayManager::instance() ? GamePlayManager::instance()->currentMission : nullptr;
        if (!mission) return false;
        if (!q.waitGreen.empty()) {
            Object* o = mission->findDeep(q.waitGreen);
            auto* light = o ? o->get<SignalPhases>() : nullptr;
            if (light && light->currentLight != 2) {
                const float vf = std::fabs(v.forwardSpeed());
                const float d = flatDistance(v.obj().position(), q.pos);
                if (vf < 2.0f || d > vf * vf / (2 * kCommitBrake)) return true;
            }
        }
        if (!q.waitClear.empty()) {
            Object* o = mission->findDeep(q.waitClear);
            auto* zebra = o ? o->get<ZebraCrossingPeople>() : nullptr;
            if (zebra && zebra->people) {
                const float yaw = q.clearYaw / kRadToDeg;
                for (Object* person : zebra->people->children()) {
                    Vec3 d = person->position() - q.clearAt;
                    float lx = d.x * std::cos(yaw) - d.z * std::sin(yaw);
                    float lz = d.x * std::sin(yaw) + d.z * std::cos(yaw);
                    auto* mover = person->get<WaypointMover>();
                    // Someone still walking near the stripes is about to step onto them.
                    const float grow = mover && mover->moving ? 2.5f : 0.8f;
                    if (std::fabs(lx) <= q.clearSize.x * 0.5f + grow &&
                        std::fabs(lz) <= q.clearSize.y * 0.5f + grow)
                        return true;
                }
            }
        }
        return false;
    }
    bool holdsAt(size_t i, const Vehicle& v) const {
        return pt(i).stopSeconds > 0 || blocked(i, v);
    }

    // The last point of the run of legs driven in the same direction as leg k without a hold.
    size_t runEnd(size_t k, const Vehicle& v) const {
        size_t e = k;
        while (e + 1 < points_->size() && pt(e + 1).reverse == pt(k).reverse && !holdsAt(e, v)) ++e;
        return e;
    }

    void passed(size_t i, Vehicle& v) {
        if (pt(i).indicator >= 0) v.setIndicator(pt(i).indicator);
    }

    void drive(Vehicle& v) {
        Object& car = v.obj();
        VehicleControls& c = v.controls;
        const auto& pts = *points_;
        if (k_ >= pts.size()) {
            c.handBrake = true;  // the route is done: hold still while the level finishes
            return;
        }
        Vec3 p = car.position();
        Vec3 fwd = car.forward();
        fwd.y = 0;
        const float vf = v.forwardSpeed();
        const bool reverse = pt(k_).reverse;
        const size_t end = runEnd(k_, v);

        // Way points inside a run are passed on the move; a run end is reached by stopping on it.
        while (k_ < end) {
            Vec3 a = legStart_, b = pt(k_).pos;
            float len = flatDistance(a, b);
            float along =
                len > 1e-3f ? ((p.x - a.x) * (b.x - a.x) + (p.z - a.z) * (b.z - a.z)) / len : len;
            if (flatDistance(p, b) > kPassRadius && along < len) break;
            legStart_ = pt(k_).pos;
            passed(k_, v);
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
        // A bay or a change of gear is met to the centimetre, a stop line within a stride.
        const bool exact = end + 1 >= pts.size() || pt(end + 1).reverse != reverse;
        const float radius = exact ? kStopRadius : kHoldRadius;
        if (toGoal < radius || (passedEnd && flatDistance(p, goal) < 2.0f)) {
            c.handBrake = true;
            if (std::fabs(vf) * 3.6f > kStillKmh) return;
            if (held_ < pt(end).stopSeconds) {
                held_ += rt_.clock.deltaTime;
                return;
            }
            if (blocked(end, v)) return;
            held_ = 0;
            legStart_ = goal;
            passed(end, v);
            k_ = end + 1;
            return;
        }

        // Aim: a point kLookahead along the route from the car, past the goal on the last leg's
        // line.
        // A long vehicle looks further ahead, or it swings round every point it aims at.
        reach_ = std::max(kLookahead, v.length * 0.5f);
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
        float left = reach_;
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
    const std::vector<LevelRoute::Point>* points_ = nullptr;
    size_t k_ = 0;
    float held_ = 0;  // scaled seconds already held on a stop point
    Vec3 legStart_{};
    bool hit_ = false;
    bool trace_ = false;
    float reach_ = kLookahead;
    bool careless_ = false;
};

}  // namespace

void registerAutopilotCommand() {
    ScriptRunner::addCommand(
        "autopilot", [](ScriptRunner& sr, const ScriptRunner::Args& a, std::string* err) {
            Runtime* r = sr.runtime();
            if (!r) return (*err = "\"autopilot\" needs a running game: boot first", false);
            double seconds = 120;
            bool trace = false, careless = false;
            for (size_t i = 1; i < a.size(); ++i) {
                if (a[i] == "trace") {
                    trace = true;
                } else if (a[i] == "careless") {
                    careless = true;
                } else {
                    char* end = nullptr;
                    seconds = std::strtod(a[i].c_str(), &end);
                    if (*end || !(seconds > 0))
                        return (*err = "autopilot [SECONDS] [careless] [trace]", false);
                }
            }
            auto pilot = std::make_shared<Autopilot>(
                *r, static_cast<int>(std::lround(seconds * 60.0)), trace, careless);
            g_last = {};
            sr.runEachFrame([pilot] { return pilot->step(); });
            return true;
        });
    ScriptRunner::addExpectation("autopilot", [](ScriptRunner& sr, const ScriptRunner::Args& a,
                                                 std::string* detail, std::string* err) {
        if (a.size() < 4) return (*err = "expect autopilot hit|ended true|false", false);
        if (a[2] == "broke") {
            // "expect autopilot broke TYPE": the run broke one rule, and its checker is a TYPE.
            RuleLog* log = RuleLog::find();
            std::vector<std::string> broken;
            if (log)
                for (const RuleVerdict& v : log->entries)
                    if (!v.followed) broken.push_back(v.where);
            std::string seen = "nothing";
            if (broken.size() == 1) {
                Object* o = sr.runtime() ? sr.runtime()->find(broken[0], true) : nullptr;
                seen = o ? "a rule of " + broken[0] : "a rule of a checker no longer here";
                if (o && o->getByTypeName(a[3])) {
                    *detail = "broke " + a[3] + " (" + broken[0] + ")";
                    return true;
                }
            } else if (!broken.empty()) {
                seen = std::to_string(broken.size()) + " rules";
            }
            *detail = "the run broke " + seen + ", expected one " + a[3];
            return false;
        }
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
