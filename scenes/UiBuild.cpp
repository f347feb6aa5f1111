/*
 * Turns the layout values of a UiDef into objects with their components, in a 1280 by 720
 * reference space. Pictures, full-screen covers and buttons are all built on uiPanel, and place is
 * the one step that copies a UiDef onto an object. World shapes are separate: they take a position
 * and a turn instead of a UiDef.
 */
#include "scenes/UiBuild.hpp"

#include "engine/Runtime.hpp"
#include "engine/Widgets.hpp"

Object* uiCanvas(Runtime& rt, const std::string& name, int sortingOrder) {
    Object* o = rt.createUi(name);
    // With the root pinned at the top left, a child anchored at {0, 0} counts its position from
    // the screen's corner.
    o->rect.anchor = {0, 0};
    o->rect.pivot = {0, 0};
    o->rect.size = {1280, 720};
    o->add<Canvas>()->sortingOrder = sortingOrder;
    return o;
}

static void place(Object* o, const UiDef& d) {
    o->rect.anchor = d.anchor;
    o->rect.anchoredPosition = d.pos;
    o->rect.size = d.size;
    o->rect.pivot = d.pivot;
    // Only hiding needs a call; a UiDef left active does not touch the object's state.
    if (!d.active) o->setActive(false);
}

Object* uiPanel(Runtime& rt, const std::string& name, Object* parent, const UiDef& d) {
    Object* o = rt.createUi(name, parent);
    place(o, d);
    auto* im = o->add<Image>();
    im->color = d.color;
    return o;
}

Object* uiFullscreen(Runtime& rt, const std::string& name, Object* parent, Color color,
                     bool active) {
    UiDef d;
    d.anchor = {0, 0};
    d.pivot = {0, 0};
    d.size = {1280, 720};
    d.color = color;
    d.active = active;
    return uiPanel(rt, name, parent, d);
}

Text* uiText(Runtime& rt, const std::string& name, Object* parent, const std::string& text,
             const UiDef& d, int fontSize) {
    Object* o = rt.createUi(name, parent);
    place(o, d);
    auto* t = o->add<Text>();
    t->text = text;
    t->color = d.color;
    t->fontSize = fontSize;
    return t;
}

Image* uiImage(Runtime& rt, const std::string& name, Object* parent, const UiDef& d) {
    return uiPanel(rt, name, parent, d)->get<Image>();
}

Button* uiButton(Runtime& rt, const std::string& name, Object* parent, const std::string& label,
                 const std::string& op, const UiDef& d) {
    Object* o = uiPanel(rt, name, parent, d);
    auto* b = o->add<Button>();
    if (!op.empty()) b->bind(op);
    // The label is a child with the button's own size, pinned to its top left corner, so it covers
    // the button exactly and moves and hides with it. An empty label makes no text object.
    if (!label.empty()) {
        UiDef td;
        td.anchor = {0, 0};
        td.pivot = {0, 0};
        td.size = d.size;
        td.color = Color::black();
        uiText(rt, name + "Label", o, label, td, 24);
    }
    return b;
}

Object* worldShape(Runtime& rt, const std::string& name, Object* parent, Vec3 pos, float yaw,
                   Shape::Kind kind, Vec2 size, Color color, int order) {
    Object* o = rt.create(name, parent);
    o->localPosition = pos;
    o->localRotation = Quat::yaw(yaw);
    auto* s = o->add<Shape>();
    s->kind = kind;
    s->size = size;
    s->color = color;
    s->order = order;
    return o;
}
