// The ground-plane physics on Box2D. World x/z are Box2D x/y; a yaw of θ degrees is the Box2D angle
// −θ in radians (yaw turns +z toward +x, Box2D turns x toward y, and the axes map x→x, z→y).
//
// Box2D is only ever touched from here, and never while it steps: bodies and fixtures are created,
// rebuilt and moved at the start of step(), from what the components hold at that moment. The
// contact listener only records; everything is dispatched after the step.
//
// Triggers are not left to Box2D's sensor contacts: Box2D makes no contact between a kinematic and
// a static body, and a trigger volume must see a car that a cutscene or a platform moves. Trigger
// overlaps are tested after each step against the broad phase instead (see findOverlaps).
#include "engine/Physics.hpp"

#include <box2d/box2d.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/PhysicsSystem.hpp"
#include "engine/Runtime.hpp"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
// A kinematic body that jumps further than this in one step is placed, not swept: sweeping a
// teleport would shove everything on the way.
constexpr float kKinematicTeleport = 2.0f;
constexpr float kKinematicTeleportAngle = 1.0f;
// Tolerances for "the game moved this object" and "this collider's shape changed".
constexpr float kMoveEps = 1e-4f;
constexpr float kShapeEps = 1e-3f;

b2Vec2 toB2(Vec3 v) {
    return {v.x, v.z};
}
float yawToAngle(float yawDeg) {
    return -yawDeg * kDegToRad;
}
float angleToYaw(float a) {
    return -a / kDegToRad;
}
float wrapRad(float a) {
    while (a > kPi) a -= 2 * kPi;
    while (a < -kPi) a += 2 * kPi;
    return a;
}

// Product of the local scales up the parents, in x and z.
Vec2 lossyScaleXZ(const Object* o) {
    Vec2 s{1, 1};
    for (; o; o = o->parent()) {
        s.x *= std::fabs(o->localScale.x);
        s.y *= std::fabs(o->localScale.z);
    }
    return s;
}

Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

class FixtureQuery : public b2QueryCallback {
  public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// The trigger search's query: keeps only what could pair with one moving shape, judged from
// Box2D's own records, so the walls a car passes are never looked up on the game's side.
class PairQuery : public b2QueryCallback {
  public:
    std::vector<b2Fixture*> found;
    const b2Body* body = nullptr;  // the querying shape's
    bool sensor = false;           // whether the querying shape is a trigger
    bool ReportFixture(b2Fixture* f) override {
        if (f->GetBody() != body && (sensor || f->IsSensor())) found.push_back(f);
        return true;
    }
};

// Shared static bodies carry this in their user data; a Rigidbody's body carries the Rigidbody,
// a moved static collider's own body nothing.
constexpr uintptr_t kSharedBodyTag = 1;
bool onSharedBody(b2Fixture* f) {
    return f->GetBody()->GetUserData().pointer == kSharedBodyTag;
}

// What a moving shape's reach holds: the shared static fixtures that could pair with it.
// A fixture kept near a moving shape, with its box in the broad phase, so a far one is passed over
// without reading the fixture.
struct NearFixture {
    b2Fixture* fixture;
    b2AABB box;
};
class ReachQuery : public b2QueryCallback {
  public:
    std::vector<NearFixture>* found = nullptr;
    bool sensor = false;
    bool ReportFixture(b2Fixture* f) override {
        if (onSharedBody(f) && (sensor || f->IsSensor())) found->push_back({f, f->GetAABB(0)});
        return true;
    }
};

bool contains(const b2AABB& outer, const b2AABB& inner) {
    return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
           inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

bool g_reachCache = true;
}  // namespace

void setTriggerSearchCache(bool on) {
    g_reachCache = on;
}

// ---------------------------------------------------------------------------------------------
// What the components keep of the world, out of the public header.

struct Rigidbody::Internals {
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    bool inWorld_ = false;
    size_t index_ = 0;  // place in the world's list of bodies while in the world
    // What was last applied to the Box2D body, to notice changes made by the game.
    bool builtKinematic_ = false;
    bool builtFreeze_ = false;
    float builtMass_ = -1, builtDrag_ = -1, builtAngularDrag_ = -1;
    bool massDirty_ = true;
    // Where the body was written back to its object, to notice a teleport by the game.
    Vec3 writtenPos_{};
    float writtenYaw_ = 0;
    bool written_ = false;
    // Values set before the body exists.
    Vec3 pendingVelocity_{};
    float pendingAngular_ = 0;
};

struct Collider::Internals {
    PhysicsWorld* world_ = nullptr;
    bool inWorld_ = false;
    Rigidbody* owner_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* staticBody_ = nullptr;  // own body when there is no Rigidbody above
    int chunk_ = -1;                // or the shared static body it is a fixture of
    bool ownBody_ = false;          // has moved once: from then on it keeps a body of its own
    uint64_t seq_ = 0;              // registration order, keeps dispatch deterministic
    size_t index_ = 0;              // place in the world's list of colliders while in the world
    // Shape as last built, to notice changes.
    float builtA_ = 0, builtB_ = 0, builtX_ = 0, builtZ_ = 0, builtAngle_ = 0;
    bool builtTrigger_ = false;
    Vec3 builtStaticPos_{};
    float builtStaticYaw_ = 0;
    // What the collider was placed from: the local transforms from its object up to the root, its
    // own settings and the world's bodies. While none of them changes (walls, kerbs, volumes),
    // a step skips the collider without recomputing anything.
    struct Link {
        const Object* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<Link> placedChain_;
    uint64_t placedTopology_ = 0;
    size_t placedBodyDepth_ = SIZE_MAX;  // the body's object in placedChain_, if on a body
    Vec2 placedSize_{-1, -1};
    Vec3 placedCenter_{};
    bool placedTrigger_ = false;
    // The trigger search's candidates for this shape while it is on a body: every fixture of the
    // shared static bodies that could pair with it anywhere inside box, as they stood at
    // generation gen (0: none kept). Only shapes that have been on a body carry one.
    struct Reach {
        uint64_t gen = 0;
        b2AABB box{};
        std::vector<NearFixture> fixtures;
    };
    std::unique_ptr<Reach> reach_;
    void forgetReach() {
        if (reach_) reach_->gen = 0;
    }
    size_t movedIndex_ = SIZE_MAX;  // place in the world's list of moved static colliders
};

// ---------------------------------------------------------------------------------------------

class PhysicsWorld final : public PhysicsSystem,
                           private b2ContactListener,
                           private b2ContactFilter {
  public:
    explicit PhysicsWorld(Runtime&) : b2_(b2Vec2(0, 0)) {
        b2_.SetContactListener(this);
        b2_.SetContactFilter(this);
        b2_.SetAllowSleeping(false);
    }
    ~PhysicsWorld() override {
        // Components may outlive the world during a runtime shutdown: cut their ties first.
        for (Rigidbody* rb : bodies_) {
            if (!rb) continue;
            rb->in_->world_ = nullptr;
            rb->in_->body_ = nullptr;
            rb->in_->inWorld_ = false;
        }
        for (Collider* c : colliders_) {
            if (!c) continue;
            c->in_->world_ = nullptr;
            c->in_->fixture_ = nullptr;
            c->in_->staticBody_ = nullptr;
            c->in_->chunk_ = -1;
            c->in_->owner_ = nullptr;
            c->in_->inWorld_ = false;
        }
        b2_.SetContactListener(nullptr);
    }

    static PhysicsWorld* current() {
        Runtime* r = Runtime::current();
        return r ? dynamic_cast<PhysicsWorld*>(&r->physics()) : nullptr;
    }

    void step(float dt) override;
    void dispatchContacts() override;
    void forget(Object* o) override;

    void addBody(Rigidbody* rb);
    void removeBody(Rigidbody* rb, bool destroying);
    bool raycast(Vec3 from, Vec3 dir, float maxDistance, RayHit& hit, const Rigidbody* ignore);
    bool solidNear(Vec2 lo, Vec2 hi, const Rigidbody* ignore);
    void addCollider(Collider* c);
    void removeCollider(Collider* c, bool destroying);

  private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        Kind kind;
        Collider* a;
        Collider* b;
        int count = 0;
        Vec3 relVel{};  // b's velocity minus a's
        bool dead = false;
    };
    struct Overlap {
        Collider* a;
        Collider* b;
        // Both registration numbers, trigger side high: sorting and matching pairs reads no
        // collider.
        uint64_t order = 0;
        uint64_t key() const {
            uint64_t x = order >> 32, y = order & 0xffffffffu;
            return x > y ? (x << 32) | y : (y << 32) | x;
        }
    };

