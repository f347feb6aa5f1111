/*
 * Owns the objects of the running game and drives them frame by frame. A component attached to an
 * object is woken at once, or when the outermost BuildScope ends; it is then queued for its start
 * and, once started, joins the lists of the phases it wants. frame runs starts, fixed steps,
 * updates, delayed work, late updates and tweens in that order, and only then frees destroyed
 * objects and switches scene. The lists hold plain pointers, so destroyBatch strips them of dead
 * components before it releases memory. While a WalkLock is held, destroyImmediate refuses to free
 * anything; destroy, which only marks and queues, stays usable.
 */
#include "engine/Runtime.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/PhysicsSystem.hpp"
#include "engine/Prefs.hpp"

// Held while hooks are called from a list of raw pointers. It is a depth rather than a flag
// because walks nest, as when an update activates an object.
struct Runtime::WalkLock {
    explicit WalkLock(Runtime& r) : rt(r) { ++rt.walkDepth_; }
    ~WalkLock() { --rt.walkDepth_; }
    WalkLock(const WalkLock&) = delete;
    WalkLock& operator=(const WalkLock&) = delete;
    Runtime& rt;
};

namespace {
// Gives each Runtime its own number, so slotOf can tell a component of an earlier Runtime from one
// of its own even where the slot numbers agree.
uint32_t nextRuntimeSerial = 1;
}

Runtime::Runtime(RuntimeOptions opts) : opts_(opts), rng_(opts.seed) {
    assert(!current_ && "only one Runtime may be current at a time");
    // Set before the physics system is built, so that code reached from there can already use
    // Runtime::get().
    current_ = this;
    serial_ = nextRuntimeSerial++;
    ownDevice_ = std::make_unique<FakeDevice>();
    device_ = ownDevice_.get();
    physics_ = createPhysicsSystem(*this);
}

Runtime::~Runtime() {
    // Runs while physics_ and current_ are still set: destroyBatch tells physics to forget each
    // object, and the onDestroy hooks may call Runtime::get().
    shutdown();
    physics_.reset();
    if (current_ == this) current_ = nullptr;
}

Runtime& Runtime::get() {
    if (!current_) {
        std::fprintf(stderr, "parkline: no runtime is running\n");
        std::abort();
    }
    return *current_;
}

Prefs& Runtime::prefs() {
    if (!prefs_) {
        // A runtime without a profile (unit tests) gets a store that lives as long as it does.
        ownPrefs_ = Prefs::inMemory();
        prefs_ = ownPrefs_.get();
    }
    return *prefs_;
}

Device& Runtime::device() {
    return *device_;
}

// ---------------------------------------------------------------- objects

Object* Runtime::create(const std::string& name, Object* parent) {
    auto o = std::make_unique<Object>(name);
    Object* raw = o.get();
    raw->id_ = nextId_++;
    // objects_ is the sole owner; parent, child and root links are plain pointers that
    // destroyBatch has to clear before it erases the entry.
    objects_[raw->id_] = std::move(o);
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
        raw->isUi = parent->isUi;
    } else {
        roots_.push_back(raw);
    }
    return raw;
}

Object* Runtime::createUi(const std::string& name, Object* parent) {
    Object* o = create(name, parent);
    o->isUi = true;
    return o;
}

// Hides an object as soon as destroy has marked it, although its memory stays until the flush;
// objectById still finds it then.
Object* Runtime::byId(uint64_t id) const {
    auto it = objects_.find(id);
    if (it == objects_.end() || it->second->pendingDestroy_) return nullptr;
    return it->second.get();
}

// Marks the whole subtree now but queues only its top, since destroyBatch walks down from there.
// Until the flush the components stay live and still get their phase calls. A second destroy of
// the same object does nothing.
void Runtime::destroy(Object* o) {
    if (!o || o->pendingDestroy_) return;
    std::vector<Object*> stack{o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->pendingDestroy_ = true;
        for (Object* c : x->children_) stack.push_back(c);
    }
    destroyQueue_.push_back(o->id_);
}

bool Runtime::destroyImmediate(Object* o) {
    if (!o) return false;
    if (walkDepth_ > 0) {
        spdlog::error(
            "[runtime] destroyImmediate(\"{}\") refused: the runtime is walking its components; "
            "call Runtime::destroy, which removes the object at the end of the frame",
            o->name);
        return false;
    }
    destroyNow(o);
    compactComponents();
    return true;
}

