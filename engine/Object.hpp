#pragma once
// A game object: name, tag, activation, a 3D transform with parent/children, optional UI rectangle,
// and the components that give it behaviour. Objects are owned by the Runtime; create them with
// Runtime::create and remove them with Runtime::destroy (deferred to the end of the frame).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

// Rectangle of a UI object in reference pixels of the 1280 x 720 canvas. The anchor is a point of
// the parent rectangle (0..1 each axis, y down); anchoredPosition offsets the pivot from it.
struct RectTransform {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};  // x may be negative for a mirrored layout
};

// Screen rectangle resolved through the parents, in reference pixels (y down).
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};

// Which concrete component classes are of a wanted type, learnt one class at a time, so a lookup
// pays for a dynamic_cast once per class it meets instead of once per component it walks past.
// Being a type depends on the class alone; a table is kept per wanted type. The runtime is used
// from one thread (as Runtime::current is), and so are these tables.
struct ComponentKinds {
    static constexpr int kSlots = 64;
    const std::type_info* type[kSlots] = {};
    bool is[kSlots] = {};
};
// The slot a class starts its search from.
inline int componentKindSlot(const std::type_info* t) {
    auto bits = reinterpret_cast<std::uintptr_t>(t) >> 3;
    return static_cast<int>((bits * 0x9E3779B97F4A7C15ull) >> 58);  // 64 slots
}
// Finds a class that shares its first slot, or asks cast about a new one and keeps the answer
// while there is room.
bool learnComponentKind(ComponentKinds& kinds, const Component& c, bool (*cast)(const Component*));
inline bool componentIsKind(ComponentKinds& kinds, const Component& c,
                            bool (*cast)(const Component*)) {
    const std::type_info* t = &typeid(c);
    int i = componentKindSlot(t);
    if (kinds.type[i] == t) return kinds.is[i];
    return learnComponentKind(kinds, c, cast);
}
template <class T>
struct ComponentKindsOf {
    static bool cast(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
    static inline ComponentKinds table;
};

// The component as a T when it is one (a derived class counts), else null.
template <class T>
T* componentAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        using Kinds = ComponentKindsOf<std::remove_cv_t<T>>;
        return componentIsKind(Kinds::table, *c, &Kinds::cast) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);  // an interface beside Component
    }
}

class Object {
  public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    uint64_t id() const { return id_; }

    // Activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // Hierarchy
    Object* parent() const { return parent_; }
    void setParent(Object* parent, bool keepWorld = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int i) const;
    const std::vector<Object*>& children() const { return children_; }
    int siblingIndex() const;
    Object* findChild(const std::string& childName) const;  // direct child by name
    Object* findDeep(const std::string& childName) const;   // any descendant by name
    Object* root();

    // Transform (local values relative to the parent; world values through the parents)
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 transformPoint(Vec3 local) const;

    // UI rectangle (only meaningful for objects with isUi set)
    bool isUi = false;
    RectTransform rect;
    ScreenRect screenRect() const;

    // Survives scene loads (set on a root object).
    bool dontDestroyOnLoad = false;
    bool pendingDestroy() const { return pendingDestroy_; }

    // Components
    template <class T, class... A>
    T* add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // The first component, in the order they were added, that is a T (a derived class counts).
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* p = componentAs<T>(c.get())) return p;
        return nullptr;
    }
    // This object or any descendant (includeInactive decides whether inactive ones count).
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        return firstBelow<T>(includeInactive);
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy()) return;
        allBelow<T>(out, includeInactive);
    }
    Component* getByTypeName(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Runtime;
    // The walks below an object already known to count: a child is active in the hierarchy
    // exactly when it is active itself, so no child climbs back up its parents.
    template <class T>
    T* firstBelow(bool includeInactive) const {
        if (auto* p = get<T>()) return p;
        for (Object* ch : children_)
            if (includeInactive || ch->activeSelf_)
                if (auto* p = ch->firstBelow<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    void allBelow(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (auto* p = componentAs<T>(c.get())) out.push_back(p);
        for (Object* ch : children_)
            if (includeInactive || ch->activeSelf_) ch->allBelow<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c);
    void propagateActivation(bool becameActive);

    uint64_t id_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool tornDown_ = false;  // its onDestroy hooks have run; the memory goes with the batch
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};