    // b2ContactListener / b2ContactFilter
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }

    void ensureBody(Rigidbody* rb);
    void applyBodySettings(Rigidbody* rb);
    void syncCollider(Collider* c);
    bool placedAsBefore(const Collider* c) const;
    void notePlacement(Collider* c);
    void destroyFixture(Collider* c);
    b2Body* sharedStaticBody(Collider* c);
    void carryTouches(Collider* c);
    void pushTransforms(float dt);
    void pullTransforms();
    void findOverlaps();
    template <class F>
    void forEachMovingShape(const F& f);
    void pairsByTree(std::vector<Overlap>& now);
    void pairsByReach(std::vector<Overlap>& now);
    void pairUp(std::vector<Overlap>& now, b2Fixture* qf, Collider* mine, b2Fixture* g,
                bool onBody);
    void dropMoved(Collider* c);
    void deliver(size_t index, const Event& e, Collider* self, Collider* other, bool flipped);
    bool involves(const Event& e, const Object* o) const;
    // Registration numbers stay below 2^32 in any run a player can make.
    static uint64_t pairKey(const Collider* a, const Collider* b) {
        uint64_t x = a->in_->seq_ & 0xffffffffu, y = b->in_->seq_ & 0xffffffffu;
        if (x > y) std::swap(x, y);
        return (y << 32) | x;
    }
    void purgeCollider(Collider* c);

    b2World b2_;
    // Both in registration order. Leaving one clears its entry (found by its index) and the step
    // closes the gaps, so switching off or tearing down a whole level costs no search per object.
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    // What each static collider of colliders_ (same index) was placed from, kept side by side so
    // the step's look for moves reads one compact record, the collider and its object, and no
    // other memory for a wall that stands still. Parents are shared by neighbours in registration
    // order (a block's kerbs), so the verdict on the last parent checked is kept for the step.
    struct Placed {
        const Object* object = nullptr;
        const Object* parent = nullptr;
        Vec3 position{};
        Quat rotation{};
        Vec3 scale{};
        Vec3 center{};
        Vec2 size{};
        uint64_t topology = 0;
        bool trigger = false;
        bool valid = false;  // static, with a fixture built from exactly this
    };
    std::vector<Placed> placed_;
    const Object* checkedParent_ = nullptr;
    bool checkedParentStill_ = false;
    bool staticPlacedAsBefore(size_t index, const Collider* c);
    bool chainAsBefore(const Collider* c, size_t from) const;
    void forgetPlacement(const Collider* c) {
        size_t i = c->in_->index_;
        if (i < colliders_.size() && colliders_[i] == c) placed_[i].valid = false;
    }
    bool gaps_ = false;
    void closeGaps();
    // Static colliders that have never moved are fixtures of shared static bodies, a few dozen to
    // a body: Box2D walks its whole list of bodies several times a step, and one body per wall
    // made that walk grow with the level. A collider that moves leaves for a body of its own
    // (moving a fixture means rebuilding it), so a turntable is one SetTransform a step.
    static constexpr int kFixturesPerSharedBody = 32;
    struct SharedBody {
        b2Body* body = nullptr;
        int fixtures = 0;
    };
    std::vector<SharedBody> shared_;
    std::vector<int> freeShared_;
    int openShared_ = -1;
    // Touches of a collider that is leaving its shared body: Box2D ends them with the old fixture
    // and begins them again with the new one, but nothing has touched or parted. The ends are
    // dropped as they come; the begins of the next Box2D step are dropped against this list, and
    // what is left on it after that step has really parted.
    std::vector<Overlap> carried_;
    bool droppingEnds_ = false;
    std::vector<Overlap> overlaps_;  // trigger pairs overlapping after the last step
    // Scratch kept between steps, so a step allocates nothing once the level has settled.
    std::vector<Overlap> nextOverlaps_;
    std::vector<uint64_t> keysBefore_, keysAfter_;
    std::vector<Component*> receivers_;
    PairQuery query_;
    ReachQuery reachQuery_;
    // Changes whenever a fixture of a shared static body comes or goes: every shape's reach was
    // filled from the fixtures of one generation. Fixtures on bodies and moved static colliders
    // are never kept in a reach; they are paired up afresh each step.
    uint64_t reachGen_ = 1;
    std::vector<Collider*> moved_;  // static colliders on bodies of their own
    struct Mover {
        b2AABB box;
        b2Fixture* fixture;
        Collider* collider;
        bool sensor;
        bool onBody;
    };
    std::vector<Mover> movers_;
    std::vector<Event> events_;
    std::unordered_set<uint64_t> toldTriggers_;    // pairs whose enter was delivered
    std::unordered_set<uint64_t> toldCollisions_;  // the same for collisions
    uint64_t nextSeq_ = 1;
    uint64_t topology_ = 1;  // changes whenever a body joins or leaves: owners may have changed
    bool stepping_ = false;
    bool dispatching_ = false;
};

// ---------------------------------------------------------------------------------------------
// Registration. Called from the components' lifecycle hooks, which may run inside a contact
// callback; nothing here runs while Box2D steps.

