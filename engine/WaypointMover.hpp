#pragma once
// Moves its object along a path of points at a steady speed: cutscene cars, traffic, pedestrians.
//
// The mover only sets the transform. An object with a kinematic Rigidbody is moved on the physics
// step (the bridge sweeps the body to the new place, so it pushes and triggers like any car); an
// object without a body is moved every frame.
//
// States: idle (never started) -> moving -> paused / stopped -> moving ... -> finished (the last
// point of a path that does not loop). pause(t) with t > 0 resumes by itself after t seconds of
// game time; pause(0) and stop() wait until startMoving() is called again. startMoving() on a
// finished path starts it over from its first point.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

struct WaypointPath {
    std::vector<Vec3> points;
};

class WaypointMover : public Component {
    PL_COMPONENT(WaypointMover)
  public:
    float speed = 5.0f;         // metres per second
    bool loop = false;          // after the last point, head for the first again
    bool faceDirection = true;  // turn (about the vertical) toward the point it heads for
    float turnSpeed = 0.0f;     // degrees per second; 0 turns at once
    bool playOnStart = false;   // start moving when the component starts

    // Read-only state (kept public for scripts and the inspector).
    int currentPoint = 0;  // index of the point it heads for
    bool moving = false;
    bool paused = false;
    bool finished = false;
    float pauseLeft = 0;  // seconds of a timed pause still to wait; 0 while waiting to be started

    // Called when a point is reached (its index), and when a path that does not loop ends.
    std::function<void(int)> onPointReached;
    std::function<void()> onFinished;

    // Path assignment: a list of points, or an object whose children are the points (read live,
    // so the points may move). Assigning restarts from the first point and leaves the state idle.
    void setPath(const WaypointPath& path);
    void setPath(Object* pointsParent);
    int pointCount() const;
    Vec3 point(int i) const;

    void startMoving();
    void pause(float seconds);
    void stop();
    void setSpeed(float metresPerSecond) { speed = std::max(0.0f, metresPerSecond); }
    void resetToStart();  // back to heading for the first point; state unchanged

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void describe(Describe& d) override;

  private:
    void advance(float dt);
    bool usesPhysics() const;
    WaypointPath path_;
    uint64_t pathObjectId_ = 0;  // checked handle: a destroyed path object ends the path
};
