#pragma once
// Small builders for scene layouts, the way an editor places widgets: each returns the widget it
// made, on an object named after the field it will fill.
#include <string>

#include "engine/Math.hpp"
#include "engine/Shape.hpp"

class Runtime;
class Object;
class Text;
class Image;
class Button;

struct UiDef {
    Vec2 anchor{0.5f, 0.5f};  // point of the parent (0..1, y down)
    Vec2 pos{0, 0};           // offset of the pivot from the anchor, reference pixels
    Vec2 size{200, 60};
    Vec2 pivot{0.5f, 0.5f};
    Color color{1, 1, 1, 1};
    bool active = true;
};

// A UI root drawn above the world; order decides which root is on top.
Object* uiCanvas(Runtime& rt, const std::string& name, int sortingOrder = 0);
Object* uiPanel(Runtime& rt, const std::string& name, Object* parent, const UiDef& d);
// Full-screen picture (overlays, loading screens).
Object* uiFullscreen(Runtime& rt, const std::string& name, Object* parent, Color color,
                     bool active = false);
Text* uiText(Runtime& rt, const std::string& name, Object* parent, const std::string& text,
             const UiDef& d, int fontSize = 28);
Image* uiImage(Runtime& rt, const std::string& name, Object* parent, const UiDef& d);
// A button with a label; op is a binding such as "GamePlayManager.levelPause" (may be empty).
Button* uiButton(Runtime& rt, const std::string& name, Object* parent, const std::string& label,
                 const std::string& op, const UiDef& d);

// A world object seen from above: a shape on a new object at pos (local to parent), turned by yaw
// degrees. Returns the object.
Object* worldShape(Runtime& rt, const std::string& name, Object* parent, Vec3 pos, float yaw,
                   Shape::Kind kind, Vec2 size, Color color, int order);

// Anchors
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0}, kLeft{0, 0.5f},
    kCenter{0.5f, 0.5f}, kRight{1, 0.5f}, kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
