/*
 * Walks an object along its points by spending a distance budget, speed times dt, on each step.
 * update() and fixedUpdate() both lead to advance(), and usesPhysics() lets just one of them
 * through, so the object is not moved twice. The points come from a stored list or from the
 * children of another object, looked up by id at each use. Callbacks run in the middle of a step
 * and may change the state, which advance() therefore reads again after them.
 */
#include "engine/WaypointMover.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"

void WaypointMover::setPath(const WaypointPath& path) {
    path_ = path;
    // A non-zero id takes precedence over the stored list in pointCount() and point(), so it must
    // be cleared here.
    pathObjectId_ = 0;
    currentPoint = 0;
    finished = false;
}

void WaypointMover::setPath(Object* pointsParent) {
    path_.points.clear();
    pathObjectId_ = pointsParent ? pointsParent->id() : 0;
    currentPoint = 0;
    finished = false;
}

int WaypointMover::pointCount() const {
    if (pathObjectId_) {
        Object* p = rt().byId(pathObjectId_);
        return p ? p->childCount() : 0;
    }
    return static_cast<int>(path_.points.size());
}

// With a path object, a bad index or a destroyed parent yields the mover's own position; with a
// stored list, a bad index throws.
Vec3 WaypointMover::point(int i) const {
    if (pathObjectId_) {
        Object* p = rt().byId(pathObjectId_);
        return p && i >= 0 && i < p->childCount() ? p->child(i)->position() : object()->position();
    }
    return path_.points.at(static_cast<size_t>(i));
}

void WaypointMover::startMoving() {
    // A paused or stopped mover carries on toward its current point; a finished one, or one whose
    // path has shrunk below that index, starts over.
    if (finished || currentPoint >= pointCount()) {
        currentPoint = 0;
        finished = false;
    }
    moving = pointCount() > 0;
    paused = false;
    pauseLeft = 0;
}

void WaypointMover::pause(float seconds) {
    if (!moving && !paused) return;  // nothing to pause: idle, stopped or finished
    moving = false;
    paused = true;
    // A negative time becomes 0, which means waiting for startMoving().
    pauseLeft = std::max(0.0f, seconds);
}

void WaypointMover::stop() {
    moving = false;
    paused = false;
    pauseLeft = 0;
}

void WaypointMover::resetToStart() {
    currentPoint = 0;
    finished = false;
}

void WaypointMover::start() {
    if (playOnStart) startMoving();
}

bool WaypointMover::usesPhysics() const {
    for (Object* o = object(); o; o = o->parent())
        if (o->get<Rigidbody>()) return true;
    return false;
}

void WaypointMover::update() {
    if (!usesPhysics()) advance(rt().clock.deltaTime);
}

void WaypointMover::fixedUpdate() {
    if (usesPhysics()) advance(Clock::kFixedDelta);
}

void WaypointMover::advance(float dt) {
    if (dt <= 0) return;
    if (paused && pauseLeft > 0) {
        // With 0.01 s left and a step of 0.016 s, pauseLeft falls to -0.006 and 0.006 s remain for
        // moving.
        pauseLeft -= dt;
        if (pauseLeft > 0) return;
        // The pause ends inside this step; the rest of it is spent moving.
        dt = -pauseLeft;
        pauseLeft = 0;
        paused = false;
        moving = true;
    }
    if (!moving) return;
    Object* o = object();
    Vec3 pos = o->position();
    float budget = speed * dt;
    Vec3 heading{0, 0, 0};
    // A few points may be passed in one step at high speed; the guard stops a loop of points that
    // all sit in one place from spinning for ever.
    for (int guard = 0; guard < 64; ++guard) {
        int n = pointCount();
        if (n == 0 || currentPoint >= n) {
            moving = false;
            break;
        }
        Vec3 target = point(currentPoint);
        Vec3 d = target - pos;
        float dist = d.length();
        // A point already underfoot gives no direction, so the heading of the previous leg stays
        // and nothing is divided by zero.
        if (dist > 1e-5f) heading = d * (1.0f / dist);
        if (dist > budget) {
            pos = pos + d * (budget / dist);
            break;
        }
        pos = target;
        budget -= dist;
        // The index is kept because currentPoint moves on before the callback, so a handler that
        // calls startMoving() after a pause heads for the next point.
        int reached = currentPoint;
        ++currentPoint;
        if (currentPoint >= n) {
            if (loop) {
                currentPoint = 0;
            } else {
                moving = false;
                finished = true;
            }
        }
        if (onPointReached) onPointReached(reached);
        // Read after onPointReached: a handler that restarts a finished path clears the flag, so
        // onFinished is skipped and the rest of the budget goes on the new round.
        if (finished) {
            if (onFinished) onFinished();
            break;
        }
        if (!moving) break;  // a callback paused or stopped it
    }
    o->setPosition(pos);
    if (faceDirection && (heading.x != 0 || heading.z != 0)) {
        float want = std::atan2(heading.x, heading.z) * 180.0f / 3.14159265358979f;
        Quat r = o->rotation();
        float delta = wrapDeg(want - r.yawDegrees());
        // At 90 degrees a second and a step of 0.02 s the turn is at most 1.8 degrees.
        if (turnSpeed > 0) delta = std::clamp(delta, -turnSpeed * dt, turnSpeed * dt);
        if (std::fabs(delta) > 1e-4f) o->setRotation(Quat::yaw(delta) * r);
    }
}

void WaypointMover::describe(Describe& d) {
    d.field("speed", speed);
    d.field("loop", loop);
    d.field("faceDirection", faceDirection);
    d.field("turnSpeed", turnSpeed);
    d.field("currentPoint", currentPoint);
    d.field("moving", moving);
    d.field("paused", paused);
    d.field("finished", finished);
    d.op("startMoving", [this] { startMoving(); });
    d.op("stop", [this] { stop(); });
    d.opFloat("pause", [this](float s) { pause(s); });
    d.opFloat("setSpeed", [this](float s) { setSpeed(s); });
    d.op("resetToStart", [this] { resetToStart(); });
}
