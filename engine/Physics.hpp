#pragma once
// Bodies and colliders of the ground-plane physics (Box2D underneath, see Physics.cpp).
//
// The world is top-down: world x and z are the physics plane, yaw is the body angle, there is no
// gravity. A Rigidbody makes its object a moving body; every Collider on that object or on a child
// (up to the next Rigidbody) is a fixture of it, placed where the child sits. A Collider with no
// Rigidbody above it is static (it may still be moved by setting its transform).
//
// Contacts reach components after the step, never from inside it:
//   - triggers: onTriggerEnter once, onTriggerStay on every fixed step while overlapping (the first
//     one right after the enter), onTriggerExit once. A pair reports when at least one side is a
//     trigger and at least one side belongs to a Rigidbody (dynamic or kinematic); two static
//     colliders never report to each other.
//   - collisions: onCollisionEnter (with the number of contact points) and onCollisionExit between
//     solid colliders where at least one body is dynamic.
// Both go to the components of the collider's own object and of its body's object (if different),
// each told the other collider.
//
// Disabling a collider (or its object) ends its contacts: the exits that are due are delivered at
// the next dispatch to whichever side is still active. Destroying an object drops its contacts
// without exits: nobody is told about, or handed, a collider that no longer exists.
#include <cstdint>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Collider;
class Rigidbody;
class PhysicsWorld;

struct Collision {
    Collider* collider = nullptr;  // the other collider
    Object* object = nullptr;      // its object
    Rigidbody* body = nullptr;     // its body (nullptr for a static collider)
    int contactCount = 0;          // contact points when the touch began (1 or 2; 0 on exit)
    Vec3 relativeVelocity{};       // the other body's velocity minus this one's, at the touch
};

class Rigidbody : public Component {
    PL_COMPONENT(Rigidbody)
  public:
    float mass = 1.0f;          // kilograms
    float drag = 0.0f;          // linear drag: the speed loses drag x dt of itself per second
    float angularDrag = 0.05f;  // the same for turning
    bool isKinematic = false;   // moved by its transform only; pushes dynamic bodies, feels nothing
    bool freezeRotation = false;

    // Velocity in the ground plane (world x/z; y is always 0).
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    // Turning speed in degrees of yaw per second (positive turns from +z toward +x).
    float angularVelocity() const;
    void setAngularVelocity(float degPerSec);
    // Speed along the ground in metres per second.
    float speed() const { return velocity().length(); }

    // Forces act over the next step (newtons); impulses change the velocity at once.
    void addForce(Vec3 force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint);
    void addImpulse(Vec3 impulse);
    void addTorque(float yawTorque);

    void setKinematic(bool on) { isKinematic = on; }
    void stop() {
        setVelocity({});
        setAngularVelocity(0);
    }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(Describe& d) override;
    Rigidbody();
    ~Rigidbody() override;

  private:
    friend class PhysicsWorld;
    struct Internals;  // the Box2D side, kept in Physics.cpp
    std::unique_ptr<Internals> in_;
};

class Collider : public Component {
  public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // offset in the object's own axes (x and z used)

    // The body this collider belongs to (nearest Rigidbody up the parents), or nullptr.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    ~Collider() override;

  protected:
    enum class Shape : unsigned char { Box, Circle };
    explicit Collider(Shape shape);
    void describeCollider(Describe& d);

  private:
    friend class PhysicsWorld;
    Shape shape_;
    struct Internals;  // the Box2D side, kept in Physics.cpp
    std::unique_ptr<Internals> in_;
};

class BoxCollider : public Collider {
    PL_COMPONENT(BoxCollider)
  public:
    BoxCollider() : Collider(Shape::Box) {}
    Vec2 size{1, 1};  // metres along the object's local x and z
    void describe(Describe& d) override;
};

class CircleCollider : public Collider {
    PL_COMPONENT(CircleCollider)
  public:
    CircleCollider() : Collider(Shape::Circle) {}
    float radius = 0.5f;
    void describe(Describe& d) override;
};

// The nearest solid collider a ray along the ground meets. Triggers are seen through, and so is
// every collider of `ignore` (the body the ray starts from). Colliders are where the last physics
// step left them.
struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec3 point{};
    float distance = 0;  // metres from the ray's start
};
bool raycastGround(Vec3 from, Vec3 direction, float maxDistance, RayHit& hit,
                   const Rigidbody* ignore = nullptr);
// Whether a solid collider (not a trigger, not of `ignore`) may reach into the ground box from lo
// to hi (world x and z). No ray that stays inside the box can hit anything when it says no, so a
// fan of rays can be skipped with one look at the broad phase.
bool solidGroundNear(Vec2 lo, Vec2 hi, const Rigidbody* ignore = nullptr);
// The trigger search keeps, for each moving shape, the still colliders around it and walks the
// broad phase only when the shape leaves them. Off, it walks the broad phase for every shape on
// every step; the pairs are the same either way, which tests check by running both.
void setTriggerSearchCache(bool on);