void Runtime::destroyNow(Object* o) {
    destroyBatch({o->id_});
}

void Runtime::destroyBatch(const std::vector<uint64_t>& ids) {
    // Hooks for each object in turn; the lists are compacted, the objects unlinked and the memory
    // freed once for the whole batch, so a scene of n objects goes in one pass rather than n.
    // Held by id, never by pointer: a hook may destroyImmediate an object further on.
    std::vector<uint64_t> freed, order, parents;
    std::vector<Object*> stack;
    bool unlinkRoots = false;
    for (uint64_t id : ids) {
        Object* o = objectById(id);
        if (!o || o->tornDown_) continue;
        // Noted as an id because the parent may be in this batch too, or may be gone by the time
        // the lists are cleaned.
        if (o->parent_)
            parents.push_back(o->parent_->id_);
        else
            unlinkRoots = true;
        // Child first.
        order.clear();
        stack.assign(1, o);
        while (!stack.empty()) {
            Object* x = stack.back();
            stack.pop_back();
            order.push_back(x->id_);
            for (Object* c : x->children_) stack.push_back(c);
        }
        // order lists parents before children, so reading it backwards reaches children first. A
        // root with children A and B is stored as root, B, A and torn down as A, B, root.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            Object* x = objectById(*it);
            if (!x) continue;
            x->pendingDestroy_ = true;
            x->tornDown_ = true;
            // A pass of its own: every live component of the object gets onDisable before the
            // first one gets onDestroy.
            for (auto& cp : x->components_) {
                Component* c = cp.get();
                if (c->destroyed_) continue;
                if (c->live_) {
                    c->live_ = false;
                    c->onDisable();
                }
            }
            for (auto& cp : x->components_) {
                Component* c = cp.get();
                if (c->destroyed_) continue;
                // A component that was never woken, for instance on an object that was never
                // active, gets no onDestroy.
                if (c->awoken_) c->onDestroy();
                c->destroyed_ = true;
                // After onDestroy, so that delays, routines and tweens the hook itself began for
                // this component are cancelled as well.
                scheduler.cancelAll(c);
                routines.stopAll(c);
                tweens.cancelAll(c);
                for (auto si = staticInstances_.begin(); si != staticInstances_.end();)
                    si = (si->second == c) ? staticInstances_.erase(si) : std::next(si);
            }
            if (physics_) physics_->forget(x);
            freed.push_back(*it);
        }
    }
    // One pass over each list that lost entries.
    auto gone = [](const Object* x) { return x->tornDown_; };
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    // Each parent's child list is swept once however many children it lost; a parent that has gone
    // itself is skipped.
    for (uint64_t pid : parents)
        if (Object* p = objectById(pid)) std::erase_if(p->children_, gone);
    if (unlinkRoots) std::erase_if(roots_, gone);
    componentsDirty_ = true;
    compactComponents();
    compactPhases();  // before the memory goes: no list may keep a freed component
    for (uint64_t id : freed) objects_.erase(id);
}

Object* Runtime::objectById(uint64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

// Drops destroyed components from the lists that outlive a single call; it must run before their
// objects are erased, as the test reads the component itself.
void Runtime::compactComponents() {
    if (!componentsDirty_) return;
    auto dead = [](Component* c) { return c->destroyed_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), dead),
                      components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    buildQueue_.erase(std::remove_if(buildQueue_.begin(), buildQueue_.end(), dead),
                      buildQueue_.end());
    componentsDirty_ = false;
}

void Runtime::flushDestroyed() {
    // Repeats because an onDestroy hook may call destroy, which queues more. The queue is moved
    // out first so that those additions do not alter the batch being worked on.
    while (!destroyQueue_.empty()) {
        // An object may already be gone with an ancestor queued before it.
        auto q = std::move(destroyQueue_);
        destroyQueue_.clear();
        destroyBatch(q);
    }
}

// ---------------------------------------------------------------- lifecycle

void Runtime::componentAttached(Component* c) {
    c->seq_ = nextComponentSeq_++;
    uint32_t slot;
    // A reused slot keeps the generation that releaseSlot raised, so a pair noted for its former
    // component no longer matches.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].component = c;
    c->slot_ = slot;
    c->slotGeneration_ = slots_[slot].generation;
    c->slotRuntime_ = serial_;
    components_.push_back(c);
    // During a build the object may still lack children, siblings or settings, so waking waits
    // until the outermost BuildScope closes.
    if (buildDepth_ > 0)
        buildQueue_.push_back(c);
    else
        wake(c);
}