void PhysicsWorld::addBody(Rigidbody* rb) {
    if (rb->in_->inWorld_) return;
    ++topology_;
    rb->in_->world_ = this;
    rb->in_->inWorld_ = true;
    rb->in_->index_ = bodies_.size();
    bodies_.push_back(rb);
}

void PhysicsWorld::removeBody(Rigidbody* rb, bool destroying) {
    if (destroying) {
        // Contacts that would hand this body to a callback must not outlive it.
        for (Event& e : events_)
            if (!e.dead && (e.a->in_->owner_ == rb || e.b->in_->owner_ == rb)) e.dead = true;
    }
    if (!rb->in_->inWorld_ && !rb->in_->body_) return;
    ++topology_;
    if (rb->in_->inWorld_ && rb->in_->index_ < bodies_.size() && bodies_[rb->in_->index_] == rb) {
        bodies_[rb->in_->index_] = nullptr;
        gaps_ = true;
    }
    rb->in_->inWorld_ = false;
    if (rb->in_->body_) {
        // Keep the motion, so a body switched off and on again carries on.
        b2Vec2 v = rb->in_->body_->GetLinearVelocity();
        rb->in_->pendingVelocity_ = {v.x, 0, v.y};
        rb->in_->pendingAngular_ = angleToYaw(rb->in_->body_->GetAngularVelocity());
        // Its fixtures go with it; their colliders are rebuilt (static, or on another body) at the
        // next step. Box2D reports the ended touches through EndContact right here.
        // Every collider it owns is a fixture of it.
        for (b2Fixture* f = rb->in_->body_->GetFixtureList(); f; f = f->GetNext())
            if (Collider* c = colliderOf(f); c && c->in_->owner_ == rb) {
                forgetPlacement(c);
                c->in_->forgetReach();
                c->in_->fixture_ = nullptr;
                c->in_->owner_ = nullptr;
            }
        b2_.DestroyBody(rb->in_->body_);
        rb->in_->body_ = nullptr;
    }
    rb->in_->written_ = false;
}

void PhysicsWorld::addCollider(Collider* c) {
    if (c->in_->inWorld_) return;
    c->in_->world_ = this;
    c->in_->inWorld_ = true;
    c->in_->seq_ = nextSeq_++;
    c->in_->index_ = colliders_.size();
    colliders_.push_back(c);
    placed_.emplace_back();
}

void PhysicsWorld::dropMoved(Collider* c) {
    const size_t i = c->in_->movedIndex_;
    if (i >= moved_.size() || moved_[i] != c) return;
    moved_[i] = moved_.back();
    moved_[i]->in_->movedIndex_ = i;
    moved_.pop_back();
    c->in_->movedIndex_ = SIZE_MAX;
}

void PhysicsWorld::destroyFixture(Collider* c) {
    forgetPlacement(c);
    dropMoved(c);
    c->in_->forgetReach();
    if (c->in_->chunk_ >= 0) {
        ++reachGen_;
        const int k = c->in_->chunk_;
        SharedBody& sb = shared_[k];
        if (c->in_->fixture_) sb.body->DestroyFixture(c->in_->fixture_);
        if (--sb.fixtures == 0) {
            b2_.DestroyBody(sb.body);
            sb.body = nullptr;
            freeShared_.push_back(k);
            if (openShared_ == k) openShared_ = -1;
        }
        c->in_->chunk_ = -1;
        c->in_->fixture_ = nullptr;
    }
    if (c->in_->fixture_) {
        b2Body* b = c->in_->fixture_->GetBody();
        if (b == c->in_->staticBody_) {
            b2_.DestroyBody(b);
        } else {
            b->DestroyFixture(c->in_->fixture_);
            if (c->in_->owner_) c->in_->owner_->in_->massDirty_ = true;
        }
    } else if (c->in_->staticBody_) {
        b2_.DestroyBody(c->in_->staticBody_);
    }
    c->in_->fixture_ = nullptr;
    c->in_->staticBody_ = nullptr;
}

void PhysicsWorld::removeCollider(Collider* c, bool destroying) {
    if (c->in_->inWorld_) {
        if (c->in_->index_ < colliders_.size() && colliders_[c->in_->index_] == c) {
            colliders_[c->in_->index_] = nullptr;
            gaps_ = true;
        }
        c->in_->inWorld_ = false;
        destroyFixture(c);  // collision exits arrive through EndContact
        // Trigger pairs end with an exit each (delivered only where the enter was).
        std::vector<Overlap> keep;
        for (const Overlap& o : overlaps_) {
            if (o.a == c || o.b == c)
                events_.push_back({Kind::TriggerExit, o.a, o.b});
            else
                keep.push_back(o);
        }
        overlaps_.swap(keep);
        c->in_->owner_ = nullptr;
    }
    if (destroying) purgeCollider(c);
}

void PhysicsWorld::purgeCollider(Collider* c) {
    // Only pointer comparisons here: a dead record may hold a collider that is already gone.
    for (Event& e : events_)
        if (e.a == c || e.b == c) e.dead = true;
    overlaps_.erase(std::remove_if(overlaps_.begin(), overlaps_.end(),
                                   [c](const Overlap& o) { return o.a == c || o.b == c; }),
                    overlaps_.end());
    // Keys hold registration numbers; a destroyed collider's number is never reused, but its
    // entries would pile up.
    auto drop = [c](std::unordered_set<uint64_t>& told) {
        for (auto it = told.begin(); it != told.end();) {
            uint64_t lo = *it & 0xffffffffu, hi = *it >> 32;
            it = (lo == (c->in_->seq_ & 0xffffffffu) || hi == (c->in_->seq_ & 0xffffffffu))
                     ? told.erase(it)
                     : std::next(it);
        }
    };
    drop(toldTriggers_);
    drop(toldCollisions_);
}

bool PhysicsWorld::involves(const Event& e, const Object* o) const {
    for (const Collider* c : {e.a, e.b}) {
        if (c->object() == o) return true;
        if (c->in_->owner_ && c->in_->owner_->object() == o) return true;
    }
    return false;
}

