#pragma once
// The runtime: owns every object, runs the frame (see docs/frame-order.md), loads scenes by name,
// keeps the clock, delayed calls, routines and tweens, and holds the preference store, the device
// and the game's services. One Runtime is current at a time (Runtime::get / rt()).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/Clock.hpp"
#include "engine/Component.hpp"
#include "engine/Device.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/Scheduler.hpp"
#include "engine/Tween.hpp"

class Prefs;
class PhysicsSystem;

struct RuntimeOptions {
    bool headless = true;
    uint32_t seed = 12345;
};

class Runtime {
  public:
    explicit Runtime(RuntimeOptions opts = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& get();
    static Runtime* current() { return current_; }

    Clock clock;
    Scheduler scheduler;
    Routines routines;
    Tweens tweens;
    Input input;
    Audio audio;
    bool headless() const { return opts_.headless; }

    // Storage and machine (not owned unless set through the owning setters).
    void setPrefs(Prefs* p) { prefs_ = p; }
    Prefs& prefs();
    void setDevice(Device* d) { device_ = d; }
    Device& device();
    PhysicsSystem& physics() { return *physics_; }

    // Game services by type (settings, analytics, ad networks...). The engine never looks inside.
    template <class T>
    void setService(T* s) {
        services_[std::type_index(typeid(T))] = s;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Objects
    Object* create(const std::string& name, Object* parent = nullptr);
    Object* createUi(const std::string& name, Object* parent = nullptr);  // isUi set
    void destroy(Object* o);
    // Destroys o and its children now. Refused (false, with a log line) while the runtime walks
    // its components: the walk would read past the list's end. Use destroy() from a hook.
    bool destroyImmediate(Object* o);
    bool walkingComponents() const { return walkDepth_ > 0; }
    Object* byId(uint64_t id) const;
    const std::vector<Object*>& roots() const { return roots_; }

    // Queries over live objects (not pending destruction).
    Object* find(const std::string& name, bool includeInactive = false) const;
    Object* findWithTag(const std::string& tag) const;
    std::vector<Object*> findAllWithTag(const std::string& tag) const;
    Component* findComponent(const std::string& typeName, bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        return dynamic_cast<T*>(findComponent(T::kTypeName, includeInactive));
    }
    // The component a script or binding means by a type name: the static instance if the class
    // published one, otherwise the first active one.
    Component* resolve(const std::string& typeName) const;
    void setStaticInstance(const std::string& typeName, Component* c);
    void clearStaticInstance(const std::string& typeName, Component* c);
    // Called at shutdown so that class-level instance pointers never outlive their runtime. One
    // reset per key: a class that claims its instance in every scene registers it once.
    void addStaticReset(const std::string& key, std::function<void()> reset);

    // Object templates by resource path ("VPC_Cars/Car_3").
    using TemplateFn = std::function<Object*(Runtime&, Object* parent)>;
    void registerTemplate(const std::string& path, TemplateFn fn);
    bool hasTemplate(const std::string& path) const;
    Object* instantiate(const std::string& path, Object* parent = nullptr);

    // Scenes
    using SceneFn = std::function<void(Runtime&)>;
    void registerScene(const std::string& name, SceneFn fn);
    bool hasScene(const std::string& name) const;
    std::vector<std::string> sceneNames() const;
    // Loads at the end of the current frame (the last request wins); survivors stay.
    void loadScene(const std::string& name);
    // Loads right away (boot, tests).
    void loadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    int sceneLoadCount() const { return sceneLoads_; }

    // Builds a group of objects whose awake/onEnable run only once the whole group is wired,
    // the way a scene file's objects wake up after the file is read.
    class BuildScope {
      public:
        explicit BuildScope(Runtime& rt);
        ~BuildScope();

      private:
        Runtime& rt_;
    };

    // One frame of realDt seconds (1/60 in headless runs).
    void frame(float realDt);
    std::function<void()> onRender;  // the window draws here

    // Seeded random numbers: integer range is [min, max), float range is [min, max].
    int randomInt(int minInclusive, int maxExclusive);
    float randomFloat(float min, float max);

    std::vector<std::string> dumpPending() const;

    // The slot table behind OwnerRef (engine/Owned.hpp). serial() tells runtimes apart, so a
    // reference made under one never finds a component of the next.
    uint32_t serial() const { return serial_; }
    bool slotOf(const Component* c, uint32_t* slot, uint32_t* generation) const;
    Component* componentInSlot(uint32_t slot, uint32_t generation) const;
    void releaseSlot(Component* c);
    void shutdown();  // destroys everything (survivors too); static instances are released

  private:
    friend class Object;
    friend class Component;
    void componentAttached(Component* c);
    void activate(Object* o);    // o became active in hierarchy
    void deactivate(Object* o);  // o became inactive in hierarchy
    void wake(Component* c);
    void runStarts();
    // The per-frame lists hold only live, started components, sorted by creation order, so a
    // frame costs what is active rather than everything a scene has built.
    enum Phase : unsigned char { kFixed = 1, kUpdate = 2, kLate = 4 };
    static bool wantsPhase(const Component* c, unsigned phase);
    void joinPhases(Component* c);
    void walkPhase(Phase phase);
    void compactPhases();
    void fixedStep();
    void destroyNow(Object* o);
    void destroyBatch(const std::vector<uint64_t>& ids);
    Object* objectById(uint64_t id) const;  // pending destruction or not
    void flushDestroyed();
    void unloadSceneObjects();
    void buildScene(const std::string& name);
    void compactComponents();
    struct WalkLock;  // held while a hook runs from a walk over the component lists

    RuntimeOptions opts_;
    static inline Runtime* current_ = nullptr;
    Prefs* prefs_ = nullptr;
    std::unique_ptr<Prefs> ownPrefs_;
    std::map<std::string, std::function<void()>> staticResets_;
    Device* device_ = nullptr;
    std::unique_ptr<Device> ownDevice_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unordered_map<std::type_index, void*> services_;

    std::unordered_map<uint64_t, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    uint64_t nextId_ = 1;
    std::vector<Component*> components_;  // creation order
    uint64_t nextComponentSeq_ = 1;
    std::vector<Component*> fixedList_, updateList_, lateList_;
    std::vector<Component*>* walking_ = nullptr;  // the list being walked, if any
    size_t walkIndex_ = 0;
    bool phasesDirty_ = false;  // an entry may have gone stale (disabled, destroyed, not wanted)
    std::vector<Component*> pendingStart_;
    std::vector<Component*> buildQueue_;
    int buildDepth_ = 0;
    std::vector<uint64_t> destroyQueue_;
    bool componentsDirty_ = false;
    std::map<std::string, Component*> staticInstances_;

    std::map<std::string, TemplateFn> templates_;
    std::map<std::string, SceneFn> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    int sceneLoads_ = 0;
    double fixedAccumulator_ = 0;
    std::mt19937 rng_;

    struct Slot {
        Component* component = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_{1};  // slot 0 is "none"
    std::vector<uint32_t> freeSlots_;
    uint32_t serial_ = 0;
    int walkDepth_ = 0;
};

inline Runtime& rt() {
    return Runtime::get();
}

// Static-instance helpers that also tell the runtime, so scripts find "the" instance of a class.
template <class T>
inline void claimFirstInstance(T* self) {
    if (!FirstInstance<T>::instance) {
        FirstInstance<T>::instance = self;
        rt().setStaticInstance(T::kTypeName, self);
        rt().addStaticReset(T::kTypeName, [] { FirstInstance<T>::instance = nullptr; });
    }
}
template <class T>
inline void releaseFirstInstance(T* self) {
    if (FirstInstance<T>::instance == self) {
        FirstInstance<T>::instance = nullptr;
        if (auto* r = Runtime::current()) r->clearStaticInstance(T::kTypeName, self);
    }
}
template <class T>
inline T* firstInstance() {
    return FirstInstance<T>::instance;
}

// Newest-wins variant.
template <class T>
inline void claimNewestInstance(T* self) {
    NewestInstance<T>::instance = self;
    rt().setStaticInstance(T::kTypeName, self);
    rt().addStaticReset(T::kTypeName, [] { NewestInstance<T>::instance = nullptr; });
}
template <class T>
inline void releaseNewestInstance(T* self) {
    if (NewestInstance<T>::instance == self) {
        NewestInstance<T>::instance = nullptr;
        if (auto* r = Runtime::current()) r->clearStaticInstance(T::kTypeName, self);
    }
}