// Can be called again for the same component: awoken_ keeps awake to one call, and live_ keeps
// onEnable to one call for each time it is switched on. A disabled component on an active object
// still gets awake, but not onEnable.
void Runtime::wake(Component* c) {
    if (c->destroyed_ || !c->object_->activeInHierarchy() || c->object_->pendingDestroy_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
        // awake may have destroyed the component or switched its object off, in which case
        // onEnable must not follow.
        if (c->destroyed_ || !c->object_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->live_) {
        c->live_ = true;
        c->onEnable();
        // A first enabling waits for runStarts, so start comes before any phase call. A component
        // re-enabled after its start goes straight back to the phase lists, unless onEnable has
        // just turned it off.
        if (!c->started_)
            pendingStart_.push_back(c);
        else if (c->live_)
            joinPhases(c);
    }
}

void Runtime::activate(Object* o) {
    WalkLock lock(*this);
    // Parent first: a parent's onEnable runs before its children's.
    std::vector<Component*> comps;
    std::vector<Object*> stack{o};
    std::vector<Object*> order;
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        // An object switched off itself hides its whole subtree, so nothing below it is collected.
        if (!x->activeSelf_) continue;
        order.push_back(x);
        // Pushed in reverse so that the first child is popped first and siblings wake in their own
        // order.
        for (auto it = x->children_.rbegin(); it != x->children_.rend(); ++it) stack.push_back(*it);
    }
    // The components are collected before any is woken, because a hook may add children or
    // components and change the lists being read.
    for (Object* x : order)
        for (auto& c : x->components_) comps.push_back(c.get());
    if (buildDepth_ > 0) {
        for (Component* c : comps) buildQueue_.push_back(c);
        return;
    }
    for (Component* c : comps) wake(c);
}

void Runtime::deactivate(Object* o) {
    WalkLock lock(*this);
    // Child first.
    std::vector<Object*> order;
    std::vector<Object*> stack{o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        order.push_back(x);
        for (Object* c : x->children_) stack.push_back(c);
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& cp : (*it)->components_) {
            Component* c = cp.get();
            if (c->live_ && !c->destroyed_) {
                // Cleared before the hook, so the walks already skip the component. Its list entry
                // stays until compactPhases; if it is switched on again before then, its inLists_
                // bit keeps joinPhases from adding it twice.
                c->live_ = false;
                phasesDirty_ = true;
                c->onDisable();
            }
        }
}

Runtime::BuildScope::BuildScope(Runtime& rt) : rt_(rt) {
    ++rt_.buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
    // Only the outermost scope wakes anything, so templates instantiated while a scene is being
    // built wait for the whole scene.
    if (--rt_.buildDepth_ > 0) return;
    WalkLock lock(rt_);
    // The depth is 0 by now, so a component attached by one of these hooks wakes at once. Moving
    // the queue out leaves an empty one for an instantiate called from a hook, which then drains
    // its own components before it returns.
    while (!rt_.buildQueue_.empty()) {
        auto q = std::move(rt_.buildQueue_);
        rt_.buildQueue_.clear();
        for (size_t i = 0; i < q.size(); ++i) rt_.wake(q[i]);
    }
}

void Runtime::runStarts() {
    if (pendingStart_.empty()) return;
    // Components enabled by a start hook land in the fresh queue and wait for the next runStarts.
    auto q = std::move(pendingStart_);
    pendingStart_.clear();
    WalkLock lock(*this);
    for (Component* c : q) {
        // One turned off before its start is dropped here and queued again by wake when it is
        // re-enabled. Off and on again within a frame can queue it twice; started_ stops the
        // second start.
        if (c->destroyed_ || c->started_ || !c->live_) continue;
        c->started_ = true;
        c->start();
        if (c->live_ && !c->destroyed_) joinPhases(c);
    }
}

bool Runtime::wantsPhase(const Component* c, unsigned phase) {
    switch (phase) {
        case 1:
            return c->wantsFixedUpdate_;
        case 2:
            return c->wantsUpdate_;
        default:
            return c->wantsLateUpdate_;
    }
}