void PhysicsWorld::forget(Object* o) {
    // The runtime has run onDisable/onDestroy already; this catches anything left over, so no
    // record can hand a dead object to a callback.
    for (Event& e : events_)
        if (!e.dead && involves(e, o)) e.dead = true;
    // Its own components only: a level torn down object by object stays linear in its size.
    for (auto& comp : o->components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->in_->world_ == this)
            removeCollider(c, true);
    for (auto& comp : o->components())
        if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->in_->world_ == this)
            removeBody(rb, true);
    for (Event& e : events_)
        if (!e.dead && involves(e, o)) e.dead = true;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::ensureBody(Rigidbody* rb) {
    if (rb->in_->body_) return;
    Object* o = rb->object();
    Vec3 p = o->position();
    float yaw = o->rotation().yawDegrees();
    b2BodyDef def;
    def.type = rb->isKinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = toB2(p);
    def.angle = yawToAngle(yaw);
    def.allowSleep = false;
    def.fixedRotation = rb->freezeRotation;
    def.linearDamping = rb->drag;
    def.angularDamping = rb->angularDrag;
    def.linearVelocity = toB2(rb->in_->pendingVelocity_);
    def.angularVelocity = yawToAngle(rb->in_->pendingAngular_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->in_->body_ = b2_.CreateBody(&def);
    rb->in_->builtKinematic_ = rb->isKinematic;
    rb->in_->builtFreeze_ = rb->freezeRotation;
    rb->in_->builtDrag_ = rb->drag;
    rb->in_->builtAngularDrag_ = rb->angularDrag;
    rb->in_->massDirty_ = true;
    rb->in_->writtenPos_ = p;
    rb->in_->writtenYaw_ = yaw;
    rb->in_->written_ = true;
}

void PhysicsWorld::applyBodySettings(Rigidbody* rb) {
    b2Body* b = rb->in_->body_;
    if (rb->isKinematic != rb->in_->builtKinematic_) {
        b->SetType(rb->isKinematic ? b2_kinematicBody : b2_dynamicBody);
        rb->in_->builtKinematic_ = rb->isKinematic;
        rb->in_->massDirty_ = true;
    }
    if (rb->freezeRotation != rb->in_->builtFreeze_) {
        b->SetFixedRotation(rb->freezeRotation);
        rb->in_->builtFreeze_ = rb->freezeRotation;
        rb->in_->massDirty_ = true;
    }
    if (rb->drag != rb->in_->builtDrag_) {
        b->SetLinearDamping(std::max(0.0f, rb->drag));
        rb->in_->builtDrag_ = rb->drag;
    }
    if (rb->angularDrag != rb->in_->builtAngularDrag_) {
        b->SetAngularDamping(std::max(0.0f, rb->angularDrag));
        rb->in_->builtAngularDrag_ = rb->angularDrag;
    }
    if (rb->mass != rb->in_->builtMass_) rb->in_->massDirty_ = true;
    if (rb->in_->massDirty_ && b->GetType() == b2_dynamicBody) {
        // The shapes give the spread of the mass; the component gives how much there is.
        b->ResetMassData();
        b2MassData md;
        b->GetMassData(&md);
        float mass = std::max(1e-3f, rb->mass);
        float aboutCentre = md.I - md.mass * b2Dot(md.center, md.center);
        if (md.mass > 0 && aboutCentre > 1e-6f) {
            md.I = aboutCentre * (mass / md.mass) + mass * b2Dot(md.center, md.center);
        } else {
            // Only triggers (or nothing) on it: a radius of gyration of 1 m keeps it turnable.
            md.center.SetZero();
            md.I = mass;
        }
        md.mass = mass;
        b->SetMassData(&md);
        rb->in_->builtMass_ = rb->mass;
        rb->in_->massDirty_ = false;
    }
}

bool PhysicsWorld::chainAsBefore(const Collider* c, size_t from) const {
    // Plain compares of the local values: any write moves them, however it was made. A fixture
    // sits in its body's frame, so from the body's object up only the scales matter: a driving
    // car does not rebuild its own shapes.
    const auto& chain = c->in_->placedChain_;
    const size_t bodyDepth = c->in_->placedBodyDepth_;
    size_t i = 0;
    const Object* o = c->object();
    for (; o && i < from; o = o->parent()) ++i;
    for (; o; o = o->parent(), ++i) {
        if (i == chain.size()) return false;
        const Collider::Internals::Link& l = chain[i];
        if (l.object != o || !(l.scale == o->localScale)) return false;
        if (i < bodyDepth &&
            (!(l.position == o->localPosition) || !(l.rotation == o->localRotation)))
            return false;
    }
    return i == chain.size();
}

bool PhysicsWorld::staticPlacedAsBefore(size_t index, const Collider* c) {
    const Placed& p = placed_[index];
    if (!c || !p.valid || p.topology != topology_ || c->isTrigger != p.trigger ||
        !(c->center == p.center))
        return false;
    if (c->shape_ == Collider::Shape::Box) {
        if (!(static_cast<const BoxCollider*>(c)->size == p.size)) return false;
    } else if (static_cast<const CircleCollider*>(c)->radius != p.size.x) {
        return false;
    }
    const Object* o = p.object;
    if (c->object() != o || o->parent() != p.parent || !(o->localPosition == p.position) ||
        !(o->localRotation == p.rotation) || !(o->localScale == p.scale))
        return false;
    if (!p.parent) return true;
    // Every collider's record is brought up to date at every step, so two colliders under one
    // parent hold the same picture of it and its ancestors: one look answers for both.
    if (p.parent != checkedParent_) {
        checkedParent_ = p.parent;
        checkedParentStill_ = chainAsBefore(c, 1);
    }
    return checkedParentStill_;
}

bool PhysicsWorld::placedAsBefore(const Collider* c) const {
    if (!c->in_->fixture_ || c->in_->placedTopology_ != topology_ ||
        c->isTrigger != c->in_->placedTrigger_ || !(c->center == c->in_->placedCenter_))
        return false;
    if (c->shape_ == Collider::Shape::Box) {
        if (!(static_cast<const BoxCollider*>(c)->size == c->in_->placedSize_)) return false;
    } else if (static_cast<const CircleCollider*>(c)->radius != c->in_->placedSize_.x) {
        return false;
    }
    return chainAsBefore(c, 0);
}

void PhysicsWorld::notePlacement(Collider* c) {
    c->in_->placedChain_.clear();
    c->in_->placedBodyDepth_ = SIZE_MAX;
    const Object* bodyObject = c->in_->owner_ ? c->in_->owner_->object() : nullptr;
    for (const Object* o = c->object(); o; o = o->parent()) {
        if (o == bodyObject) c->in_->placedBodyDepth_ = c->in_->placedChain_.size();
        c->in_->placedChain_.push_back({o, o->localPosition, o->localRotation, o->localScale});
    }
    c->in_->placedTopology_ = topology_;
    c->in_->placedTrigger_ = c->isTrigger;
    c->in_->placedCenter_ = c->center;
    if (c->shape_ == Collider::Shape::Box)
        c->in_->placedSize_ = static_cast<const BoxCollider*>(c)->size;
    else
        c->in_->placedSize_ = {static_cast<const CircleCollider*>(c)->radius, 0};
    size_t i = c->in_->index_;
    if (i >= colliders_.size() || colliders_[i] != c) return;
    Placed& p = placed_[i];
    p.valid = c->in_->fixture_ && !c->in_->owner_;
    if (!p.valid) return;
    const Object* o = c->object();
    p.object = o;
    p.parent = o->parent();
    p.position = o->localPosition;
    p.rotation = o->localRotation;
    p.scale = o->localScale;
    p.center = c->center;
    p.size = c->in_->placedSize_;
    p.topology = topology_;
    p.trigger = c->isTrigger;
}

b2Body* PhysicsWorld::sharedStaticBody(Collider* c) {
    if (openShared_ < 0 || shared_[openShared_].fixtures >= kFixturesPerSharedBody) {
        if (!freeShared_.empty()) {
            openShared_ = freeShared_.back();
            freeShared_.pop_back();
        } else {
            openShared_ = static_cast<int>(shared_.size());
            shared_.emplace_back();
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.userData.pointer = kSharedBodyTag;
        shared_[openShared_].body = b2_.CreateBody(&def);
        shared_[openShared_].fixtures = 0;
    }
    ++shared_[openShared_].fixtures;
    c->in_->chunk_ = openShared_;
    return shared_[openShared_].body;
}

void PhysicsWorld::carryTouches(Collider* c) {
    b2Fixture* f = c->in_->fixture_;
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        if (!k->IsTouching() || (k->GetFixtureA() != f && k->GetFixtureB() != f)) continue;
        Collider* a = colliderOf(k->GetFixtureA());
        Collider* b = colliderOf(k->GetFixtureB());
        if (a && b) carried_.push_back({a, b});
    }
}

void PhysicsWorld::syncCollider(Collider* c) {
    if (placedAsBefore(c)) return;
    // The owning body: nearest Rigidbody up the parents that is in the world.
    Rigidbody* owner = nullptr;
    for (Object* o = c->object(); o && !owner; o = o->parent())
        if (auto* rb = o->get<Rigidbody>(); rb && rb->in_->inWorld_ && rb->in_->body_) owner = rb;

    Object* self = c->object();
    Vec2 scale = lossyScaleXZ(self);
    float a = 0, b = 0;  // box half extents, or circle radius in a
    auto* box = c->shape_ == Collider::Shape::Box ? static_cast<BoxCollider*>(c) : nullptr;
    auto* circle = c->shape_ == Collider::Shape::Circle ? static_cast<CircleCollider*>(c) : nullptr;
    if (box) {
        a = std::max(0.005f, 0.5f * box->size.x * scale.x);
        b = std::max(0.005f, 0.5f * box->size.y * scale.y);
    } else if (circle) {
        a = std::max(0.005f, circle->radius * std::max(scale.x, scale.y));
    } else {
        return;
    }

    // Where the shape sits in its body's frame.
    Vec3 selfPos = self->position();
    float selfYaw = self->rotation().yawDegrees();
    float lx, lz, angle;
    if (owner) {
        Object* bo = owner->object();
        b2Transform bodyXf(toB2(bo->position()), b2Rot(yawToAngle(bo->rotation().yawDegrees())));
        Vec3 centreWorld =
            selfPos + self->rotation().rotate({c->center.x * scale.x, 0, c->center.z * scale.y});
        b2Vec2 local = b2MulT(bodyXf, toB2(centreWorld));
        lx = local.x;
        lz = local.y;
        angle = wrapRad(yawToAngle(selfYaw - bo->rotation().yawDegrees()));
    } else {
        lx = c->center.x * scale.x;
        lz = c->center.z * scale.y;
        angle = 0;
    }
    bool onShared = !owner && !c->in_->ownBody_;
    if (onShared) {
        // On a shared body the shape is placed in the world's frame.
        b2Vec2 w = b2Mul(b2Transform(toB2(selfPos), b2Rot(yawToAngle(selfYaw))), b2Vec2(lx, lz));
        lx = w.x;
        lz = w.y;
        angle = wrapRad(yawToAngle(selfYaw));
    }

    // On a shared body the place is the world's, and follows moves as finely as an own body does.
    const float placeEps = onShared ? kMoveEps : kShapeEps;
    const float angleEps = onShared ? 1e-3f * kDegToRad : kShapeEps;
    bool rebuild =
        !c->in_->fixture_ || owner != c->in_->owner_ || c->isTrigger != c->in_->builtTrigger_ ||
        std::fabs(a - c->in_->builtA_) > kShapeEps || std::fabs(b - c->in_->builtB_) > kShapeEps ||
        std::fabs(lx - c->in_->builtX_) > placeEps || std::fabs(lz - c->in_->builtZ_) > placeEps ||
        std::fabs(wrapRad(angle - c->in_->builtAngle_)) > angleEps;
    if (rebuild && onShared && c->in_->chunk_ >= 0 && c->in_->fixture_ && !c->in_->owner_ &&
        c->isTrigger == c->in_->builtTrigger_ && std::fabs(a - c->in_->builtA_) <= kShapeEps &&
        std::fabs(b - c->in_->builtB_) <= kShapeEps) {
        // Only moved: it leaves the shared body for one of its own, touching what it touched.
        carryTouches(c);
        droppingEnds_ = true;
        destroyFixture(c);
        droppingEnds_ = false;
        c->in_->ownBody_ = true;
        onShared = false;
        lx = c->center.x * scale.x;
        lz = c->center.z * scale.y;
        angle = 0;
    }
    if (rebuild) {
        destroyFixture(c);
        b2Body* body;
        if (owner) {
            body = owner->in_->body_;
            owner->in_->massDirty_ = true;
        } else if (onShared) {
            body = sharedStaticBody(c);
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = toB2(selfPos);
            def.angle = yawToAngle(selfYaw);
            c->in_->staticBody_ = b2_.CreateBody(&def);
            c->in_->movedIndex_ = moved_.size();
            moved_.push_back(c);
            c->in_->builtStaticPos_ = selfPos;
            c->in_->builtStaticYaw_ = selfYaw;
            body = c->in_->staticBody_;
        }
        b2FixtureDef fd;
        b2PolygonShape poly;
        b2CircleShape disc;
        if (box) {
            poly.SetAsBox(a, b, b2Vec2(lx, lz), angle);
            fd.shape = &poly;
        } else {
            disc.m_radius = a;
            disc.m_p.Set(lx, lz);
            fd.shape = &disc;
        }
        fd.isSensor = c->isTrigger;
        fd.density = c->isTrigger ? 0.0f : 1.0f;
        fd.friction = 0.3f;
        fd.restitution = 0.0f;  // cars crumple, they do not bounce
        fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->in_->fixture_ = body->CreateFixture(&fd);
        c->in_->forgetReach();
        if (onShared) ++reachGen_;
        c->in_->owner_ = owner;
        c->in_->builtTrigger_ = c->isTrigger;
        c->in_->builtA_ = a;
        c->in_->builtB_ = b;
        c->in_->builtX_ = lx;
        c->in_->builtZ_ = lz;
        c->in_->builtAngle_ = angle;
    } else if (!owner && c->in_->staticBody_) {
        // A static collider the game has moved (a prop, a volume, a pedestrian).
        if (Vec3::distance(selfPos, c->in_->builtStaticPos_) > kMoveEps ||
            std::fabs(wrapDeg(selfYaw - c->in_->builtStaticYaw_)) > 1e-3f) {
            c->in_->staticBody_->SetTransform(toB2(selfPos), yawToAngle(selfYaw));
            c->in_->builtStaticPos_ = selfPos;
            c->in_->builtStaticYaw_ = selfYaw;
        }
    }
    notePlacement(c);
}

void PhysicsWorld::pushTransforms(float dt) {
    for (Rigidbody* rb : bodies_) {
        b2Body* b = rb->in_->body_;
        Object* o = rb->object();
        Vec3 p = o->position();
        float yaw = o->rotation().yawDegrees();
        b2Vec2 target = toB2(p);
        float targetAngle = yawToAngle(yaw);
        if (b->GetType() == b2_kinematicBody) {
            // Swept by velocity, so it pushes what it meets instead of appearing inside it.
            b2Vec2 d = target - b->GetPosition();
            float da = wrapRad(targetAngle - b->GetAngle());
            if (d.Length() > kKinematicTeleport || std::fabs(da) > kKinematicTeleportAngle) {
                b->SetTransform(target, targetAngle);
                b->SetLinearVelocity(b2Vec2(0, 0));
                b->SetAngularVelocity(0);
            } else {
                b->SetLinearVelocity((1.0f / dt) * d);
                b->SetAngularVelocity(da / dt);
            }
            rb->in_->writtenPos_ = p;
            rb->in_->writtenYaw_ = yaw;
            rb->in_->written_ = true;
        } else if (!rb->in_->written_ ||
                   Vec3::distance({p.x, 0, p.z},
                                  {rb->in_->writtenPos_.x, 0, rb->in_->writtenPos_.z}) > kMoveEps ||
                   std::fabs(wrapDeg(yaw - rb->in_->writtenYaw_)) > 1e-3f) {
            // The game placed a dynamic body (spawn point, reset): teleport, keep the motion.
            b->SetTransform(target, targetAngle);
        }
    }
}

void PhysicsWorld::pullTransforms() {
    for (Rigidbody* rb : bodies_) {
        b2Body* b = rb->in_->body_;
        if (b->GetType() != b2_dynamicBody) continue;
        Object* o = rb->object();
        Vec3 cur = o->position();
        b2Vec2 p = b->GetPosition();
        o->setPosition({p.x, cur.y, p.y});
        // Turn about the world's up axis only: pitch and roll stay as the game set them.
        Quat r = o->rotation();
        float delta = wrapDeg(angleToYaw(b->GetAngle()) - r.yawDegrees());
        if (std::fabs(delta) > 1e-5f) o->setRotation(Quat::yaw(delta) * r);
        rb->in_->writtenPos_ = o->position();
        rb->in_->writtenYaw_ = o->rotation().yawDegrees();
        rb->in_->written_ = true;
    }
}

void PhysicsWorld::pairUp(std::vector<Overlap>& now, b2Fixture* qf, Collider* mine, b2Fixture* g,
                          bool onBody) {
    if (!b2TestOverlap(qf->GetShape(), 0, g->GetShape(), 0, qf->GetBody()->GetTransform(),
                       g->GetBody()->GetTransform()))
        return;
    Collider* o = colliderOf(g);
    if (!o || o == mine) return;
    // Two bodies find each other twice: the one registered first speaks for both.
    if (onBody && o->in_->seq_ < mine->in_->seq_) return;
    // The trigger leads; two triggers meet from the side registered first.
    Collider* t = mine;
    Collider* other = o;
    if (!qf->IsSensor() || (g->IsSensor() && o->in_->seq_ < mine->in_->seq_)) std::swap(t, other);
    now.push_back({t, other, (t->in_->seq_ << 32) | (other->in_->seq_ & 0xffffffffu)});
}

// Every shape of a body in the world, with its collider and its box this step.
template <class F>
void PhysicsWorld::forEachMovingShape(const F& f) {
    for (Rigidbody* rb : bodies_) {
        b2Body* qb = rb->in_->body_;
        if (!qb) continue;
        for (b2Fixture* qf = qb->GetFixtureList(); qf; qf = qf->GetNext()) {
            Collider* mine = colliderOf(qf);
            if (!mine) continue;
            b2AABB box;
            qf->GetShape()->ComputeAABB(&box, qb->GetTransform(), 0);
            f(qb, qf, mine, box);
        }
    }
}

void PhysicsWorld::pairsByTree(std::vector<Overlap>& now) {
    PairQuery& q = query_;
    forEachMovingShape([&](b2Body* qb, b2Fixture* qf, Collider* mine, const b2AABB& box) {
        q.found.clear();
        q.body = qb;
        q.sensor = qf->IsSensor();
        b2_.QueryAABB(&q, box);
        for (b2Fixture* g : q.found)
            pairUp(now, qf, mine, g, g->GetBody()->GetType() != b2_staticBody);
    });
}

namespace {
// Two shapes that overlap have boxes at most Box2D's overlap tolerance apart; this is far more.
constexpr float kBoxSlack = 0.01f;
// How far a shape's reach extends beyond its box: a fixed rim, and what its speed covers in a
// quarter of a second (15 steps at 60 Hz before it has to look again).
constexpr float kReachRim = 1.5f;
constexpr float kReachTime = 0.25f;

b2AABB grown(const b2AABB& b, float by) {
    b2AABB g;
    g.lowerBound = b.lowerBound - b2Vec2(by, by);
    g.upperBound = b.upperBound + b2Vec2(by, by);
    return g;
}
}  // namespace

void PhysicsWorld::pairsByReach(std::vector<Overlap>& now) {
    // The walls, kerbs and volumes of a level never move, so each moving shape keeps the ones
    // around it and tests only those until it leaves that reach; the tree is walked again then,
    // or when a still fixture comes or goes. What moves (other bodies, static colliders the game
    // moves) is paired by one sweep over the moving boxes instead.
    movers_.clear();
    bool anySensor = false;
    forEachMovingShape([&](b2Body* qb, b2Fixture* qf, Collider* mine, const b2AABB& box) {
        const bool sensor = qf->IsSensor();
        movers_.push_back({box, qf, mine, sensor, true});
        anySensor = anySensor || sensor;
        auto& reach = mine->in_->reach_;
        if (!reach) reach = std::make_unique<Collider::Internals::Reach>();
        if (reach->gen != reachGen_ || !contains(reach->box, grown(box, kBoxSlack))) {
            reach->box = grown(box, kReachRim + kReachTime * qb->GetLinearVelocity().Length());
            reach->fixtures.clear();
            reachQuery_.found = &reach->fixtures;
            reachQuery_.sensor = sensor;
            b2_.QueryAABB(&reachQuery_, reach->box);
            reach->gen = reachGen_;
        }
        // As the tree would: the shape's box against each fixture's box in the broad phase.
        for (const auto& n : reach->fixtures)
            if (b2TestOverlap(box, n.box)) pairUp(now, qf, mine, n.fixture, false);
    });
    for (Collider* c : moved_) {
        b2Fixture* f = c->in_->fixture_;
        if (!f) continue;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        movers_.push_back({box, f, c, f->IsSensor(), false});
        anySensor = anySensor || f->IsSensor();
    }
    if (!anySensor || movers_.size() < 2) return;
    std::sort(movers_.begin(), movers_.end(), [](const Mover& x, const Mover& y) {
        return x.box.lowerBound.x < y.box.lowerBound.x;
    });
    for (size_t i = 0; i < movers_.size(); ++i) {
        const Mover& a = movers_[i];
        const float reachX = a.box.upperBound.x + kBoxSlack;
        for (size_t j = i + 1; j < movers_.size() && movers_[j].box.lowerBound.x <= reachX; ++j) {
            const Mover& b = movers_[j];
            if ((!a.sensor && !b.sensor) || (!a.onBody && !b.onBody) ||
                a.fixture->GetBody() == b.fixture->GetBody() ||
                a.box.lowerBound.y > b.box.upperBound.y + kBoxSlack ||
                b.box.lowerBound.y > a.box.upperBound.y + kBoxSlack)
                continue;
            // The side on a body asks, as the tree search has it; of two bodies, the one
            // registered first.
            const Mover* q = &a;
            const Mover* g = &b;
            if (!a.onBody || (b.onBody && b.collider->in_->seq_ < a.collider->in_->seq_))
                std::swap(q, g);
            pairUp(now, q->fixture, q->collider, g->fixture, g->onBody);
        }
    }
}

void PhysicsWorld::findOverlaps() {
    // A pair reports only when one side belongs to a body, so the search starts from the bodies'
    // shapes: walls, kerbs and volumes that stand still never look for each other.
    std::vector<Overlap>& now = nextOverlaps_;
    now.clear();
    if (g_reachCache)
        pairsByReach(now);
    else
        pairsByTree(now);
    // Registration order, trigger first: the same order whatever shape the broad phase's tree has.
    std::sort(now.begin(), now.end(),
              [](const Overlap& x, const Overlap& y) { return x.order < y.order; });

    std::vector<uint64_t>& before = keysBefore_;
    std::vector<uint64_t>& after = keysAfter_;
    before.clear();
    after.clear();
    for (const Overlap& o : overlaps_) before.push_back(o.key());
    for (const Overlap& o : now) after.push_back(o.key());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    for (const Overlap& o : now) {
        if (!std::binary_search(before.begin(), before.end(), o.key()))
            events_.push_back({Kind::TriggerEnter, o.a, o.b});
        events_.push_back({Kind::TriggerStay, o.a, o.b});
    }
    for (const Overlap& o : overlaps_)
        if (!std::binary_search(after.begin(), after.end(), o.key()))
            events_.push_back({Kind::TriggerExit, o.a, o.b});
    overlaps_.swap(now);
}

void PhysicsWorld::closeGaps() {
    if (!gaps_) return;
    size_t keep = 0;
    for (Rigidbody* rb : bodies_)
        if (rb) {
            rb->in_->index_ = keep;
            bodies_[keep++] = rb;
        }
    bodies_.resize(keep);
    keep = 0;
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (Collider* c = colliders_[i]) {
            c->in_->index_ = keep;
            placed_[keep] = placed_[i];
            colliders_[keep++] = c;
        }
    colliders_.resize(keep);
    placed_.resize(keep);
    gaps_ = false;
}

void PhysicsWorld::step(float dt) {
    if (dt <= 0) return;
    closeGaps();
    for (Rigidbody* rb : bodies_) ensureBody(rb);
    checkedParent_ = nullptr;
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (!staticPlacedAsBefore(i, colliders_[i])) syncCollider(colliders_[i]);
    for (Rigidbody* rb : bodies_) applyBodySettings(rb);
    pushTransforms(dt);
    stepping_ = true;
    b2_.Step(dt, 8, 3);
    stepping_ = false;
    for (const Overlap& o : carried_) events_.push_back({Kind::CollisionExit, o.a, o.b});
    carried_.clear();
    pullTransforms();
    findOverlaps();
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    if (!carried_.empty()) {
        const uint64_t key = pairKey(a, b);
        auto it = std::find_if(carried_.begin(), carried_.end(),
                               [&](const Overlap& o) { return pairKey(o.a, o.b) == key; });
        if (it != carried_.end()) {
            carried_.erase(it);
            return;
        }
    }
    b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    Event e{Kind::CollisionEnter, a, b};
    e.count = contact->GetManifold()->pointCount;
    e.relVel = {vb.x - va.x, 0, vb.y - va.y};
    events_.push_back(e);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b || droppingEnds_) return;
    events_.push_back({Kind::CollisionExit, a, b});
}

