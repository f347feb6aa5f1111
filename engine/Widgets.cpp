/*
 * Holds the behaviour of the UI widgets and decides which button a screen point hits. Setters
 * store a value and then run a copy of the handler list, so a handler may change the list while it
 * runs. CanvasGroups on an object or its ancestors decide its alpha and whether it can be pressed.
 * uiDrawList() gives the back-to-front order, and hitTestButton() walks the same list backwards,
 * so clicks agree with what is drawn on top.
 */
#include "engine/Widgets.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Describe.hpp"
#include "engine/Object.hpp"
#include "engine/Runtime.hpp"

void Text::describe(Describe& d) {
    d.field("text", text);
    d.field("color", color);
    d.field("fontSize", fontSize);
}

void Image::setNativeSize() {
    if (object()) object()->rect.size = nativeSize;
}

void Image::describe(Describe& d) {
    d.field("sprite", sprite);
    d.field("fillAmount", fillAmount);
    d.field("color", color);
}

void CanvasGroup::describe(Describe& d) {
    d.field("alpha", alpha);
    d.field("interactable", interactable);
    d.field("blocksRaycasts", blocksRaycasts);
}

// Alphas multiply up the tree: a group at 0.5 inside another at 0.5 shows at 0.25, and a single 0
// hides everything below it.
float effectiveAlpha(const Object& o) {
    float a = 1.0f;
    for (const Object* x = &o; x; x = x->parent())
        if (auto* g = x->get<CanvasGroup>()) a *= g->alpha;
    return a;
}

// One enabled group with interactable off vetoes the press, however far up it sits; an inner group
// cannot lift that.
bool groupsAllowInteraction(const Object& o) {
    for (const Object* x = &o; x; x = x->parent())
        if (auto* g = x->get<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool groupsBlockRaycasts(const Object& o) {
    for (const Object* x = &o; x; x = x->parent())
        if (auto* g = x->get<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

bool Button::canBePressed() const {
    return interactable && isActiveAndEnabled() && groupsAllowInteraction(*object()) &&
           groupsBlockRaycasts(*object());
}

bool Button::click() {
    if (!canBePressed()) return false;
    invoke();
    return true;
}

// Checks nothing itself; click() is the guarded way in. Handlers run first, then the bound
// operations in order.
void Button::invoke() {
    // Copy first: a handler may load a scene or rewire this very button.
    auto ops = boundOps;
    auto fns = onClick;
    for (auto& f : fns) f();
    for (const std::string& spec : ops) {
        // A spec such as "VehicleCamera.setMode 2" splits at the first space and the first dot
        // into component, operation and argument. The component is looked up at press time, and
        // one that fails does not stop the rest.
        std::string target = spec, arg;
        if (auto sp = spec.find(' '); sp != std::string::npos) {
            target = spec.substr(0, sp);
            arg = spec.substr(sp + 1);
        }
        auto dot = target.find('.');
        if (dot == std::string::npos) continue;
        Component* c = rt().resolve(target.substr(0, dot));
        if (!c) {
            spdlog::warn("[ui] button \"{}\": no live {} for {}", object()->name,
                         target.substr(0, dot), spec);
            continue;
        }
        Describe d = describeOf(*c);
        const Describe::Op* op = d.findOp(target.substr(dot + 1));
        if (!op || !callOp(*op, arg))
            spdlog::warn("[ui] button \"{}\": {} cannot be called", object()->name, spec);
    }
}

void Button::describe(Describe& d) {
    d.field("interactable", interactable);
    d.field("icon", icon);
    // Goes through click(), so a call by name obeys the same conditions as a press.
    d.op("onClick", [this] { click(); });
}

void Scrollbar::setValue(float v) {
    v = clamp01(v);
    // An unchanged value notifies nobody, which also ends the loop when a handler writes the same
    // value back.
    if (v == value) return;
    value = v;
    auto cbs = onValueChanged;
    for (auto& f : cbs) f(value);
}

void Scrollbar::describe(Describe& d) {
    d.field("value", value);
    d.field("size", size);
    d.opFloat("setValue", [this](float v) { setValue(v); });
}

void InputField::setText(const std::string& t) {
    std::string v = t;
    // A limit of 0 or less means no limit; with a limit of 5, "parking" is stored as "parki".
    if (characterLimit > 0 && static_cast<int>(v.size()) > characterLimit) v.resize(characterLimit);
    if (v == text) return;
    text = v;
    auto cbs = onValueChanged;
    for (auto& f : cbs) f(text);
}

void InputField::typeText(const std::string& t) {
    // interactable holds back typing and backspace, while setText() still writes from code.
    if (!interactable) return;
    setText(text + t);
}

void InputField::backspace() {
    if (!interactable || text.empty()) return;
    std::string v = text;
    // Drop one whole UTF-8 character.
    size_t i = v.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(v[i]) & 0xC0) == 0x80) --i;
    // For "a" and a two-byte character, i steps from 2 back to 1, and the resize leaves "a".
    v.resize(i);
    setText(v);
}

void InputField::endEdit() {
    // Focus is dropped before the handlers run, so a handler that sets it again is not overruled.
    focused = false;
    auto cbs = onEndEdit;
    for (auto& f : cbs) f(text);
}

void InputField::describe(Describe& d) {
    d.field("text", text);
    d.opString("setText", [this](const std::string& s) { setText(s); });
    d.op("endEdit", [this] { endEdit(); });
}

// ---------------------------------------------------------------- draw order and hit test

namespace {
// An object draws at the sorting order of the outermost Canvas above it (or on it), 0 without one.
// The order is handed down while the tree is walked, once per object: this list is asked for
// every frame (key routing, drawing, clicks).
struct Drawn {
    int order;
    Object* object;
};

// An inactive or dying object takes its whole subtree out. Parents go in before their children, so
// children draw over them, and non-UI objects are still walked because UI may hang below them.
void collect(Object* o, int order, bool underCanvas, std::vector<Drawn>& out) {
    if (!o->activeSelf() || o->pendingDestroy()) return;
    if (!underCanvas)
        if (auto* c = o->get<Canvas>()) {
            order = c->sortingOrder;
            underCanvas = true;
        }
    if (o->isUi) out.push_back({order, o});
    for (Object* c : o->children()) collect(c, order, underCanvas, out);
}
}  // namespace

std::vector<Object*> uiDrawList(Runtime& rt) {
    std::vector<Drawn> drawn;
    for (Object* r : rt.roots()) collect(r, 0, false, drawn);
    // The sort must be stable: objects of equal order keep their tree order, which decides who
    // covers whom.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.order < b.order; });
    std::vector<Object*> out;
    out.reserve(drawn.size());
    for (const Drawn& d : drawn) out.push_back(d.object);
    return out;
}

Button* hitTestButton(Runtime& rt, float x, float y) {
    auto list = uiDrawList(rt);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Object* o = *it;
        if (!o->screenRect().contains(x, y)) continue;
        if (!groupsBlockRaycasts(*o)) continue;
        // A button that cannot be pressed still ends the search, so the click does not fall
        // through to one beneath it.
        if (auto* b = o->get<Button>(); b && b->isActiveAndEnabled())
            return b->canBePressed() ? b : nullptr;
        // A shown picture that catches rays blocks what lies below it.
        if (auto* im = o->get<Image>();
            im && im->enabled() && im->raycastTarget && effectiveAlpha(*o) > 0)
            return nullptr;
    }
    return nullptr;
}