void Runtime::joinPhases(Component* c) {
    auto bySeq = [](const Component* a, const Component* b) { return a->seq_ < b->seq_; };
    std::vector<Component*>* lists[] = {&fixedList_, &updateList_, &lateList_};
    const Phase phases[] = {kFixed, kUpdate, kLate};
    for (int i = 0; i < 3; ++i) {
        if ((c->inLists_ & phases[i]) || !wantsPhase(c, phases[i])) continue;
        auto& list = *lists[i];
        // Lists stay sorted by seq_, the order of attachment, even when a component joins late.
        auto at = std::lower_bound(list.begin(), list.end(), c, bySeq);
        size_t pos = static_cast<size_t>(at - list.begin());
        list.insert(at, c);
        c->inLists_ |= phases[i];
        // Joining behind the walk's position waits for the next phase, as it would in a walk
        // over every component in creation order; joining ahead of it is reached this phase.
        if (walking_ == &list && pos < walkIndex_) ++walkIndex_;
    }
}

void Runtime::compactPhases() {
    std::vector<Component*>* lists[] = {&fixedList_, &updateList_, &lateList_};
    const Phase phases[] = {kFixed, kUpdate, kLate};
    for (int i = 0; i < 3; ++i) {
        auto& list = *lists[i];
        size_t keep = 0;
        for (size_t j = 0; j < list.size(); ++j) {
            Component* c = list[j];
            if (!c->destroyed_ && c->live_ && c->started_ && wantsPhase(c, phases[i])) {
                // Entries are shifted down in their existing order, which the binary search in
                // joinPhases depends on.
                list[keep++] = c;
                continue;
            }
            // Clearing the bit lets the component join this list again later; its entries in the
            // other lists are judged separately.
            c->inLists_ &= static_cast<unsigned char>(~phases[i]);
            if (walking_ == &list && j < walkIndex_) --walkIndex_;
        }
        list.resize(keep);
    }
    phasesDirty_ = false;
}

void Runtime::walkPhase(Phase phase) {
    auto& list = phase == kFixed ? fixedList_ : phase == kUpdate ? updateList_ : lateList_;
    WalkLock lock(*this);
    auto* outer = walking_;
    size_t outerIndex = walkIndex_;
    walking_ = &list;
    // walkIndex_ is the next entry to visit; joins and removals during a call keep it in step.
    for (walkIndex_ = 0; walkIndex_ < list.size();) {
        Component* c = list[walkIndex_++];
        // Entries outlive a disable or a lost wish until the next compaction, so each is checked
        // again here.
        if (c->destroyed_ || !c->live_ || !c->started_ || !wantsPhase(c, phase)) continue;
        switch (phase) {
            case kFixed:
                c->fixedUpdate();
                break;
            case kUpdate:
                c->update();
                break;
            case kLate:
                c->lateUpdate();
                break;
        }
        // The default hook turns its own wish off: drop the entry at the next compaction.
        if (!c->destroyed_ && !wantsPhase(c, phase)) phasesDirty_ = true;
    }
    walking_ = outer;
    walkIndex_ = outerIndex;
}

// ---------------------------------------------------------------- frame

void Runtime::fixedStep() {
    clock.fixedTime += Clock::kFixedDelta;
    ++clock.fixedStepCount;
    // A delay asked for by a physics callback counts from the step's own time.
    scheduler.setNow(clock.fixedTime, clock.realTime);
    routines.setNow(clock.fixedTime, clock.realTime, clock.frameCount);
    // Before the physics step, so what the fixedUpdate hooks change is in place when it runs;
    // contacts are reported once the step is complete.
    walkPhase(kFixed);
    physics_->step(Clock::kFixedDelta);
    physics_->dispatchContacts();
}