// ---------------------------------------------------------------------------------------------
// Dispatch

void PhysicsWorld::deliver(size_t index, const Event& e, Collider* self, Collider* other,
                           bool flipped) {
    // The receivers are copied first (a callback may add components); the copy goes on a buffer
    // kept for the purpose, from the mark where this call began, and is cut back there after.
    const size_t from = receivers_.size();
    Object* own = self->object();
    for (auto& c : own->components()) receivers_.push_back(c.get());
    if (self->in_->owner_ && self->in_->owner_->object() != own)
        for (auto& c : self->in_->owner_->object()->components()) receivers_.push_back(c.get());
    const size_t to = receivers_.size();
    struct CutBack {
        std::vector<Component*>& v;
        size_t at;
        ~CutBack() { v.resize(at); }
    } cut{receivers_, from};
    Collision col;
    if (e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit) {
        col.collider = other;
        col.object = other->object();
        col.body = other->in_->owner_;
        col.contactCount = e.count;
        col.relativeVelocity = flipped ? -e.relVel : e.relVel;
    }
    for (size_t i = from; i < to; ++i) {
        Component* r = receivers_[i];
        // A callback may have destroyed one of the two sides: stop handing them out.
        if (events_[index].dead) return;
        if (!r->isActiveAndEnabled()) continue;
        switch (e.kind) {
            case Kind::TriggerEnter:
                r->onTriggerEnter(*other);
                break;
            case Kind::TriggerStay:
                r->onTriggerStay(*other);
                break;
            case Kind::TriggerExit:
                r->onTriggerExit(*other);
                break;
            case Kind::CollisionEnter:
                r->onCollisionEnter(col);
                break;
            case Kind::CollisionExit:
                r->onCollisionExit(col);
                break;
        }
    }
}

