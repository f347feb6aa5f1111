/*
 * Keeps the object tree with its activation, transforms and components, and reports changes to the
 * current Runtime when there is one. An object is active in the hierarchy only while it and all
 * its ancestors are switched on, so setActive and setParent notify the runtime only when that
 * combined state changes. Stored transforms are local; world values are computed through the
 * parents on each call, and the world setters convert back.
 */
#include "engine/Object.hpp"

#include <algorithm>
#include <cassert>

#include "engine/Runtime.hpp"

Object::Object(std::string n) : name(std::move(n)) {}
Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    // Under an inactive parent only the flag changes: the object was and stays inactive in the
    // hierarchy, so the runtime is not told.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = on;
    if (parentActive && !pendingDestroy_) propagateActivation(on);
}

void Object::propagateActivation(bool becameActive) {
    if (auto* r = Runtime::current()) {
        if (becameActive)
            r->activate(this);
        else
            r->deactivate(this);
    }
}

void Object::setParent(Object* p, bool keepWorld) {
    if (p == parent_) return;
    for (Object* a = p; a; a = a->parent_)
        assert(a != this && "an object cannot become its own ancestor");
    // World pose and activity must be read before the links change, since all three are computed
    // through the old parent.
    Vec3 wp = position();
    Quat wr = rotation();
    bool wasActive = activeInHierarchy();
    auto* r = Runtime::current();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else if (r) {
        auto& roots = r->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    parent_ = p;
    if (p)
        p->children_.push_back(this);
    else if (r)
        r->roots_.push_back(this);
    // Runs after parent_ is set, because both setters convert through the new parent. Scale is not
    // compensated.
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !pendingDestroy_) propagateActivation(nowActive);
}

Object* Object::child(int i) const {
    if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
    return children_[i];
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

Object* Object::findChild(const std::string& n) const {
    for (Object* c : children_)
        if (c->name == n) return c;
    return nullptr;
}

Object* Object::findDeep(const std::string& n) const {
    for (Object* c : children_) {
        if (c->name == n) return c;
        if (Object* d = c->findDeep(n)) return d;
    }
    return nullptr;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Vec3 Object::position() const {
    if (!parent_) return localPosition;
    return parent_->transformPoint(localPosition);
}

// Applies scale, then rotation, then translation, and repeats this at each parent. With scale 2,
// no rotation and localPosition (5, 0, 0), local (1, 0, 0) becomes (2, 0, 0), then (7, 0, 0).
Vec3 Object::transformPoint(Vec3 local) const {
    Vec3 s{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 p = localRotation.rotate(s) + localPosition;
    return parent_ ? parent_->transformPoint(p) : p;
}

void Object::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 pp = parent_->position();
    Quat pr = parent_->rotation();
    Quat inv{pr.w, -pr.x, -pr.y, -pr.z};
    Vec3 l = inv.rotate(world - pp);
    Vec3 ps = parent_->localScale;  // scale of the direct parent only; nested scales stay rare
    // A zero scale axis is left undivided. For a root parent at x 10 with scale 2 and no rotation,
    // world x 14 gives l.x 4 and local x 2.
    localPosition = {ps.x ? l.x / ps.x : l.x, ps.y ? l.y / ps.y : l.y, ps.z ? l.z / ps.z : l.z};
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Object::setRotation(Quat world) {
    if (!parent_) {
        localRotation = world;
        return;
    }
    Quat pr = parent_->rotation();
    Quat inv{pr.w, -pr.x, -pr.y, -pr.z};
    localRotation = inv * world;
}

ScreenRect Object::screenRect() const {
    ScreenRect pr{0, 0, 1280, 720};
    if (parent_ && parent_->isUi) pr = parent_->screenRect();
    // The default rect on the bare canvas has its anchor at (640, 360) and its corner at (590,
    // 310). The absolute scale keeps a mirrored width positive, as ScreenRect::contains needs.
    float w = rect.size.x * std::fabs(rect.scale.x), h = rect.size.y * std::fabs(rect.scale.y);
    float ax = pr.x + rect.anchor.x * pr.w + rect.anchoredPosition.x;
    float ay = pr.y + rect.anchor.y * pr.h + rect.anchoredPosition.y;
    return {ax - rect.pivot.x * w, ay - rect.pivot.y * h, w, h};
}

bool learnComponentKind(ComponentKinds& kinds, const Component& c, bool (*cast)(const Component*)) {
    const std::type_info* t = &typeid(c);
    int start = componentKindSlot(t);
    // Linear probing with wrap-around: from 62 it tries 62, 63, 0. Entries are not removed here,
    // so the first empty slot proves the class is new.
    for (int k = 0; k < ComponentKinds::kSlots; ++k) {
        int i = (start + k) % ComponentKinds::kSlots;
        if (kinds.type[i] == t) return kinds.is[i];
        if (!kinds.type[i]) {
            kinds.is[i] = cast(&c);
            kinds.type[i] = t;
            return kinds.is[i];
        }
    }
    return cast(&c);  // the table is full: this class is asked every time
}

Component* Object::getByTypeName(const std::string& t) const {
    for (auto& c : components_)
        if (t == c->typeName()) return c.get();
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (auto* r = Runtime::current()) r->componentAttached(raw);
}

Component::~Component() {
    if (!slot_) return;
    // Slot numbers belong to the runtime that issued them; the serial check keeps a late
    // destructor from releasing a slot of another runtime.
    if (auto* r = Runtime::current(); r && r->serial() == slotRuntime_) r->releaseSlot(this);
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    auto* r = Runtime::current();
    if (!r || !object_ || !awoken_ || destroyed_) return;
    if (on && object_->activeInHierarchy() && !live_) {
        // Set before the hook, so a setEnabled(false) made inside onEnable finds the component
        // live and runs onDisable; for a started component the check below then skips joinPhases.
        live_ = true;
        onEnable();
        if (!started_)
            r->pendingStart_.push_back(this);
        else if (live_ && !destroyed_)
            r->joinPhases(this);
    } else if (!on && live_) {
        live_ = false;
        r->phasesDirty_ = true;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && !destroyed_;
}
