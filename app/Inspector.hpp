#pragma once
// The F1 debug inspector: every live component of the running game on the left, the described
// fields and operations of the chosen one on the right, read fresh every frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"

class Runtime;
class Renderer;
class Component;

class Inspector {
  public:
    struct Entry {
        uint64_t objectId = 0;
        std::string path;      // "Canvas/levelText"
        std::string typeName;  // "Text"
        bool active = false;   // enabled and shown
        Component* component = nullptr;
    };
    struct Line {
        std::string name, value;
    };

    std::string rendererName;  // shown in the title, so a slow window can be told at a glance

    bool visible() const { return visible_; }
    void toggle() { visible_ = !visible_; }

    // Live components in hierarchy order (survivors of scene loads included).
    static std::vector<Entry> listComponents(Runtime& rt);
    // "name = value" of every described field, then the operations ("op levelPause").
    static std::vector<Line> describeLines(Component& c);

    void draw(Renderer& r, Runtime& rt);
    // Mouse press in reference pixels; true when the inspector took it.
    bool press(Runtime& rt, Vec2 at);
    void scroll(Vec2 at, int wheelSteps);
    const std::string& selectedType() const { return selType_; }

  private:
    Component* selected(Runtime& rt, const std::vector<Entry>& list) const;

    bool visible_ = false;
    int listScroll_ = 0, fieldScroll_ = 0;
    uint64_t selObject_ = 0;
    std::string selType_;
};