void PhysicsWorld::dispatchContacts() {
    if (dispatching_) return;
    dispatching_ = true;
    // Callbacks may switch colliders off, which appends their exits: the loop picks them up.
    for (size_t i = 0; i < events_.size(); ++i) {
        Event e = events_[i];
        if (e.dead) continue;
        uint64_t key = pairKey(e.a, e.b);
        bool live = e.a->in_->inWorld_ && e.b->in_->inWorld_;
        switch (e.kind) {
            case Kind::TriggerEnter:
                if (!live) continue;
                toldTriggers_.insert(key);
                break;
            case Kind::TriggerStay:
                if (!live || !toldTriggers_.count(key)) continue;
                break;
            case Kind::TriggerExit:
                if (!toldTriggers_.erase(key)) continue;
                break;
            case Kind::CollisionEnter:
                if (!live) continue;
                toldCollisions_.insert(key);
                break;
            case Kind::CollisionExit:
                if (!toldCollisions_.erase(key)) continue;
                break;
        }
        deliver(i, e, e.a, e.b, false);
        if (events_[i].dead) continue;
        deliver(i, e, e.b, e.a, true);
    }
    events_.clear();
    dispatching_ = false;
}

std::unique_ptr<PhysicsSystem> createPhysicsSystem(Runtime& rt) {
    return std::make_unique<PhysicsWorld>(rt);
}

