// `place X Z YAW` moves the active vehicle and stops it; `cruise KMH` holds it at that speed along
// its heading (negative: reversing) on every physics step until `cruise off`.
#include "app/ScriptDriveCommands.hpp"

#include <cmath>

#include "app/ScriptRunner.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Vehicle.hpp"

namespace {
// Added after the vehicle, so it steps after the vehicle's own physics and has the last word on
// both the body's velocity and the speed the vehicle reports.
class ScriptCruise : public Component {
    PL_COMPONENT(ScriptCruise)
  public:
    float kmh = 0;
    void fixedUpdate() override {
        auto* v = object()->get<Vehicle>();
        Rigidbody* rb = v ? v->body() : nullptr;
        if (!rb) return;
        Vec3 fwd = object()->forward();
        fwd.y = 0;
        float len = std::sqrt(fwd.x * fwd.x + fwd.z * fwd.z);
        if (len > 0) fwd = fwd * (1.0f / len);
        rb->setVelocity(fwd * (kmh / 3.6f));
        rb->setAngularVelocity(0);
        v->speedKmh = std::fabs(kmh);
    }
};

bool number(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
}  // namespace

void registerDriveScriptCommands() {
    ScriptRunner::addCommand(
        "place", [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* err) {
            float x, z, yaw = 0;
            if (a.size() < 3 || a.size() > 4 || !number(a[1], x) || !number(a[2], z) ||
                (a.size() == 4 && !number(a[3], yaw)))
                return (*err = "usage: place X Z [YAW]", false);
            if (!r.runtime()) return (*err = "\"place\" needs a running game: boot first", false);
            Vehicle* v = Vehicle::active();
            if (!v) return (*err = "\"place\": no vehicle in the scene", false);
            v->object()->setPosition({x, 0, z});
            v->object()->setRotation(Quat::yaw(yaw));
            if (Rigidbody* rb = v->body()) rb->stop();
            v->speedKmh = 0;
            return true;
        });
    ScriptRunner::addCommand(
        "cruise", [](ScriptRunner& r, const ScriptRunner::Args& a, std::string* err) {
            float kmh = 0;
            bool off = a.size() == 2 && a[1] == "off";
            if (a.size() != 2 || (!off && !number(a[1], kmh)))
                return (*err = "usage: cruise KMH | cruise off", false);
            if (!r.runtime()) return (*err = "\"cruise\" needs a running game: boot first", false);
            Vehicle* v = Vehicle::active();
            if (!v) return (*err = "\"cruise\": no vehicle in the scene", false);
            auto* c = v->object()->get<ScriptCruise>();
            if (off) {
                if (c) c->setEnabled(false);
                if (Rigidbody* rb = v->body()) rb->stop();
                return true;
            }
            if (!c) c = v->object()->add<ScriptCruise>();
            c->setEnabled(true);
            c->kmh = kmh;
            return true;
        });
}
