#pragma once
// Base of every behaviour attached to an Object. Hooks are virtuals with empty defaults; the
// order in which the runtime calls them is written down in docs/frame-order.md.
#include <cstdint>
#include <string>

class Object;
class Describe;
class Collider;
struct Collision;
class Runtime;

class Component {
  public:
    // Leaves the runtime's slot table, so an OwnerRef to it finds nothing from now on.
    virtual ~Component();

    // Name the class is reached by from scripts and the inspector ("GamePlayManager").
    virtual const char* typeName() const = 0;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The runtime drops a component from the per-frame lists the first time the default body runs,
    // so only classes that override these pay for them.
    virtual void update() { wantsUpdate_ = false; }
    virtual void fixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void lateUpdate() { wantsLateUpdate_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    // Fields and operations reachable by name (scripts, scene bindings, inspector).
    virtual void describe(Describe& /*d*/) {}

    Object* object() const { return object_; }
    Object& obj() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

  private:
    friend class Object;
    friend class Runtime;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run and onDisable has not
    bool destroyed_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool wantsLateUpdate_ = true;
    // Which of the runtime's per-frame lists hold this component (bits of Runtime::Phase).
    unsigned char inLists_ = 0;
    uint64_t seq_ = 0;  // creation order; the per-frame lists are sorted by it
    // Entry in the runtime's slot table (0: none), for checked references (engine/Owned.hpp).
    uint32_t slot_ = 0, slotGeneration_ = 0, slotRuntime_ = 0;
};

// Declares the type name of a component class: PL_COMPONENT(GamePlayManager)
#define PL_COMPONENT(Name)                          \
  public:                                           \
    static constexpr const char* kTypeName = #Name; \
    const char* typeName() const override {         \
        return kTypeName;                           \
    }

// "First created wins" static instance helper: call claim() in awake and release() in onDestroy.
template <class T>
struct FirstInstance {
    static inline T* instance = nullptr;
    static void claim(T* self) {
        if (!instance) instance = self;
    }
    static void release(T* self) {
        if (instance == self) instance = nullptr;
    }
};

// "Newest wins" variant.
template <class T>
struct NewestInstance {
    static inline T* instance = nullptr;
    static void claim(T* self) { instance = self; }
    static void release(T* self) {
        if (instance == self) instance = nullptr;
    }
};