// ---------------------------------------------------------------------------------------------
// Rigidbody

Rigidbody::Rigidbody() : in_(std::make_unique<Internals>()) {}

void Rigidbody::awake() {}

void Rigidbody::onEnable() {
    if (auto* w = PhysicsWorld::current()) w->addBody(this);
}

void Rigidbody::onDisable() {
    if (in_->world_) in_->world_->removeBody(this, false);
}

void Rigidbody::onDestroy() {
    if (in_->world_) in_->world_->removeBody(this, true);
}

Rigidbody::~Rigidbody() {
    if (in_->world_) in_->world_->removeBody(this, true);
}

Vec3 Rigidbody::velocity() const {
    if (!in_->body_) return in_->pendingVelocity_;
    b2Vec2 v = in_->body_->GetLinearVelocity();
    return {v.x, 0, v.y};
}

void Rigidbody::setVelocity(Vec3 v) {
    in_->pendingVelocity_ = {v.x, 0, v.z};
    if (in_->body_) in_->body_->SetLinearVelocity(toB2(v));
}

float Rigidbody::angularVelocity() const {
    if (!in_->body_) return in_->pendingAngular_;
    return angleToYaw(in_->body_->GetAngularVelocity());
}

void Rigidbody::setAngularVelocity(float degPerSec) {
    in_->pendingAngular_ = degPerSec;
    if (in_->body_) in_->body_->SetAngularVelocity(yawToAngle(degPerSec));
}

