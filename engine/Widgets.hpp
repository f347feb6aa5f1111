#pragma once
// UI widget components. Their objects carry a RectTransform (Object::isUi) in reference pixels of
// the 1280 x 720 canvas; the renderer and the mouse hit test use the same rectangles.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Text : public Component {
    PL_COMPONENT(Text)
  public:
    std::string text;
    Color color = Color::white();
    int fontSize = 28;
    enum class Align { Left, Center, Right } align = Align::Center;
    bool bold = false;
    void describe(Describe& d) override;
};

class Image : public Component {
    PL_COMPONENT(Image)
  public:
    std::string sprite;  // name of the picture (drawn as a coloured shape when no art exists)
    Color color = Color::white();
    enum class FillMethod { None, Horizontal, Vertical, Radial } fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1, used when fillMethod is not None
    Vec2 nativeSize{100, 100};
    bool raycastTarget = true;
    void setNativeSize();  // the object's rectangle takes the sprite's own size
    void describe(Describe& d) override;
};

// Panel transparency and touch blocking for a whole subtree.
class CanvasGroup : public Component {
    PL_COMPONENT(CanvasGroup)
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    void describe(Describe& d) override;
};

// A UI root: sortingOrder decides which canvas is drawn and hit on top.
class Canvas : public Component {
    PL_COMPONENT(Canvas)
  public:
    int sortingOrder = 0;
};

class Button : public Component {
    PL_COMPONENT(Button)
  public:
    bool interactable = true;
    // Bound operations, as a scene layout wires them: "GamePlayManager.levelPause" or
    // "GamePlayManager.SelectLevel 3". Resolved when pressed, so a missing instance is skipped.
    std::vector<std::string> boundOps;
    std::vector<std::function<void()>> onClick;
    // A small picture on the face by name ("pause", "settings", "coin"...): beside the label, or
    // in the middle of a button without one.
    std::string icon;

    void bind(const std::string& op) { boundOps.push_back(op); }
    void addListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
    // Presses the button if it is shown, interactable and not held off by a canvas group.
    // Returns whether it fired.
    bool click();
    // Fires the bindings regardless of state (what a script or code calling onClick does).
    void invoke();
    bool canBePressed() const;
    void describe(Describe& d) override;
};

class Scrollbar : public Component {
    PL_COMPONENT(Scrollbar)
  public:
    float value = 0.0f;  // 0..1
    float size = 0.2f;   // handle size 0..1
    bool vertical = false;
    bool interactable = true;
    std::vector<std::function<void(float)>> onValueChanged;
    void setValue(float v);
    void describe(Describe& d) override;
};

class InputField : public Component {
    PL_COMPONENT(InputField)
  public:
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0 = none
    bool interactable = true;
    bool focused = false;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;
    void setText(const std::string& t);   // respects characterLimit, fires onValueChanged
    void typeText(const std::string& t);  // appends as the keyboard would
    void backspace();
    void endEdit();
    void describe(Describe& d) override;
};

// Effective alpha and interactivity of an object through its canvas groups.
float effectiveAlpha(const Object& o);
bool groupsAllowInteraction(const Object& o);
bool groupsBlockRaycasts(const Object& o);

// The topmost pressable button under a point in reference pixels, or nullptr. Topmost means the
// highest canvas sortingOrder, then the later object in hierarchy order.
class Runtime;
Button* hitTestButton(Runtime& rt, float x, float y);
// Draw order of every shown UI object (back to front).
std::vector<Object*> uiDrawList(Runtime& rt);