void Runtime::frame(float realDt) {
    clock.unscaledDeltaTime = realDt;
    clock.deltaTime = realDt * clock.timeScale;
    // Real time ignores the time scale, so waits in real seconds still end while the game is
    // paused at scale 0.
    clock.realTime += realDt;
    clock.time += clock.deltaTime;
    ++clock.frameCount;
    // Delays asked for during this frame count from this frame's time.
    scheduler.setNow(clock.time, clock.realTime);
    routines.setNow(clock.time, clock.realTime, clock.frameCount);

    runStarts();

    // Fixed steps consume scaled time: at time scale 0 none run.
    fixedAccumulator_ += clock.deltaTime;
    int steps = 0;
    // A frame worth 2.5 steps runs two and carries the half over; one worth 10 runs eight and
    // loses the rest. The 1e-7 keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ >= Clock::kFixedDelta - 1e-7 && steps < 8) {
        fixedAccumulator_ -= Clock::kFixedDelta;
        fixedStep();
        ++steps;
    }
    if (steps == 8) fixedAccumulator_ = 0;  // a long hitch: drop the backlog rather than spiral

    // The fixed steps left both clocks at fixedTime; delays asked for from here on must count from
    // the frame's time again.
    scheduler.setNow(clock.time, clock.realTime);
    routines.setNow(clock.time, clock.realTime, clock.frameCount);
    // Again, so components enabled during the fixed steps get their start before this frame's
    // updates. Those enabled in the update walk start next frame.
    runStarts();
    walkPhase(kUpdate);

    scheduler.run(clock.time, clock.realTime);
    routines.run(clock.time, clock.realTime, clock.frameCount);

    walkPhase(kLate);

    tweens.advance(clock.deltaTime, realDt);

    if (onRender) onRender();
    input.endFrame();

    // After rendering and the last walk, so pointers to objects destroyed during the frame stay
    // valid up to this point.
    flushDestroyed();
    if (!pendingScene_.empty()) {
        // Taken out before building, so a loadScene called while the new scene is built is kept
        // for the next frame.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        buildScene(next);
    }
    if (phasesDirty_) compactPhases();
}

// ---------------------------------------------------------------- scenes and templates

void Runtime::registerScene(const std::string& name, SceneFn fn) {
    scenes_[name] = std::move(fn);
}
bool Runtime::hasScene(const std::string& name) const {
    return scenes_.count(name) > 0;
}

std::vector<std::string> Runtime::sceneNames() const {
    std::vector<std::string> v;
    for (auto& [k, _] : scenes_) v.push_back(k);
    return v;
}

// Only notes the name; the switch comes at the end of the frame. The last valid request in a frame
// wins, and an unknown name leaves an earlier request standing.
void Runtime::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        spdlog::error("[scene] no scene named \"{}\"; staying in \"{}\"", name, activeScene_);
        return;
    }
    pendingScene_ = name;
}

// Switches before it returns and drops any pending request. Pointers to objects of the old scene
// are dead afterwards.
void Runtime::loadSceneNow(const std::string& name) {
    if (!hasScene(name)) {
        spdlog::error("[scene] no scene named \"{}\"", name);
        return;
    }
    pendingScene_.clear();
    buildScene(name);
}

void Runtime::unloadSceneObjects() {
    flushDestroyed();
    std::vector<uint64_t> ids;
    // dontDestroyOnLoad counts on root objects only; a child carrying it goes with its root.
    for (Object* o : roots_)
        if (!o->dontDestroyOnLoad) ids.push_back(o->id_);
    destroyBatch(ids);
}

// Needs a registered name, which loadScene and loadSceneNow check, since scenes_[name] would add
// an empty entry for an unknown one.
void Runtime::buildScene(const std::string& name) {
    unloadSceneObjects();
    activeScene_ = name;
    ++sceneLoads_;
    spdlog::info("[scene] loading \"{}\"", name);
    // Opened after the old scene is gone and closed after the build function returns, so the new
    // components wake with the scene complete and activeScene_ already changed.
    BuildScope scope(*this);
    scenes_[name](*this);
}

void Runtime::registerTemplate(const std::string& path, TemplateFn fn) {
    templates_[path] = std::move(fn);
}
bool Runtime::hasTemplate(const std::string& path) const {
    return templates_.count(path) > 0;
}

Object* Runtime::instantiate(const std::string& path, Object* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        spdlog::error("[template] no object template at \"{}\"", path);
        return nullptr;
    }
    // Outside any other build, awake and onEnable have run by the time the caller gets the object,
    // while start waits for runStarts. Inside one, they wait for the outer scope.
    BuildScope scope(*this);
    return it->second(*this, parent);
}

// ---------------------------------------------------------------- queries

static bool liveObject(const Object* o) {
    return o && !o->pendingDestroy();
}

