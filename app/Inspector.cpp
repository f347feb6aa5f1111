/*
 * Lists the components of the running game beside the fields of one chosen component, and turns
 * mouse input into a selection and scroll offsets. Drawing and pressing each rebuild the list from
 * the runtime's roots, so the raw component pointers in it serve only within that call. What lasts
 * between calls is an object id with a type name, looked up again in the fresh list. Scrolling
 * knows no list lengths and stops only at zero; drawing then applies the upper limits.
 */
#include "app/Inspector.hpp"

#include <algorithm>

#include "app/Renderer.hpp"
#include "engine/Describe.hpp"
#include "engine/Runtime.hpp"

namespace {
// Reference units of a 1280 x 720 canvas: the field panel ends at 830 + 450 = 1280, and the gap
// from 430 to 830 stays uncovered.
constexpr float kListW = 430, kFieldX = 830, kFieldW = 450, kRow = 22, kTop = 40;
constexpr int kFont = 15;

// Depth first, parent before children. An object awaiting destruction is left out with its whole
// subtree.
void walk(Object* o, const std::string& prefix, std::vector<Inspector::Entry>& out) {
    if (o->pendingDestroy()) return;
    std::string path = prefix.empty() ? o->name : prefix + "/" + o->name;
    bool shown = o->activeInHierarchy();
    for (auto& c : o->components())
        out.push_back({o->id(), path, c->typeName(), shown && c->enabled(), c.get()});
    for (Object* ch : o->children()) walk(ch, path, out);
}

int rowsVisible() {
    // (720 - 40 - 10) / 22 is 30.45, cut to 30 whole rows.
    return static_cast<int>((720 - kTop - 10) / kRow);
}
}  // namespace

std::vector<Inspector::Entry> Inspector::listComponents(Runtime& rt) {
    std::vector<Entry> out;
    for (Object* r : rt.roots()) walk(r, "", out);
    return out;
}

std::vector<Inspector::Line> Inspector::describeLines(Component& c) {
    std::vector<Line> out;
    Describe d = describeOf(c);
    for (auto& f : d.fields) out.push_back({f.name, fieldText(f)});
    for (auto& op : d.ops) {
        const char* arg = op.arg == Describe::ArgKind::Int      ? "(int)"
                          : op.arg == Describe::ArgKind::Float  ? "(float)"
                          : op.arg == Describe::ArgKind::String ? "(text)"
                                                                : "()";
        out.push_back({"op " + op.name, arg});
    }
    return out;
}

Component* Inspector::selected(Runtime& rt, const std::vector<Entry>& list) const {
    (void)rt;
    // Matching by id and type never touches a stored pointer, so a component that has gone gives
    // null.
    for (auto& e : list)
        if (e.objectId == selObject_ && e.typeName == selType_) return e.component;
    return nullptr;
}

void Inspector::draw(Renderer& r, Runtime& rt) {
    if (!visible_) return;
    auto list = listComponents(rt);
    int rows = rowsVisible();
    // The inner max keeps the upper bound from going below zero when the list is short, as clamp
    // requires. With 100 entries and 30 rows the last offset is 70.
    listScroll_ = std::clamp(listScroll_, 0, std::max(0, static_cast<int>(list.size()) - rows));

    r.fillRect({0, 0, kListW, 720}, {0.05f, 0.06f, 0.08f, 0.86f});
    r.text("Inspector: " + rt.activeScene() + "  (" + std::to_string(list.size()) +
               " components; " + (rendererName.empty() ? "" : "renderer " + rendererName + "; ") +
               "wheel scrolls, click shows fields, F1 closes)",
           {8, 6, kListW - 16, 28}, kFont, {1, 0.85f, 0.3f, 1}, Renderer::HAlign::Left, true,
           false);
    for (int i = 0; i < rows && listScroll_ + i < static_cast<int>(list.size()); ++i) {
        const Entry& e = list[listScroll_ + i];
        float y = kTop + i * kRow;
        bool sel = e.objectId == selObject_ && e.typeName == selType_;
        if (sel) r.fillRect({0, y, kListW, kRow}, {0.2f, 0.35f, 0.6f, 0.9f});
        Color c = e.active ? Color{0.92f, 0.92f, 0.95f, 1} : Color{0.5f, 0.5f, 0.55f, 1};
        r.text(e.typeName + "  " + e.path, {8, y, kListW - 16, kRow}, kFont, c,
               Renderer::HAlign::Left, false, false);
    }

    Component* c = selected(rt, list);
    // The selection itself is kept; just the panel is not drawn.
    if (!c) return;
    auto lines = describeLines(*c);
    fieldScroll_ = std::clamp(fieldScroll_, 0, std::max(0, static_cast<int>(lines.size()) - rows));
    r.fillRect({kFieldX, 0, kFieldW, 720}, {0.05f, 0.06f, 0.08f, 0.86f});
    r.text(selType_ + " on " + (c->object() ? c->object()->name : std::string("?")),
           {kFieldX + 8, 6, kFieldW - 16, 28}, kFont, {1, 0.85f, 0.3f, 1}, Renderer::HAlign::Left,
           true, false);
    for (int i = 0; i < rows && fieldScroll_ + i < static_cast<int>(lines.size()); ++i) {
        const Line& l = lines[fieldScroll_ + i];
        float y = kTop + i * kRow;
        // A longer value is cut to 57 bytes plus three dots, 60 in all.
        std::string v = l.value.size() > 60 ? l.value.substr(0, 57) + "..." : l.value;
        r.text(l.name + " = " + v, {kFieldX + 8, y, kFieldW - 16, kRow}, kFont,
               {0.85f, 0.95f, 0.85f, 1}, Renderer::HAlign::Left, false, false);
    }
}

bool Inspector::press(Runtime& rt, Vec2 at) {
    if (!visible_) return false;
    auto list = listComponents(rt);
    // The field panel eats its clicks, while it is there: once its component has gone, the game
    // underneath gets them again.
    if (at.x >= kFieldX) return selected(rt, list) != nullptr;
    if (at.x < 0 || at.x > kListW) return false;
    // At y = 95 this is 55 / 22, so row 2. The cast rounds towards zero, so y = 30 also gives row
    // 0; the kTop test below keeps title clicks from selecting.
    int row = static_cast<int>((at.y - kTop) / kRow);
    int i = listScroll_ + row;
    if (at.y >= kTop && row < rowsVisible() && i < static_cast<int>(list.size())) {
        selObject_ = list[i].objectId;
        selType_ = list[i].typeName;
        fieldScroll_ = 0;
    }
    // Title and blank rows take the click too, leaving the selection alone.
    return true;
}

void Inspector::scroll(Vec2 at, int wheelSteps) {
    if (!visible_) return;
    // Positive steps move towards the top, three rows each: offset 10 with 2 steps becomes 4.
    if (at.x >= kFieldX)
        fieldScroll_ = std::max(0, fieldScroll_ - wheelSteps * 3);
    else
        listScroll_ = std::max(0, listScroll_ - wheelSteps * 3);
}
