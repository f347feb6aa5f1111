#pragma once
// The runtime's view of the physics bridge. Physics.hpp holds the components (bodies, colliders);
// Physics.cpp implements this on Box2D.
#include <memory>

class Runtime;
class Object;

class PhysicsSystem {
  public:
    virtual ~PhysicsSystem() = default;
    // One fixed step: pushes moved transforms into the world, steps it, writes bodies back.
    virtual void step(float dt) = 0;
    // Trigger enter/stay/exit and collision enter/exit recorded during the step, dispatched after
    // it.
    virtual void dispatchContacts() = 0;
    // An object is about to be deleted: forget every contact that mentions it.
    virtual void forget(Object* o) = 0;
};

std::unique_ptr<PhysicsSystem> createPhysicsSystem(Runtime& rt);