// Depth first, in root and child order, and the first match wins. Without includeInactive an
// inactive object is passed over with everything below it.
Object* Runtime::find(const std::string& name, bool includeInactive) const {
    std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!liveObject(o)) continue;
        if (!includeInactive && !o->activeSelf()) continue;
        if (o->name == name && (includeInactive || o->activeInHierarchy())) return o;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back(*it);
    }
    return nullptr;
}

Object* Runtime::findWithTag(const std::string& tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Runtime::findAllWithTag(const std::string& tag) const {
    std::vector<Object*> out;
    std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Testing activeSelf is enough, because the search never descends through an inactive
        // parent.
        if (!liveObject(o) || !o->activeSelf()) continue;
        if (o->tag == tag) out.push_back(o);
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back(*it);
    }
    return out;
}

// Goes in order of attachment, so among several of a type the oldest that qualifies is returned.
Component* Runtime::findComponent(const std::string& typeName, bool includeInactive) const {
    for (Component* c : components_) {
        if (c->destroyed_ || c->object_->pendingDestroy_) continue;
        if (typeName != c->typeName()) continue;
        if (includeInactive || c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

// A registered instance wins even if it is inactive; after that an active component is preferred
// to an inactive one.
Component* Runtime::resolve(const std::string& typeName) const {
    auto it = staticInstances_.find(typeName);
    if (it != staticInstances_.end() && !it->second->destroyed_) return it->second;
    if (Component* c = findComponent(typeName, false)) return c;
    return findComponent(typeName, true);
}

void Runtime::setStaticInstance(const std::string& typeName, Component* c) {
    staticInstances_[typeName] = c;
}

void Runtime::clearStaticInstance(const std::string& typeName, Component* c) {
    auto it = staticInstances_.find(typeName);
    // Only if c is still the registered one, so an instance that leaves late does not remove its
    // successor.
    if (it != staticInstances_.end() && it->second == c) staticInstances_.erase(it);
}

void Runtime::addStaticReset(const std::string& key, std::function<void()> reset) {
    // Registering a key again replaces its function, so shutdown runs one reset per key.
    staticResets_[key] = std::move(reset);
}

// ---------------------------------------------------------------- misc

int Runtime::randomInt(int minInclusive, int maxExclusive) {
    // An empty range returns its lower bound without drawing from rng_, so the seeded sequence
    // does not advance. randomInt(0, 3) gives 0, 1 or 2; randomInt(5, 5) gives 5.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(rng_);
}

float Runtime::randomFloat(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(rng_);
}

// The outputs are written only on success, and both pointers must be valid. Slot 0 means no slot.
bool Runtime::slotOf(const Component* c, uint32_t* slot, uint32_t* generation) const {
    if (!c || c->slotRuntime_ != serial_ || c->slot_ == 0 || c->slot_ >= slots_.size())
        return false;
    if (slots_[c->slot_].component != c) return false;
    *slot = c->slot_;
    *generation = c->slotGeneration_;
    return true;
}

Component* Runtime::componentInSlot(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    // Once slot 5 of generation 3 is released its generation is 4, so a lookup with (5, 3) gives
    // null even after another component has moved in.
    if (s.generation != generation || !s.component || s.component->destroyed_) return nullptr;
    return s.component;
}

void Runtime::releaseSlot(Component* c) {
    uint32_t slot = c->slot_;
    if (slot == 0 || slot >= slots_.size() || slots_[slot].component != c) return;
    slots_[slot].component = nullptr;
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
    // Makes a second release of the same component do nothing, so a slot cannot enter freeSlots_
    // twice.
    c->slot_ = 0;
}

std::vector<std::string> Runtime::dumpPending() const {
    std::vector<std::string> out = scheduler.dump();
    for (auto& s : routines.dump()) out.push_back(s);
    for (auto& s : tweens.dump()) out.push_back(s);
    return out;
}

void Runtime::shutdown() {
    flushDestroyed();
    std::vector<uint64_t> ids;
    // Every root goes this time, those marked dontDestroyOnLoad included.
    for (Object* o : roots_) ids.push_back(o->id_);
    destroyBatch(ids);
    // Cleared after the objects, since their last hooks may still have queued work.
    scheduler.clear();
    routines.clear();
    tweens.clear();
    staticInstances_.clear();
    // The resets come after every onDestroy of the batch, so those hooks still see the static
    // state they rely on.
    for (auto& [key, reset] : staticResets_) reset();
    staticResets_.clear();
    pendingScene_.clear();
    activeScene_.clear();
}