void Rigidbody::addForce(Vec3 f) {
    if (in_->body_) in_->body_->ApplyForceToCenter(toB2(f), true);
}

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 p) {
    if (in_->body_) in_->body_->ApplyForce(toB2(f), toB2(p), true);
}

void Rigidbody::addImpulse(Vec3 j) {
    if (in_->body_) in_->body_->ApplyLinearImpulseToCenter(toB2(j), true);
}

void Rigidbody::addTorque(float yawTorque) {
    if (in_->body_) in_->body_->ApplyTorque(-yawTorque, true);
}

void Rigidbody::describe(Describe& d) {
    d.field("mass", mass);
    d.field("drag", drag);
    d.field("angularDrag", angularDrag);
    d.field("isKinematic", isKinematic);
    d.field("freezeRotation", freezeRotation);
    d.op("stop", [this] { stop(); });
    d.opInt("setKinematic", [this](int on) { setKinematic(on != 0); });
    d.opFloat("setDrag", [this](float v) { drag = v; });
}

// ---------------------------------------------------------------------------------------------
// Colliders

Collider::Collider(Shape shape) : shape_(shape), in_(std::make_unique<Internals>()) {}

Rigidbody* Collider::attachedRigidbody() const {
    return in_->owner_;
}

void Collider::onEnable() {
    if (auto* w = PhysicsWorld::current()) w->addCollider(this);
}

void Collider::onDisable() {
    if (in_->world_) in_->world_->removeCollider(this, false);
}

void Collider::onDestroy() {
    if (in_->world_) in_->world_->removeCollider(this, true);
}

Collider::~Collider() {
    if (in_->world_) in_->world_->removeCollider(this, true);
}

void Collider::describeCollider(Describe& d) {
    d.field("isTrigger", isTrigger);
    d.field("center", center);
}

void BoxCollider::describe(Describe& d) {
    describeCollider(d);
    d.field("sizeX", size.x);
    d.field("sizeZ", size.y);
}

void CircleCollider::describe(Describe& d) {
    describeCollider(d);
    d.field("radius", radius);
}

// ---------------------------------------------------------------------------------------------
// Ray casts

bool PhysicsWorld::raycast(Vec3 from, Vec3 dir, float maxDistance, RayHit& hit,
                           const Rigidbody* ignore) {
    Vec2 d{dir.x, dir.z};
    float len = d.length();
    if (len < 1e-6f || maxDistance <= 0 || stepping_) return false;
    d = d * (1.0f / len);
    struct Nearest final : b2RayCastCallback {
        const b2Body* skip = nullptr;
        b2Fixture* best = nullptr;
        b2Vec2 point{};
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2&, float frac) override {
            if (f->IsSensor() || f->GetBody() == skip || !colliderOf(f)) return -1;
            best = f;
            point = p;
            fraction = frac;
            return frac;  // only nearer hits from here on
        }
    } cb;
    cb.skip = ignore && ignore->in_ ? ignore->in_->body_ : nullptr;
    b2Vec2 a{from.x, from.z}, b{from.x + d.x * maxDistance, from.z + d.y * maxDistance};
    b2_.RayCast(&cb, a, b);
    if (!cb.best) return false;
    hit.collider = colliderOf(cb.best);
    hit.object = hit.collider->object();
    hit.point = {cb.point.x, from.y, cb.point.y};
    hit.distance = cb.fraction * maxDistance;
    return true;
}

bool PhysicsWorld::solidNear(Vec2 lo, Vec2 hi, const Rigidbody* ignore) {
    if (stepping_) return false;  // as a ray cast meets nothing then
    struct AnySolid final : b2QueryCallback {
        const b2Body* skip = nullptr;
        bool found = false;
        bool ReportFixture(b2Fixture* f) override {
            if (f->IsSensor() || f->GetBody() == skip || !colliderOf(f)) return true;
            found = true;
            return false;
        }
    } cb;
    cb.skip = ignore && ignore->in_ ? ignore->in_->body_ : nullptr;
    b2AABB box;
    box.lowerBound = {lo.x, lo.y};
    box.upperBound = {hi.x, hi.y};
    b2_.QueryAABB(&cb, box);
    return cb.found;
}

bool raycastGround(Vec3 from, Vec3 direction, float maxDistance, RayHit& hit,
                   const Rigidbody* ignore) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w && w->raycast(from, direction, maxDistance, hit, ignore);
}

bool solidGroundNear(Vec2 lo, Vec2 hi, const Rigidbody* ignore) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w && w->solidNear(lo, hi, ignore);
}
